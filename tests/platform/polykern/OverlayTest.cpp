#include "OverlayShapes.h"
#include "PolykernOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace Polykern {
namespace {

constexpr double kTolerance = 1e-5;

using OverlayShapes::Outline;
using OverlayShapes::Place;
using OverlayShapes::Rectangle;

double AreaOf(const OverlayLoop& loop)
{
    double doubled = 0.0;
    for (std::size_t corner = 0; corner < loop.size(); ++corner)
        doubled += loop[corner].point.cross(loop[(corner + 1) % loop.size()].point);
    return doubled / 2.0;
}

bool IsInFirstOnly(const OverlayWeights& windings)
{
    return windings[0] > 0 && windings[1] == 0;
}

TEST(PlanarOverlay, SubtractsFromASquare)
{
    const struct
    {
        const char* name;
        Outline tool;
        double area;
        std::size_t regionCount;
        std::size_t holeCount;
    } cases[] = {
        {"corner", Rectangle(5, 5, 15, 15), 75, 1, 0},
        {"hole", Rectangle(2, 2, 4, 4), 96, 1, 1},
        {"nearly flush", Rectangle(4, 4e-6, 6, 10 - 4e-6), 80, 2, 0},
        {"corners that meet in points", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 50, 4, 0},
        {"hole that touches the outline", {{5, 0}, {7, 2}, {3, 2}}, 96, 1, 0},
        {"everything", Rectangle(0, 0, 10, 10), 0, 0, 0},
    };
    for (const auto& row : cases) {
        OverlayInput input;
        input.addLoop(Rectangle(0, 0, 10, 10), {1, 0});
        input.addLoop(row.tool, {0, 1});
        const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);

        double area = 0.0;
        std::size_t holeCount = 0;
        for (const OverlayRegion& region : regions) {
            area += AreaOf(region.outline);
            for (const OverlayLoop& hole : region.holes)
                area += AreaOf(hole);
            holeCount += region.holes.size();
        }
        EXPECT_NEAR(area, row.area, 1e-3) << row.name;
        EXPECT_EQ(regions.size(), row.regionCount) << row.name;
        EXPECT_EQ(holeCount, row.holeCount) << row.name;
    }
}

void ExpectRegionsAndArea(const OverlayInput& input, const PlanarOverlay::CellFilter& isPicked,
                          std::size_t regionCount, double area)
{
    double pickedArea = 0.0;
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(isPicked);
    for (const OverlayRegion& region : regions) {
        pickedArea += AreaOf(region.outline);
        for (const OverlayLoop& hole : region.holes)
            pickedArea += AreaOf(hole);
    }
    EXPECT_EQ(regions.size(), regionCount);
    EXPECT_NEAR(pickedArea, area, 1e-6);
}

TEST(PlanarOverlay, WindsEveryLoopOfALongRowAlongEitherAxisAndEqualLoopsStacked)
{
    // 100 squares of 10 by 10, 15 apart, each about a square of 4 by 4 of the other operand.
    constexpr int kSquares = 100;
    const auto row = [](bool isAlongX) {
        const auto place = [&](double along, double across, double alongEnd, double acrossEnd) {
            return isAlongX ? Rectangle(along, across, alongEnd, acrossEnd)
                            : Rectangle(across, along, acrossEnd, alongEnd);
        };
        OverlayInput input;
        for (int square = 0; square < kSquares; ++square) {
            input.addLoop(place(15.0 * square, 0, 15.0 * square + 10, 10), {1, 0});
            input.addLoop(place(15.0 * square + 3, 3, 15.0 * square + 7, 7), {0, 1});
        }
        return input;
    };
    const auto isInBoth = [](const OverlayWeights& windings) { return windings[0] == 1 && windings[1] == 1; };
    for (const bool isAlongX : {true, false}) {
        SCOPED_TRACE(isAlongX ? "along x" : "along y");
        const OverlayInput input = row(isAlongX);
        ExpectRegionsAndArea(input, IsInFirstOnly, kSquares, 8400.0);
        ExpectRegionsAndArea(input, isInBoth, kSquares, 1600.0);
    }

    OverlayInput stack;
    for (int copy = 0; copy < 300; ++copy)
        stack.addLoop(Rectangle(0, 0, 10, 10), {1, 0});
    const auto isInAll = [](const OverlayWeights& windings) { return windings[0] == 300; };
    ExpectRegionsAndArea(stack, isInAll, 1, 100.0);
}

