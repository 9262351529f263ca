#include "detail/LoopClipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Polykern {
namespace {

constexpr double kSide = 1000.0;
constexpr double kCornerPitch = 10.0;
constexpr int kCornersInBlock = 16;

/// A square `kSide` across, counter-clockwise from the origin, with a corner every `kCornerPitch` along its
/// sides: 400 corners.
std::vector<Point2d> SquareOfManyCorners()
{
    const int perSide = static_cast<int>(kSide / kCornerPitch);
    std::vector<Point2d> corners;
    for (int step = 0; step < perSide; ++step)
        corners.push_back({step * kCornerPitch, 0.0});
    for (int step = 0; step < perSide; ++step)
        corners.push_back({kSide, step * kCornerPitch});
    for (int step = 0; step < perSide; ++step)
        corners.push_back({kSide - step * kCornerPitch, kSide});
    for (int step = 0; step < perSide; ++step)
        corners.push_back({0.0, kSide - step * kCornerPitch});
    return corners;
}

FlatBox BoxOf(const Point2d& one, const Point2d& other)
{
    FlatBox box;
    box.add(one);
    box.add(other);
    return box;
}

struct ClippedInBlocks
{
    std::optional<ClippedLoop> loop;
    int blocksPassedBy = 0;
};

/// The loop cut to `box` a block of edges at a time, each passed over where `passesOver` and the clipper
/// tell it may be.
ClippedInBlocks ClipInBlocks(const std::vector<Point2d>& corners, const FlatBox& box, double clearance,
                             bool passesOver)
{
    const int count = static_cast<int>(corners.size());
    const auto cornerAt = [&](int corner) { return corners[corner % count]; };
    LoopClipper clipper(box, clearance);
    ClippedInBlocks clipped;
    for (int first = 0; first < count; first += kCornersInBlock) {
        const int end = std::min(count, first + kCornersInBlock);
        FlatBox around;
        for (int corner = first; corner <= end; ++corner)
            around.add(cornerAt(corner));
        if (passesOver && clipper.passesBy(around)) {
            ++clipped.blocksPassedBy;
            continue;
        }
        for (int edge = first; edge < end; ++edge) {
            if (!clipper.add(edge, cornerAt(edge), cornerAt(edge + 1)))
                return clipped;
        }
    }
    clipped.loop = clipper.finish();
    return clipped;
}

// A box across a side of the square cuts the loop twice. Where its low corner lies inside the square, the
// loop winds about it once, counted where the ray from there along x meets the square's right side, far
// from the box: the edges there can't be passed over, though the rest that far off are.
TEST(LoopClipper, PassesOverEdgesFarOffButWhereTheyCrossTheRayThatCountsTheWinding)
{
    const struct
    {
        const char* name;
        FlatBox box;
        int windingAtCorner;
    } cases[] = {
        {"across the bottom, its corner outside", BoxOf({405, -95}, {605, 95}), 0},
        {"across the top, its corner inside", BoxOf({405, 905}, {605, 1095}), 1},
        {"across the left side, its corner outside", BoxOf({-95, 405}, {95, 605}), 0},
    };
    constexpr double kClearance = 1.0;
    const std::vector<Point2d> corners = SquareOfManyCorners();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClippedInBlocks inBlocks = ClipInBlocks(corners, c.box, kClearance, true);
        ASSERT_TRUE(inBlocks.loop);
        EXPECT_EQ(inBlocks.loop->windingAtCorner, c.windingAtCorner);
        ASSERT_EQ(inBlocks.loop->cuts.size(), 2U);
        EXPECT_FALSE(inBlocks.loop->cuts[0].isExit);
        EXPECT_TRUE(inBlocks.loop->cuts[1].isExit);
        EXPECT_GT(inBlocks.blocksPassedBy, 20);
        const std::optional<ClippedLoop> whole = ClipInBlocks(corners, c.box, kClearance, false).loop;
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->windingAtCorner, c.windingAtCorner);
        EXPECT_EQ(whole->spans.size(), inBlocks.loop->spans.size());
    }
}

// A segment is cut only where it crosses the border clearly; nearer than the clearance, its cuts could fall
// on either side of the border, so it is refused.
TEST(ClipSegment, RefusesASegmentThatPassesNearTheBorderButWhereItCrossesIt)
{
    const struct
    {
        const char* name;
        Point2d start;
        Point2d end;
        bool isCut;
    } cases[] = {
        {"in through the left side and out through the right", {-10, 50}, {110, 50}, true},
        {"from the middle to just inside the top", {50, 50}, {50, 99.5}, false},
        {"from just outside the top to the middle", {50, 100.5}, {50, 50}, false},
        {"past the low corner, outside", {-10, 10.5}, {10.5, -10}, false},
        {"along the top, just outside", {-10, 100.5}, {110, 100.5}, false},
        {"in through the left side at the top corner", {-10, 109.5}, {10, 89.5}, false},
        {"out through the left side at the top corner", {10, 89.5}, {-10, 109.5}, false},
    };
    const FlatBox box = BoxOf({0, 0}, {100, 100});
    constexpr double kClearance = 1.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SegmentClip> clipped = clipSegment(c.start, c.end, box, kClearance);
        ASSERT_EQ(clipped.has_value(), c.isCut);
        if (c.isCut) {
            EXPECT_TRUE(clipped->meetsBox);
            ASSERT_TRUE(clipped->entry && clipped->exit);
            EXPECT_DOUBLE_EQ(clipped->entry->point.x, 0.0);
            EXPECT_DOUBLE_EQ(clipped->exit->point.x, 100.0);
        }
    }
}

// With no clearance, a cut must fall on the border itself. Rounding leaves the cut of this segment through
// the left side a hair inside the box, on no side, and the segment is refused rather than given a place
// along the border that no side holds.
TEST(ClipSegment, RefusesACutThatRoundingMovesOffTheBorderWithNoClearance)
{
    const Point2d start{-3.3, 22.7};
    const Point2d end{43.9, 49.6};
    const double share = -start.x / (end.x - start.x);
    ASSERT_GT(start.x + (end.x - start.x) * share, 0.0);
    EXPECT_FALSE(clipSegment(start, end, BoxOf({0, 0}, {100, 100}), 0.0));
}

} // namespace
} // namespace Polykern
