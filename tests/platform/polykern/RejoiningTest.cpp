#include "PolykernOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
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

/// How far the middle of each edge of `loop` lies off the circle of `radius` round `centre`, at most.
double FarthestMiddleOffCircle(const OverlayLoop& loop, const Point2d& centre, double radius)
{
    double farthest = 0.0;
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const Arc2d arc{loop[edge].point, loop[(edge + 1) % loop.size()].point, loop[edge].bulge};
        farthest = std::max(farthest, std::abs((arc.middle() - centre).length() - radius));
    }
    return farthest;
}

Point2d PointOnCircle(const Point2d& centre, double radius, double angle)
{
    return centre + Point2d{std::cos(angle), std::sin(angle)} * radius;
}

TEST(Rejoining, PiecesOfVeryUnequalLengthWithAMergedEndRejoinToTheArcThatWasCut)
{
    // An arc of radius 1 from angle 0, cut where a point was merged a little off it, as noding cuts it: the
    // pieces' sweeps are shares of the arc's by the place of the point along it. A chord closes the loop.
    const struct
    {
        double sweep;
        double cutFraction;
        double offset;
    } cases[] = {
        {1.0, 1e-6, 3e-7},  {1.0, 0.999999, -3e-7}, {3.0, 1e-4, 5e-6}, {5.5, 0.9999, -5e-6},
        {0.01, 1e-3, 1e-9}, {2.0, 0.5, 5e-6},       {6.0, 0.3, -1e-6},
    };
    const Point2d centre{0.0, 0.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sweep << " cut at " << c.cutFraction << " off by " << c.offset);
        const Point2d cut = PointOnCircle(centre, 1.0 + c.offset, c.cutFraction * c.sweep);
        OverlayRegion region;
        region.outline = {
            {PointOnCircle(centre, 1.0, 0.0),
             0,
             kNoOverlayTag,
             {},
             Arc2d::bulgeOfSweep(c.cutFraction * c.sweep)},
            {cut, 1, kNoOverlayTag, {}, Arc2d::bulgeOfSweep((1.0 - c.cutFraction) * c.sweep)},
            {PointOnCircle(centre, 1.0, c.sweep), 2, kNoOverlayTag, {}, 0.0},
        };
        const OverlayRegion joined = rejoined(region, kTolerance);
        ASSERT_EQ(joined.outline.size(), 2u);
        const double bulge = Arc2d::bulgeOfSweep(c.sweep);
        EXPECT_NEAR(joined.outline.front().bulge, bulge, 1e-14 * (1.0 + bulge * bulge));
        const Arc2d arc{joined.outline.front().point, joined.outline.back().point,
                        joined.outline.front().bulge};
        EXPECT_NEAR(arc.middle().length(), 1.0, 1e-13);
    }
}

TEST(Rejoining, AnArcTooLowToBendAmongPiecesOfACircleIsBentLikeThem)
{
    // A quarter of the circle of radius 1, whose middle piece, a chord of 0.002, was taken for a line.
    const double quarter = std::numbers::pi / 2.0;
    const double flatFrom = 0.7;
    const double flatTo = 0.702;
    const Point2d centre{0.0, 0.0};
    OverlayRegion region;
    region.outline = {
        {PointOnCircle(centre, 1.0, 0.0), 0, kNoOverlayTag, {}, Arc2d::bulgeOfSweep(flatFrom)},
        {PointOnCircle(centre, 1.0, flatFrom), 1, kNoOverlayTag, {}, 0.0},
        {PointOnCircle(centre, 1.0, flatTo), 2, kNoOverlayTag, {}, Arc2d::bulgeOfSweep(quarter - flatTo)},
        {PointOnCircle(centre, 1.0, quarter), 3, kNoOverlayTag, {}, 0.0},
        {centre, 4, kNoOverlayTag, {}, 0.0},
    };
    const OverlayRegion joined = rejoined(region, kTolerance);
    ASSERT_EQ(joined.outline.size(), 3u);
    EXPECT_NEAR(joined.outline.front().bulge, Arc2d::bulgeOfSweep(quarter), 1e-9);
}