/// Bars of 1 by 60 along x, 3 apart, crossed by as many along y: each side along x meets every side along y
/// of the sweep, far from most of them, and is cut wherever it crosses one, along the axes or turned.
TEST(PlanarOverlay, LongBarsAcrossLongBarsAreCutWhereTheyCross)
{
    constexpr int kBars = 20;
    constexpr double kPitch = 3.0;
    constexpr double kLength = kBars * kPitch;
    for (const double turn : {0.0, 0.3}) {
        SCOPED_TRACE(turn);
        const Point2d along{std::cos(turn), std::sin(turn)};
        const auto turned = [&](Outline corners) {
            for (Point2d& corner : corners)
                corner = along * corner.x + Point2d{-along.y, along.x} * corner.y;
            return corners;
        };
        OverlayInput input;
        for (int bar = 0; bar < kBars; ++bar) {
            const double low = kPitch * bar + 1.0;
            input.addLoop(turned(Rectangle(0, low, kLength, low + 1)), {1, 0});
            input.addLoop(turned(Rectangle(low, 0, low + 1, kLength)), {0, 1});
        }
        const auto isInBoth = [](const OverlayWeights& windings) {
            return windings[0] > 0 && windings[1] > 0;
        };
        ExpectRegionsAndArea(input, isInBoth, kBars * kBars, kBars * kBars);
        ExpectRegionsAndArea(input, IsInFirstOnly, kBars * (kBars + 1), kBars * (kLength - kBars));
    }
}

TEST(PlanarOverlay, AHoleGoesToTheSmallestOutlineAroundIt)
{
    OverlayInput input;
    for (int inset = 0; inset < 4; ++inset)
        input.addLoop(Rectangle(inset, inset, 10 - inset, 10 - inset), {inset % 2 == 0 ? 1 : -1});
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);
    ASSERT_EQ(regions.size(), 2U);
    for (const OverlayRegion& region : regions) {
        ASSERT_EQ(region.holes.size(), 1U);
        EXPECT_EQ(AreaOf(region.holes[0]), AreaOf(region.outline) == 100.0 ? -64.0 : -16.0);
    }
}

/// A circle of two half-circle arcs, counter-clockwise.
void AddCircle(OverlayInput& input, Point2d center, double radius, const OverlayWeights& weights)
{
    input.addLoop(Outline{{center.x + radius, center.y}, {center.x - radius, center.y}}, weights);
    input.segments.end()[-2].bulge = 1.0;
    input.segments.end()[-1].bulge = 1.0;
}

TEST(PlanarOverlay, AHoleGoesToTheSmallestOutlineOfArcsAroundIt)
{
    // Circles of radius 10, 8, 6 and 4 about one centre, in and out by turns: each hole goes to the ring just
    // round it, though the arcs of both outlines hold it.
    OverlayInput input;
    for (int ring = 0; ring < 4; ++ring)
        AddCircle(input, {0, 0}, 10.0 - 2 * ring, {ring % 2 == 0 ? 1 : -1});
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);
    ASSERT_EQ(regions.size(), 2U);
    for (const OverlayRegion& region : regions) {
        ASSERT_EQ(region.holes.size(), 1U);
        const double outline = std::hypot(region.outline[0].point.x, region.outline[0].point.y);
        const double hole = std::hypot(region.holes[0][0].point.x, region.holes[0][0].point.y);
        EXPECT_NEAR(hole, outline - 2.0, 1e-9);
    }
    // Circles of radius 10 about the origin and (30, 0), each with a hole of radius 1 in its upper left,
    // where the outline's arc falls from its start.
    OverlayInput aside;
    for (const double x : {0.0, 30.0}) {
        AddCircle(aside, {x, 0}, 10.0, {1});
        AddCircle(aside, {x - 5, 5}, 1.0, {-1});
    }
    const std::vector<OverlayRegion> apart = PlanarOverlay(aside, kTolerance).regions(IsInFirstOnly);
    ASSERT_EQ(apart.size(), 2U);
    for (const OverlayRegion& region : apart) {
        ASSERT_EQ(region.holes.size(), 1U);
        const double x = region.outline[0].point.x < 15.0 ? 0.0 : 30.0;
        const Point2d& corner = region.holes[0][0].point;
        EXPECT_NEAR(std::hypot(corner.x - (x - 5), corner.y - 5), 1.0, 1e-9);
    }
}

/// The area of the regions that `isPicked` picks, their arcs with the segments that they bulge by.
double AreaWithArcsOf(const OverlayInput& input, const PlanarOverlay::CellFilter& isPicked)
{
    double area = 0.0;
    const auto addLoop = [&](const OverlayLoop& loop) {
        for (std::size_t edge = 0; edge < loop.size(); ++edge) {
            const Point2d& end = loop[(edge + 1) % loop.size()].point;
            area += Arc2d{loop[edge].point, end, loop[edge].bulge}.areaAbout({});
        }
    };
    for (const OverlayRegion& region : PlanarOverlay(input, kTolerance).regions(isPicked)) {
        addLoop(region.outline);
        std::for_each(region.holes.begin(), region.holes.end(), addLoop);
    }
    return area;
}

