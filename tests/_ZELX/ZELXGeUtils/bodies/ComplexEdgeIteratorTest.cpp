/*
 * Walks the edges of a solid face by face and tallies the segments that come out, by type, rounded
 * length and number of edges joined. An edge between two faces is met once from each, so the
 * counts are twice those of the solid's real edges. The tests compare these tallies with and
 * without the merging of lines, and for loops that start at different vertices.
 */
#include "ZelxGeComplexEdgeIterator.h"
#include "support/Members.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

#include <map>

using Polykern::Body;

namespace {

/// A segment's type, its rounded length and the number of its edges.
using Kind = std::tuple<long, long, size_t>;
using Tally = std::map<Kind, int>;

Tally CountSegments(const Body& body, bool mergeLines, bool skipSeams = false)
{
    ZelxGe::ComplexEdgeIterator iterator(&body, mergeLines, skipSeams);
    ZelxASingleSegment3d segment;
    std::vector<unsigned long> colors;
    bool ok = false;
    Tally tally;
    while (!iterator.IsEnd() && iterator.GetNextComplexSegment(segment, colors, ok)) {
        EXPECT_TRUE(ok);
        ++tally[{segment.GetSegmentType(), std::lround(segment.GetLength()), colors.size()}];
    }
    // Once the end is reached, a further call must fail and also clear the flag left true by the
    // last segment.
    EXPECT_FALSE(iterator.GetNextComplexSegment(segment, colors, ok));
    EXPECT_FALSE(ok);
    return tally;
}

const Tally kSlabEdges = {
    {{ZeltGe::eLine, 4000, 1}, 8}, {{ZeltGe::eLine, 3000, 1}, 8}, {{ZeltGe::eLine, 200, 1}, 8}};

TEST(ComplexEdges, SlabHasTwentyFourMergedOrNot)
{
    const Body slab = Prism(Section(Oblong(4000, 3000)), 200);
    EXPECT_EQ(CountSegments(slab, false), kSlabEdges);
    EXPECT_EQ(CountSegments(slab, true), kSlabEdges);
}

TEST(ComplexEdges, CollinearEdgesMergeOnRequestAndKeepTheirColours)
{
    Body cube = Body::box({}, {100, 100, 100});
    Polykern::Edge* edge = cube.faceList()->edgeLoop()->next();
    // The split shows in both faces at the edge. Of 24 segments 22 stay whole, and the other two
    // become four halves, or two lines of two edges each when merged.
    cube.splitEdge(edge, edge->point() + edge->vector() / 2)->setColor(7);
    EXPECT_EQ(CountSegments(cube, false),
              (Tally{{{ZeltGe::eLine, 100, 1}, 22}, {{ZeltGe::eLine, 50, 1}, 4}}));
    EXPECT_EQ(CountSegments(cube, true),
              (Tally{{{ZeltGe::eLine, 100, 1}, 22}, {{ZeltGe::eLine, 100, 2}, 2}}));

    ZelxASingleSegment3d segment;
    std::vector<unsigned long> colors;
    bool ok = false;
    ASSERT_TRUE(ZelxGe::ComplexEdgeIterator(&cube, true, false).GetNextComplexSegment(segment, colors, ok));
    // One colour is kept for each edge joined, in walking order: 0 for the half left alone, 7 for
    // the coloured one.
    EXPECT_EQ(colors, (std::vector<unsigned long>{0, 7}));
}

TEST(ComplexEdges, LineIsWholeWhereverTheLoopStarts)
{
    // The kink is a corner to the modeller, but too slight to end a line.
    std::vector<Polykern::Point3d> base = {
        {0, 0, 0}, {50, -0.01, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    // The caps give six single lines and two merged ones. The five side faces give 16 more lines
    // of 100, and four of 50 where the kink divides the wall.
    const Tally expected = {
        {{ZeltGe::eLine, 100, 1}, 22}, {{ZeltGe::eLine, 100, 2}, 2}, {{ZeltGe::eLine, 50, 1}, 4}};
    for (size_t start = 0; start < base.size(); ++start) {
        std::rotate(base.begin(), base.begin() + 1, base.end());
        EXPECT_EQ(CountSegments(Solids::Prism(base, {0, 0, 100}), true), expected) << start;
    }
}

TEST(ComplexEdges, CapsOfACylinderAreCircles)
{
    const Body cylinder = Prism(Section(Round(100)), 1000);
    // A cap's 32 chords join into one circle of 2 * pi * 100 = 628. Each of the 32 side faces
    // gives an arc of 628 / 32, about 20, at the top and at the bottom; their upright seams are
    // skipped.
    Tally expected = {{{ZeltGe::eCircle, 628, 32}, 2}, {{ZeltGe::eArc, 20, 1}, 64}};
    EXPECT_EQ(CountSegments(cylinder, true, true), expected);

    expected[{ZeltGe::eLine, 1000, 1}] = 64;
    // Circles are put together even when lines are not to be merged, and the seams now add two
    // lines for each side face.
    EXPECT_EQ(CountSegments(cylinder, false), expected);
}

TEST(ComplexEdges, ArcIsWholeWhereverTheLoopStarts)
{
    ZelxContour arch = Arch();
    for (size_t start = 0; start < arch.size(); ++start) {
        std::rotate(arch.begin(), arch.begin() + 1, arch.end());
        Tally tally = CountSegments(Prism(Section(arch), 1000), true);
        EXPECT_EQ((tally[{ZeltGe::eArc, 314, 32}]), 2) << start;
        EXPECT_EQ((tally[{ZeltGe::eLine, 200, 1}]), 12) << start;
    }
}

TEST(ComplexEdges, MergingWalksOnlyTheOutlineOfAFaceWithHoles)
{
    const Body slab = Prism(
        Section(Oblong(4000, 3000), {Oblong(500, 500, {1000, 1000}), Oblong(500, 500, {2000, 1000})}), 200);
    Tally expected = kSlabEdges;
    // Two holes have eight walls, each with two uprights of 200 and two sides of 500. The hole
    // edges within the caps would add 16 more of 500, but are not walked.
    expected[{ZeltGe::eLine, 200, 1}] += 16;
    expected[{ZeltGe::eLine, 500, 1}] = 16;
    EXPECT_EQ(CountSegments(slab, true), expected);
}

} // namespace