TEST(Rejoining, ALineStaysStraightBesideAShortArcThatLeavesItsEnd)
{
    // A line of 0.5 along the x axis, then an arc of radius 100 that leaves it along its heading, too high
    // over its chord of 0.04 to be flattened, and closed by a triangle. Each lies within the tolerance of
    // the line from the start of the one to the end of the other.
    const double sweep = 4e-4;
    const Point2d arcEnd = Point2d{0.5, 0.0} + Point2d{std::cos(sweep / 2.0), std::sin(sweep / 2.0)} * 0.04;
    OverlayRegion region;
    region.outline = {
        {{0.0, 0.0}, 0, kNoOverlayTag, {}, 0.0},
        {{0.5, 0.0}, 1, kNoOverlayTag, {}, Arc2d::bulgeOfSweep(sweep)},
        {arcEnd, 2, kNoOverlayTag, {}, 0.0},
        {{0.25, 1.0}, 3, kNoOverlayTag, {}, 0.0},
    };
    const OverlayRegion joined = rejoined(region, kTolerance);
    ASSERT_EQ(joined.outline.size(), 4u);
    EXPECT_EQ(joined.outline[0].bulge, 0.0);
    EXPECT_EQ(joined.outline[1].bulge, Arc2d::bulgeOfSweep(sweep));
}

/// The loops of `regions` as loops of the first channel.
OverlayInput InputOf(const std::vector<OverlayRegion>& regions)
{
    OverlayInput input;
    const auto addLoop = [&](const OverlayLoop& loop) {
        std::vector<Point2d> corners;
        for (const OverlayEdge& edge : loop)
            corners.push_back(edge.point);
        const std::size_t first = input.segments.size();
        input.addLoop(corners, {1});
        for (std::size_t edge = 0; edge < loop.size(); ++edge)
            input.segments[first + edge].bulge = loop[edge].bulge;
    };
    for (const OverlayRegion& region : regions) {
        addLoop(region.outline);
        std::ranges::for_each(region.holes, addLoop);
    }
    return input;
}

/// A circle as two half circles from `angle`.
OverlayRegion CircleRegion(const Point2d& centre, double radius, double angle)
{
    OverlayRegion region;
    for (int half = 0; half < 2; ++half) {
        const Point2d start = PointOnCircle(centre, radius, angle + half * std::numbers::pi);
        region.outline.push_back({start, half, kNoOverlayTag, {}, 1.0});
    }
    return region;
}

TEST(Rejoining, TouchingCirclesOverlaidAgainAndAgainStayOnTheirCircles)
{
    // A row of circles, each touching the next at a point that no axis passes through, so that the overlay
    // cuts each big arc there into pieces of unequal length and rejoining joins them again.
    struct Circle
    {
        Point2d centre;
        double radius;
    };
    std::vector<Circle> circles{{{0.0, 0.0}, 3.0}};
    for (const double radius : {2.0, 5.5, 2.5, 4.0, 3.5}) {
        const double heading = 0.3 + 0.1 * std::ssize(circles);
        const Circle& last = circles.back();
        circles.push_back(
            {last.centre + Point2d{std::cos(heading), std::sin(heading)} * (last.radius + radius), radius});
    }
    std::vector<OverlayRegion> regions;
    for (const Circle& circle : circles)
        regions.push_back(CircleRegion(circle.centre, circle.radius, 1.0));

    constexpr int kPasses = 30;
    for (int pass = 0; pass < kPasses; ++pass) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        const PlanarOverlay overlay(InputOf(regions), kTolerance);
        regions.clear();
        for (const OverlayRegion& region :
             overlay.regions([](const OverlayWeights& windings) { return windings[0] > 0; }))
            regions.push_back(rejoined(region, kTolerance));
        ASSERT_EQ(regions.size(), circles.size());
        for (const OverlayRegion& region : regions) {
            std::vector<double> offCircles;
            for (const Circle& circle : circles)
                offCircles.push_back(FarthestMiddleOffCircle(region.outline, circle.centre, circle.radius));
            ASSERT_LT(std::ranges::min(offCircles), 1e-12);
        }
    }
}

} // namespace
} // namespace Polykern