TEST(PlanarOverlay, AnArcLeavesAPointAsItBulgesAndNotAsItsChordHeads)
{
    // A lens from the origin to (4, 4) under an arc of 45 degrees that bulges up to the left, and so runs
    // on without turning back in x or y: both sides leave each end along one chord, and the arc leaves the
    // origin above the straight side, whichever comes first. A triangle from the origin by (4, 6) and
    // (0, 6) leaves it between them and crosses the arc: the pieces of both up to there have one chord,
    // and the arc's still leaves above.
    constexpr double kBulge = 0.2;
    const double sweep = 4.0 * std::atan(kBulge);
    const double radius = 4.0 * std::sqrt(2.0) / (2.0 * std::sin(sweep / 2.0));
    const double lens = radius * radius / 2.0 * (sweep - std::sin(sweep));
    const auto isInFirst = [](const OverlayWeights& windings) { return windings[0] > 0; };
    const auto isInSecond = [](const OverlayWeights& windings) { return windings[1] > 0; };
    for (const bool isArcFirst : {false, true}) {
        for (const bool hasTriangle : {false, true}) {
            SCOPED_TRACE(std::to_string(isArcFirst) + std::to_string(hasTriangle));
            OverlayInput input;
            input.addLoop(isArcFirst ? Outline{{4, 4}, {0, 0}} : Outline{{0, 0}, {4, 4}}, {1, 0});
            input.segments[isArcFirst ? 0 : 1].bulge = kBulge;
            if (hasTriangle)
                input.addLoop(Outline{{0, 0}, {4, 6}, {0, 6}}, {0, 1});
            EXPECT_NEAR(AreaWithArcsOf(input, isInFirst), lens, 1e-9);
            EXPECT_NEAR(AreaWithArcsOf(input, isInSecond), hasTriangle ? 12.0 : 0.0, 1e-9);
        }
    }
}

TEST(PlanarOverlay, AmongManyRegionsAtManyHeightsEachHoleGoesToTheSmallestOutlineAroundIt)
{
    // At each height a square with a hole, and in the hole an island with a hole of its own.
    constexpr int kLevels = 10;
    OverlayInput input;
    for (int level = 0; level < kLevels; ++level) {
        const double bottom = 20.0 * level;
        for (int inset = 0; inset < 4; ++inset)
            input.addLoop(Rectangle(2 * inset, bottom + 2 * inset, 14 - 2 * inset, bottom + 14 - 2 * inset),
                          {inset % 2 == 0 ? 1 : -1});
    }
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);
    ASSERT_EQ(regions.size(), 2U * kLevels);
    for (const OverlayRegion& region : regions) {
        ASSERT_EQ(region.holes.size(), 1U);
        EXPECT_EQ(AreaOf(region.holes[0]), AreaOf(region.outline) == 196.0 ? -100.0 : -4.0);
        const auto [lowest, highest] =
            std::ranges::minmax(region.outline, {}, [](const OverlayEdge& edge) { return edge.point.y; });
        for (const OverlayEdge& edge : region.holes[0])
            EXPECT_TRUE(edge.point.y > lowest.point.y && edge.point.y < highest.point.y);
    }
}

TEST(PlanarOverlay, PiecesOfASegmentKeepItsTag)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 10, 10), {1, 0}, std::vector{7});
    input.addLoop(Rectangle(4, -1, 6, 1), {0, 1});
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);
    std::vector<double> taggedStarts;
    for (const OverlayEdge& edge : regions.at(0).outline) {
        if (edge.tag == 7)
            taggedStarts.push_back(edge.point.x);
    }
    EXPECT_EQ(taggedStarts, (std::vector{0.0, 6.0}));
}

/// The corners of the one region that lies in the first loop only, from the origin on; none unless there is
/// one such region and the origin is a corner of it.
std::vector<Place> OutlineFromOrigin(const OverlayInput& input)
{
    const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirstOnly);
    if (regions.size() != 1)
        return {};
    std::vector<Place> outline;
    for (const OverlayEdge& edge : regions[0].outline)
        outline.emplace_back(edge.point.x, edge.point.y);
    const auto origin = std::find(outline.begin(), outline.end(), Place{0, 0});
    if (origin == outline.end())
        return {};
    std::rotate(outline.begin(), origin, outline.end());
    return outline;
}

TEST(PlanarOverlay, CornersAtOneFractionOfASideCutItInSweepOrderWhateverTheirIndices)
{
    // Both lie within the tolerance of the bottom side, at its middle, yet farther than it from each other.
    const double offset = 0.6 * kTolerance;
    const Outline above = {{5, offset}, {7, -1}, {6, -1}};
    const Outline below = {{5, -offset}, {4, -1}, {3, -1}};
    // The sweep runs up and to the right, so the corner below comes first along the side.
    const std::vector<Place> expected = {{0, 0}, {5, -offset}, {5, offset}, {10, 0}, {10, 10}, {0, 10}};
    for (const bool isAboveFirst : {true, false}) {
        OverlayInput input;
        input.addLoop(Rectangle(0, 0, 10, 10), {1, 0});
        for (const Outline& corners : {isAboveFirst ? above : below, isAboveFirst ? below : above})
            input.addLoop(corners, {0, 0, 1});
        EXPECT_EQ(OutlineFromOrigin(input), expected) << isAboveFirst;
    }
}

