// Overlays of many loops in rows, where a sweep across the rows would meet a loop of each at once: the
// noding finds what lies near each segment in a grid, and must find what the sweep finds, in its order.

#include "OverlayShapes.h"
#include "PolykernOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Polykern {
namespace {

constexpr double kTolerance = 1e-5;

using OverlayShapes::Outline;
using OverlayShapes::Place;
using OverlayShapes::Rectangle;

/// The corners of a loop from its lowest on, the lowest of those farthest to the left.
std::vector<Place> CornersOf(const OverlayLoop& loop)
{
    std::vector<Place> corners;
    for (const OverlayEdge& edge : loop)
        corners.emplace_back(edge.point.x, edge.point.y);
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    return corners;
}

/// Regions by the corners of their outlines and how many holes they have.
using Regions = std::vector<std::pair<std::vector<Place>, std::size_t>>;

/// The corners of each region's outline, rejoined, and how many holes it has, in the order of the corners.
Regions RegionsOf(const OverlayInput& input, const PlanarOverlay::CellFilter& isPicked)
{
    Regions regions;
    for (const OverlayRegion& region : PlanarOverlay(input, kTolerance).regions(isPicked)) {
        const OverlayRegion joined = rejoined(region, kTolerance);
        regions.emplace_back(CornersOf(joined.outline), joined.holes.size());
    }
    std::sort(regions.begin(), regions.end());
    return regions;
}

bool IsInFirst(const OverlayWeights& windings)
{
    return windings[0] > 0;
}

bool IsInBoth(const OverlayWeights& windings)
{
    return windings[0] > 0 && windings[1] > 0;
}

constexpr int kSquareRows = 64;

/// Squares of 1 by 1 in 64 rows of 64, side by side, the rows 1 apart: each side between two squares is
/// met twice, once either way round, and each corner four times. The side between the first two squares of
/// each row has `bulge`.
OverlayInput RowsOfSquares(double bulge)
{
    OverlayInput input;
    for (int row = 0; row < kSquareRows; ++row) {
        for (int column = 0; column < kSquareRows; ++column) {
            input.addLoop(Rectangle(column, 2 * row, column + 1, 2 * row + 1), {1});
            if (column == 0)
                input.segments.end()[-3].bulge = bulge;
        }
    }
    return input;
}

/// The strip that each row of `RowsOfSquares` joins into, without holes.
Regions StripsOfRows()
{
    Regions strips;
    for (int row = 0; row < kSquareRows; ++row) {
        const double bottom = 2 * row;
        strips.push_back(
            {{{0, bottom}, {kSquareRows, bottom}, {kSquareRows, bottom + 1}, {0, bottom + 1}}, 0});
    }
    return strips;
}

TEST(CrowdedOverlay, SquaresSideBySideInManyRowsJoinIntoAStripForEachRow)
{
    EXPECT_EQ(RegionsOf(RowsOfSquares(0.0), IsInFirst), StripsOfRows());
}

/// The same squares, the side between the first two in each row bulging into the second by a tenth: the
/// arc meets the second's corners at its ends, and each row still joins into one strip.
TEST(CrowdedOverlay, AnArcBetweenSquaresInManyRowsLeavesEachRowOneStrip)
{
    EXPECT_EQ(RegionsOf(RowsOfSquares(0.2), IsInFirst), StripsOfRows());
}

/// The same, with a triangle of the second operand in each row's second square whose corner lies between the
/// arc and its chord: near the arc but off it, that corner does not cut it; the arc is cut only where it
/// crosses the triangle's sides, and the triangles are what lies in both.
TEST(CrowdedOverlay, ATriangleAcrossAnArcBetweenSquaresInManyRowsIsWhatLiesInBoth)
{
    OverlayInput input;
    Regions triangles;
    for (int row = 0; row < kSquareRows; ++row) {
        const double bottom = 2 * row;
        for (int column = 0; column < kSquareRows; ++column) {
            input.addLoop(Rectangle(column, bottom, column + 1, bottom + 1), {1});
            if (column == 0)
                input.segments.end()[-3].bulge = 0.2;
        }
        const Outline triangle{{1.05, bottom + 0.5}, {1.5, bottom + 0.3}, {1.5, bottom + 0.7}};
        input.addLoop(triangle, {0, 1});
        triangles.push_back({{{1.05, bottom + 0.5}, {1.5, bottom + 0.3}, {1.5, bottom + 0.7}}, 0});
    }
    EXPECT_EQ(RegionsOf(input, IsInFirst), StripsOfRows());
    EXPECT_EQ(RegionsOf(input, IsInBoth), triangles);
}

/// In 32 rows of 32, pairs of squares of 2 by 2, the second moved by 1 along both axes: the sides cross at
/// two corners of the square of 1 by 1 in which the pair overlaps.
TEST(CrowdedOverlay, OverlappingSquaresInManyRowsCrossWhereTheyMeet)
{
    constexpr int kRows = 32;
    constexpr double kPitch = 4.0;
    OverlayInput input;
    std::vector<std::pair<std::vector<Place>, std::size_t>> overlaps;
    std::vector<std::pair<std::vector<Place>, std::size_t>> unions;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kRows; ++column) {
            const double x = kPitch * column;
            const double y = kPitch * row;
            input.addLoop(Rectangle(x, y, x + 2, y + 2), {1, 0});
            input.addLoop(Rectangle(x + 1, y + 1, x + 3, y + 3), {0, 1});
            overlaps.push_back({{{x + 1, y + 1}, {x + 2, y + 1}, {x + 2, y + 2}, {x + 1, y + 2}}, 0});
            unions.push_back({{{x, y},
                               {x + 2, y},
                               {x + 2, y + 1},
                               {x + 3, y + 1},
                               {x + 3, y + 3},
                               {x + 1, y + 3},
                               {x + 1, y + 2},
                               {x, y + 2}},
                              0});
        }
    }
    std::sort(overlaps.begin(), overlaps.end());
    std::sort(unions.begin(), unions.end());
    const auto isInEither = [](const OverlayWeights& windings) { return windings[0] > 0 || windings[1] > 0; };
    EXPECT_EQ(RegionsOf(input, IsInBoth), overlaps);
    EXPECT_EQ(RegionsOf(input, isInEither), unions);
}

