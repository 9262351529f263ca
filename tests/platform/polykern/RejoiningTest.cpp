#include "PolykernOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Polykern {
namespace {

constexpr double kTolerance = 1e-5;

/// A circle of radius 1 round the origin, counter-clockwise from (1, 0), as `pieces` equal arcs, cut where
/// they turn back in x or y as a border is.
OverlayLoop CircleOf(int pieces)
{
    const double sweep = 2.0 * std::numbers::pi / pieces;
    OverlayLoop circle;
    for (int piece = 0; piece < pieces; ++piece) {
        const double angle = piece * sweep;
        circle.push_back(
            {{std::cos(angle), std::sin(angle)}, piece, kNoOverlayTag, {}, std::tan(sweep / 4.0)});
    }
    return circle;
}

TEST(Rejoining, ACircleOfArcsKeepsTwoThatSweepAFullTurn)
{
    for (const int pieces : {4, 8}) {
        OverlayRegion region;
        region.outline = CircleOf(pieces);
        const OverlayRegion joined = rejoined(region, kTolerance);
        ASSERT_EQ(joined.outline.size(), 2u) << pieces;
        double sweep = 0.0;
        for (const OverlayEdge& edge : joined.outline)
            sweep += 4.0 * std::atan(edge.bulge);
        EXPECT_NEAR(sweep, 2.0 * std::numbers::pi, 1e-12) << pieces;
        EXPECT_EQ(joined.outline.front().pointIndex, 0) << pieces;
    }
}

TEST(Rejoining, AHoleCutInPiecesKeepsItsCorners)
{
    // A square hole of side 1 in the circle, clockwise, its bottom cut in two at its middle.
    const Point2d corners[] = {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}, {0.0, -0.5}};
    OverlayRegion region;
    region.outline = CircleOf(8);
    OverlayLoop hole;
    for (const Point2d& corner : corners)
        hole.push_back({corner, static_cast<int>(8 + hole.size()), kNoOverlayTag, {}, 0.0});
    region.holes.push_back(hole);
    const OverlayRegion joined = rejoined(region, kTolerance);
    EXPECT_EQ(joined.outline.size(), 2u);
    ASSERT_EQ(joined.holes.size(), 1u);
    std::vector<int> kept;
    for (const OverlayEdge& edge : joined.holes.front())
        kept.push_back(edge.pointIndex);
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<int>{8, 9, 10, 11}));
}

} // namespace
} // namespace Polykern