TEST(PlanarOverlay, ManyPairsOfCornersAtOneFractionEachCutASideInSweepOrder)
{
    // Beyond a handful of points found on one side, sorting them by fraction alone no longer keeps the order
    // of the sweep in which they were found; each pair's lower corner must still come first.
    const double offset = 0.6 * kTolerance;
    for (const bool isAboveFirst : {true, false}) {
        OverlayInput input;
        input.addLoop(Rectangle(0, 0, 20, 10), {1, 0});
        std::vector<Place> expected = {{0, 0}};
        const std::vector<Place> cuts =
            OverlayShapes::AddPairsOfCornersAtTheSide(input, isAboveFirst, offset);
        expected.insert(expected.end(), cuts.begin(), cuts.end());
        expected.insert(expected.end(), {{20, 0}, {20, 10}, {0, 10}});
        EXPECT_EQ(OutlineFromOrigin(input), expected) << isAboveFirst;
    }
}

Outline Octagon(double x, double y, double radius)
{
    Outline corners;
    for (int corner = 0; corner < 8; ++corner) {
        const double angle = corner * 0.785398163397448;
        corners.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    return corners;
}

using BorderEdge = std::tuple<int, int, OverlayWeights, double, double>;

/// Every edge of every border, in order, as the overlay gives them for each filter.
std::vector<BorderEdge> BordersOf(const PlanarOverlay& overlay,
                                  const std::vector<PlanarOverlay::CellFilter>& filters)
{
    std::vector<BorderEdge> edges;
    const auto addLoop = [&](const OverlayLoop& loop) {
        for (const OverlayEdge& edge : loop)
            edges.emplace_back(edge.pointIndex, edge.tag, edge.windings, edge.point.x, edge.point.y);
        edges.emplace_back(-1, 0, OverlayWeights{}, 0.0, 0.0);
    };
    for (const PlanarOverlay::CellFilter& filter : filters) {
        for (const OverlayRegion& region : overlay.regions(filter)) {
            addLoop(region.outline);
            std::for_each(region.holes.begin(), region.holes.end(), addLoop);
        }
    }
    return edges;
}

/// The borders of the cells in the first channel only, and of those in the first or the second.
std::vector<BorderEdge> BordersOf(const PlanarOverlay& overlay)
{
    const auto isInEither = [](const OverlayWeights& windings) { return windings[0] > 0 || windings[1] > 0; };
    return BordersOf(overlay, {IsInFirstOnly, isInEither});
}

/// The same segments with no runs set apart.
OverlayInput Together(OverlayInput input)
{
    input.apartLoops.clear();
    return input;
}

/// The same segments with no focus.
OverlayInput Whole(OverlayInput input)
{
    input.focus = {};
    return input;
}

TEST(PlanarOverlay, LoopsMayBeSetApartWithoutChangingTheBorders)
{
    const struct
    {
        const char* name;
        Outline hole;
        Outline tool;
        double topBulge = 0.0; ///< Of the tool's top side.
    } cases[] = {
        {"clear of the tool", Octagon(20, 20, 5), Rectangle(50, 50, 60, 60)},
        {"inside the tool", Octagon(55, 55, 2), Rectangle(50, 50, 60, 60)},
        {"round the tool", Octagon(55, 55, 9), Rectangle(54, 54, 56, 56)},
        {"crossed by the tool", Octagon(52, 52, 5), Rectangle(50, 50, 60, 60)},
        {"crossing the outline", Octagon(99, 20, 5), Rectangle(50, 50, 60, 60)},
        {"nearly touching the tool", Octagon(40, 55, 10 - 2e-5), Rectangle(50, 50, 60, 60)},
        {"not convex", {{10, 10}, {20, 10}, {20, 20}, {15, 15}, {10, 20}}, Rectangle(50, 50, 60, 60)},
        {"with corners that the noding joins",
         {{10, 10}, {20, 10}, {20, 20}, {20 - 5e-6, 20}, {10, 20}},
         Rectangle(50, 50, 60, 60)},
        {"crossed by an arc of the tool far from its chord", Octagon(50, 70, 3), Rectangle(30, 30, 70, 50),
         1.0},
    };
    for (const auto& row : cases) {
        OverlayInput input;
        input.addLoop(Rectangle(0, 0, 100, 100), {1, 0}, std::vector{1, 2, 3, 4});
        for (const Outline& hole : {Octagon(80, 80, 5), row.hole, Octagon(80, 20, 5)}) {
            const int first = static_cast<int>(input.segments.size());
            input.addLoop(Outline(hole.rbegin(), hole.rend()), {1, 0}, std::vector{5, 6, 7});
            input.apartLoops.push_back({first, static_cast<int>(input.segments.size())});
        }
        input.addLoop(row.tool, {0, 1});
        input.segments.end()[-2].bulge = row.topBulge;
        EXPECT_EQ(BordersOf(PlanarOverlay(input, kTolerance)),
                  BordersOf(PlanarOverlay(Together(input), kTolerance)))
            << row.name;
    }
}

/// A square of 100 in the first channel with a hole and a square of 10 in the second; `addHoles` adds the
/// other holes, in the first channel too, and the runs of segments to set apart.
OverlayInput SquareWithHoles(const std::function<void(OverlayInput&)>& addHoles)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 100, 100), {1, 0}, std::vector{1, 2, 3, 4});
    const Outline hole = Octagon(80, 80, 5);
    input.addLoop(Outline(hole.rbegin(), hole.rend()), {1, 0});
    addHoles(input);
    input.addLoop(Rectangle(50, 50, 60, 60), {0, 1});
    return input;
}