/// A rectangle of 20 by 10 with rows of small squares in it, and below its bottom side, at each whole x
/// between its corners, two triangles with a corner within the tolerance of the side, one a little above
/// and one a little below. Fills `bottom` with the places where the triangles cut the side, in order.
OverlayInput RectangleAmongRowsOfSquares(bool isAboveFirst, double offset, std::vector<Place>& bottom)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 20, 10), {1, 0});
    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 40; ++column) {
            const double x = 2 + 0.4 * column;
            const double y = 2 + 0.4 * row;
            input.addLoop(Rectangle(x, y, x + 0.3, y + 0.3), {0, 0, 1});
        }
    }
    bottom = OverlayShapes::AddPairsOfCornersAtTheSide(input, isAboveFirst, offset);
    return input;
}

/// Each pair of corners at one fraction of the bottom side cuts it in the order of the sweep, the corner
/// below first, whichever loop comes first.
TEST(CrowdedOverlay, PairsOfCornersAtOneFractionCutASideInSweepOrder)
{
    const double offset = 0.6 * kTolerance;
    for (const bool isAboveFirst : {true, false}) {
        std::vector<Place> bottom;
        const OverlayInput input = RectangleAmongRowsOfSquares(isAboveFirst, offset, bottom);
        std::vector<Place> expected = {{0, 0}};
        expected.insert(expected.end(), bottom.begin(), bottom.end());
        expected.insert(expected.end(), {{20, 0}, {20, 10}, {0, 10}});

        const std::vector<OverlayRegion> regions = PlanarOverlay(input, kTolerance).regions(IsInFirst);
        ASSERT_EQ(regions.size(), 1U) << isAboveFirst;
        EXPECT_EQ(CornersOf(regions[0].outline), expected) << isAboveFirst;
    }
}

} // namespace
} // namespace Polykern
