#include "PolykernOverlay.h"

#include <gtest/gtest.h>

#include <limits>

namespace Polykern {
namespace {

constexpr double kTolerance = 1e-5;

using Outline = std::vector<Point2d>;

Outline Rectangle(double left, double bottom, double right, double top)
{
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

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

TEST(PlanarOverlay, RefusesOpenLoopsAndPointsThatAreNotFinite)
{
    OverlayInput input;
    input.addLoop(Rectangle(0, 0, 1, 1), {1});
    OverlayInput open = input;
    open.segments.pop_back();
    EXPECT_THROW(PlanarOverlay(open, kTolerance), ErrorCode);
    input.points[2].x = std::numeric_limits<double>::infinity();
    EXPECT_THROW(PlanarOverlay(input, kTolerance), ErrorCode);
}

} // namespace
} // namespace Polykern