/// Adds a hole, clockwise, and a run of its segments; the run reaches `extra` segments beyond them.
void AddHoleSetApart(OverlayInput& input, const Outline& hole, int extra = 0)
{
    const int first = static_cast<int>(input.segments.size());
    input.addLoop(Outline(hole.rbegin(), hole.rend()), {1, 0});
    input.apartLoops.push_back({first, static_cast<int>(input.segments.size()) + extra});
}

TEST(PlanarOverlay, RunsThatAreNoLoopsOfTheirOwnOrNotPlainlyApartChangeNothing)
{
    // Tight corners of 2e-5 lie within the margin of the noding but farther than its tolerance.
    const Outline tightSquare{{20, 20}, {30, 20}, {30, 30 - 2e-5}, {30 - 2e-5, 30}, {20, 30}};
    const Outline chamferedSquare{{20, 20}, {30, 20}, {30, 30 - 3e-6}, {30 - 3e-6, 30}, {20, 30}};
    const Outline sliver{{20, 20}, {30, 20}, {25, 20 + 5e-6}};
    const Outline star{{30, 20}, {22, 26}, {25, 16}, {28, 26}, {20, 20}};
    const struct
    {
        const char* name;
        std::function<void(OverlayInput&)> addHoles;
    } cases[] = {
        {"a run of two segments",
         [](OverlayInput& input) {
             AddHoleSetApart(input, Octagon(20, 20, 5));
             input.apartLoops.back().end = input.apartLoops.back().first + 2;
         }},
        {"a run across two loops",
         [](OverlayInput& input) {
             AddHoleSetApart(input, Octagon(20, 20, 5));
             AddHoleSetApart(input, Octagon(20, 40, 5));
             input.apartLoops = {{input.apartLoops[0].first + 4, input.apartLoops[1].first + 4}};
         }},
        {"a loop with an arc",
         [](OverlayInput& input) {
             AddHoleSetApart(input, Rectangle(20, 20, 30, 30));
             input.segments.back().bulge = 0.5;
         }},
        {"a loop that winds twice", [&](OverlayInput& input) { AddHoleSetApart(input, star); }},
        {"a loop with corners within the margin",
         [&](OverlayInput& input) { AddHoleSetApart(input, tightSquare); }},
        {"a loop with corners that the noding joins",
         [&](OverlayInput& input) { AddHoleSetApart(input, chamferedSquare); }},
        {"a loop with a corner on a side", [&](OverlayInput& input) { AddHoleSetApart(input, sliver); }},
    };
    for (const auto& row : cases) {
        const OverlayInput input = SquareWithHoles(row.addHoles);
        EXPECT_EQ(BordersOf(PlanarOverlay(input, kTolerance)),
                  BordersOf(PlanarOverlay(Together(input), kTolerance)))
            << row.name;
    }
}

TEST(PlanarOverlay, RunsOutOfOrderOrOutsideTheSegmentsChangeNothing)
{
    const struct
    {
        const char* name;
        std::function<void(OverlayInput&)> addHoles; ///< After all other loops.
    } cases[] = {
        {"runs out of order",
         [](OverlayInput& input) {
             AddHoleSetApart(input, Octagon(20, 20, 5));
             AddHoleSetApart(input, Octagon(20, 40, 5));
             std::swap(input.apartLoops[0], input.apartLoops[1]);
         }},
        {"a run past the last segment",
         [](OverlayInput& input) { AddHoleSetApart(input, Octagon(20, 20, 5), 4); }},
        {"a run before the first segment",
         [](OverlayInput& input) {
             input.apartLoops.push_back({-8, 0});
         }},
    };
    for (const auto& row : cases) {
        OverlayInput input = SquareWithHoles([](OverlayInput&) {});
        row.addHoles(input);
        EXPECT_EQ(BordersOf(PlanarOverlay(input, kTolerance)),
                  BordersOf(PlanarOverlay(Together(input), kTolerance)))
            << row.name;
    }
}

/// The borders of the cells in the first channel's loops, in the second's or not.
std::vector<BorderEdge> BordersInFirstOf(const PlanarOverlay& overlay)
{
    const auto isInBoth = [](const OverlayWeights& windings) { return windings[0] > 0 && windings[1] != 0; };
    return BordersOf(overlay, {IsInFirstOnly, isInBoth});
}

/// `BordersInFirstOf`, with every point that the noding added, numbered after the input's `pointCount`, under
/// one number: how many it added elsewhere, where segments are left out of the work, changes their numbers.
std::vector<BorderEdge> BordersInFirstOf(const PlanarOverlay& overlay, std::size_t pointCount)
{
    std::vector<BorderEdge> edges = BordersInFirstOf(overlay);
    for (BorderEdge& edge : edges) {
        int& point = std::get<0>(edge);
        if (point >= static_cast<int>(pointCount))
            point = static_cast<int>(pointCount);
    }
    return edges;
}

/// A square of 10 in the first channel, with tags of its own and in focus, and a row of eight octagons far
/// from it in the second; `areApart` sets each octagon apart.
OverlayInput FocusBesideOctagons(bool areApart)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 10, 10), {1, 0}, std::vector{1, 2, 3, 4});
    input.focus = {0, static_cast<int>(input.segments.size())};
    for (int column = 0; column < 8; ++column) {
        const int first = static_cast<int>(input.segments.size());
        input.addLoop(Octagon(60 + 20 * column, 60, 5), {0, 1});
        if (areApart)
            input.apartLoops.push_back({first, static_cast<int>(input.segments.size())});
    }
    return input;
}

TEST(PlanarOverlay, SegmentsFarFromTheFocusLeaveTheCellsInItAsTheyAre)
{
    const struct
    {
        const char* name;
        std::vector<Outline> others;
    } cases[] = {
        {"a loop far round the focus", {Rectangle(-100, -100, 300, 200)}},
        {"loops that cross far from it", {Rectangle(100, 100, 120, 120), Rectangle(110, 110, 130, 130)}},
        {"a loop that crosses it", {Rectangle(5, 5, 15, 15), Rectangle(100, 100, 120, 120)}},
        {"a strip that reaches into it", {Rectangle(8, 2, 150, 4), Rectangle(150 + 1e-5, 0, 160, 10)}},
        {"a loop just clear of it", {Rectangle(10 + 3e-5, 0, 20, 10), Octagon(20 + 3e-5, 5, 2)}},
    };
    for (const auto& row : cases) {
        OverlayInput input = FocusBesideOctagons(false);
        for (const Outline& other : row.others)
            input.addLoop(other, {0, 1});
        EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance)),
                  BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance)))
            << row.name;
    }
}

/// A focus of a row of 64 squares of 10, 20 apart, and a second channel's octagon in each gap between them.
OverlayInput FocusOfSquaresWithOctagonsBetween()
{
    constexpr int kSquares = 64;
    OverlayInput input;
    for (int square = 0; square < kSquares; ++square)
        input.addLoop(Rectangle(20 * square, 0, 20 * square + 10, 10), {1, 0});
    input.focus = {0, static_cast<int>(input.segments.size())};
    for (int gap = 0; gap + 1 < kSquares; ++gap)
        input.addLoop(Octagon(20 * gap + 15, 5, 3), {0, 1});
    return input;
}

TEST(PlanarOverlay, SegmentsInTheGapsBetweenTheLoopsOfTheFocusLeaveTheCellsInThemAsTheyAre)
{
    const struct
    {
        const char* name;
        std::vector<Outline> others;
    } cases[] = {
        {"nothing more", {}},
        {"a loop inside a square, clear of its sides", {Octagon(205, 5, 2)}},
        {"a loop round a square, in the gaps beside it", {Rectangle(198, -2, 212, 12)}},
        {"a loop that crosses a square, in a chain of loops into the gaps",
         {Rectangle(405, 2, 412 + 1e-5, 8), Rectangle(412, 3, 416, 7)}},
        {"a loop just clear of a square", {Rectangle(610 + 3e-5, 2, 612, 8)}},
        {"a loop far round the row, which each ray from a square crosses", {Rectangle(-50, -50, 1330, 60)}},
        {"loops far below the row, under some squares and not others",
         {Rectangle(-50, -60, 300, -40), Rectangle(700, -90, 1330, -20), Octagon(915, -50, 10)}},
    };
    for (const auto& row : cases) {
        OverlayInput input = FocusOfSquaresWithOctagonsBetween();
        for (const Outline& other : row.others)
            input.addLoop(other, {0, 1});
        EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance), input.points.size()),
                  BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance), input.points.size()))
            << row.name;
    }
}

/// `outline` turned by 30 degrees about the origin.
Outline Aslant(Outline outline)
{
    const double cosine = std::sqrt(3.0) / 2.0;
    const double sine = 0.5;
    for (Point2d& point : outline)
        point = {cosine * point.x - sine * point.y, sine * point.x + cosine * point.y};
    return outline;
}

/// A focus of a row of 64 strips of 200 by 10, 20 apart, turned by 30 degrees, so that the box of each holds
/// parts of its neighbours; a second channel's octagon in each gap between them, and in front of each strip
/// a square beyond the focus's box.
OverlayInput FocusOfStripsAslant()
{
    constexpr int kStrips = 64;
    OverlayInput input;
    for (int strip = 0; strip < kStrips; ++strip)
        input.addLoop(Aslant(Rectangle(0, 20 * strip, 200, 20 * strip + 10)), {1, 0});
    input.focus = {0, static_cast<int>(input.segments.size())};
    for (int strip = 0; strip < kStrips; ++strip) {
        if (strip + 1 < kStrips)
            input.addLoop(Aslant(Octagon(100, 20 * strip + 15, 3)), {0, 1});
        input.addLoop(Aslant(Rectangle(-30, 20 * strip, -20, 20 * strip + 10)), {0, 1});
    }
    return input;
}

TEST(PlanarOverlay, SegmentsBesideLoopsOfTheFocusAslantToTheAxesLeaveTheCellsInThemAsTheyAre)
{
    const struct
    {
        const char* name;
        std::vector<Outline> others;
        double lastBulge = 0.0; ///< Of the last side of the last of the others.
    } cases[] = {
        {"nothing more", {}},
        {"a loop inside a strip, clear of its sides", {Octagon(100, 205, 2)}},
        {"a loop that crosses a strip's side", {Rectangle(50, 395, 60, 405)}},
        {"a loop just clear of a strip's side", {Rectangle(50, 610 + 3e-5, 60, 614)}},
        {"a chain of loops from a strip's end to a square beyond the focus's box",
         {Rectangle(-5 + 1e-6, 802, 0, 808), Rectangle(-20, 803, -5, 807)}},
        // Its last side bulges into the strip that its first crosses: a curved segment is near a marked
        // one by its box alone.
        {"a loop with a curved side that crosses a strip's side", {Rectangle(50, 395, 60, 405)}, 0.5},
    };
    for (const auto& row : cases) {
        OverlayInput input = FocusOfStripsAslant();
        for (const Outline& other : row.others)
            input.addLoop(Aslant(other), {0, 1});
        input.segments.back().bulge = row.lastBulge;
        EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance), input.points.size()),
                  BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance), input.points.size()))
            << row.name;
    }
}

TEST(PlanarOverlay, AFocusWhoseLoopIsLeftOpenIsLookedAtAsOneBox)
{
    // The focus leaves out the last side of the last strip, as where a loop is cut to a box: the cells in
    // it come out as from all the segments.
    OverlayInput input = FocusOfStripsAslant();
    --input.focus.end;
    EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance), input.points.size()),
              BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance), input.points.size()));
}

TEST(PlanarOverlay, AFocusOnAllTheSegmentsOrOutsideThemChangesNothing)
{
    OverlayInput input = FocusBesideOctagons(false);
    input.addLoop(Rectangle(5, 5, 15, 15), {0, 1});
    const int count = static_cast<int>(input.segments.size());
    const std::vector<BorderEdge> whole = BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance));
    for (const OverlayRun focus :
         {OverlayRun{0, count}, OverlayRun{4, 2}, OverlayRun{-4, 4}, OverlayRun{0, count + 4}}) {
        OverlayInput focused = input;
        focused.focus = focus;
        EXPECT_EQ(BordersInFirstOf(PlanarOverlay(focused, kTolerance)), whole)
            << focus.first << " to " << focus.end;
    }
}

TEST(PlanarOverlay, ArcsAndLoopsSetApartLeaveTheCellsInTheFocusAsTheyAre)
{
    const struct
    {
        const char* name;
        double bulge; ///< Of the side of a rectangle 2 clear of the focus, that faces it.
    } cases[] = {
        {"an arc that bulges across it", 1.0},
        {"an arc that bulges to within 1 of it", 0.2},
        {"an arc that bulges away from it", -1.0},
    };
    for (const auto& row : cases) {
        OverlayInput input = FocusBesideOctagons(true);
        AddCircle(input, {-50, 5}, 3, {0, 1});
        AddCircle(input, {-50, 5}, 4, {0, 1});
        input.addLoop(Rectangle(12, 0, 40, 10), {0, 1});
        input.segments.back().bulge = row.bulge;
        EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance), input.points.size()),
                  BordersInFirstOf(PlanarOverlay(Whole(input), kTolerance), input.points.size()))
            << row.name;
    }
}

TEST(PlanarOverlay, WhereTheFocusIsCrossedTheCellsInItStillComeOutAsFromAll)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 10, 10), {1, 0}, std::vector{1, 2, 3, 4});
    input.focus = {0, static_cast<int>(input.segments.size())};
    input.addLoop(Rectangle(5, 5, 15, 15), {0, 1});
    input.addLoop(Rectangle(8, -5, 100, 40), {0, 1});
    for (int column = 0; column < 5; ++column) {
        const Outline hole = Octagon(30 + 15 * column, 20, 4);
        const int first = static_cast<int>(input.segments.size());
        input.addLoop(Outline(hole.rbegin(), hole.rend()), {0, 1});
        input.apartLoops.push_back({first, static_cast<int>(input.segments.size())});
    }
    input.addLoop(Rectangle(300, 300, 320, 320), {0, 1});
    input.addLoop(Rectangle(310, 310, 330, 330), {0, 1});
    EXPECT_EQ(BordersInFirstOf(PlanarOverlay(input, kTolerance), input.points.size()),
              BordersInFirstOf(PlanarOverlay(Together(Whole(input)), kTolerance), input.points.size()));
}

TEST(PlanarOverlay, RefusesOpenLoopsAndPointsAndArcsThatAreNotFinite)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 1, 1), {1});
    OverlayInput open = input;
    open.segments.pop_back();
    EXPECT_THROW(PlanarOverlay(open, kTolerance), ErrorCode);
    // A side that bulges without end has no middle.
    OverlayInput endless = input;
    endless.segments[1].bulge = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(PlanarOverlay(endless, kTolerance), ErrorCode);
    input.points[2].x = std::numeric_limits<double>::infinity();
    EXPECT_THROW(PlanarOverlay(input, kTolerance), ErrorCode);
}

/// A side from the origin to (100, 0), and the tips of `count` spikes above it, each of which only the bend
/// that the last brought into the side brings within the tolerance: the first lies 0.9 tolerances above the
/// side's middle, and each next one 0.9 tolerances above the middle of the piece from the origin to the
/// last, 1.35 tolerances or more from any piece before.
OverlayInput SpikesReachedOneBendAtATime(int count)
{
    OverlayInput input;
    input.addLoop(Outline{{0, 0}, {50, -50}, {100, 0}}, {1});
    double x = 100;
    double height = 0;
    for (int spike = 0; spike < count; ++spike) {
        x /= 2;
        height = height / 2 + 0.9 * kTolerance;
        input.addLoop(Outline{{x, height}, {x + x / 8, 10}, {x - x / 8, 10}}, {0, 1});
    }
    return input;
}

TEST(PlanarOverlay, RefusesSegmentsThatDontSettle)
{
    const PlanarOverlay settled(SpikesReachedOneBendAtATime(4), kTolerance);
    const std::vector<OverlayRegion> regions = settled.regions(IsInFirstOnly);
    ASSERT_EQ(regions.size(), 1u);
    EXPECT_EQ(regions[0].outline.size(), 3u + 4u);
    EXPECT_THROW(PlanarOverlay(SpikesReachedOneBendAtATime(20), kTolerance), ErrorCode);
}

TEST(PlanarOverlay, RefusesANegativeToleranceMissingPointsAndPickingTheOutside)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 1, 1), {1});
    for (const double tolerance : {-kTolerance, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(PlanarOverlay(input, tolerance), ErrorCode) << tolerance;
    for (const int missing : {-1, 4}) {
        OverlayInput unknown = input;
        unknown.segments[1].to = unknown.segments[2].from = missing;
        EXPECT_THROW(PlanarOverlay(unknown, kTolerance), ErrorCode) << missing;
    }
    const PlanarOverlay overlay(input, kTolerance);
    EXPECT_THROW(overlay.regions([](const OverlayWeights& windings) { return windings[0] == 0; }), ErrorCode);
}

TEST(Rejoining, ABorderThatPassesTwoPointsTwiceFallsIntoAnOutlineAndAHole)
{
    // Round a square notched at the top, and from a corner in its bottom side round a diamond that
    // touches the notch: the corner and the notch are each passed twice.
    const Point2d corner{2, 0};
    const Point2d notch{2, 2};
    const std::pair<int, Point2d> walk[] = {{0, {0, 0}}, {1, corner}, {2, {1, 1}}, {3, notch}, {4, {3, 1}},
                                            {1, corner}, {5, {4, 0}}, {6, {4, 4}}, {3, notch}, {7, {0, 4}}};
    OverlayRegion region;
    for (const auto& [index, point] : walk)
        region.outline.push_back({point, index});

    const OverlayRegion joined = rejoined(region, kTolerance);
    EXPECT_EQ(joined.outline.size(), 5u);
    EXPECT_DOUBLE_EQ(AreaOf(joined.outline), 12.0);
    ASSERT_EQ(joined.holes.size(), 1u);
    EXPECT_EQ(joined.holes.front().size(), 4u);
    EXPECT_DOUBLE_EQ(AreaOf(joined.holes.front()), -2.0);
}

} // namespace
} // namespace Polykern
