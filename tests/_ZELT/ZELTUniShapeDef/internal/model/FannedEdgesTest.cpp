#include "model/detail/FannedEdges.h"
#include "model/detail/OutlineEdges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

using ZeltShape::CrossesRayAlong;
using ZeltShape::FannedEdges;
using ZeltShape::OutlineEdges;
using ZeltShape::SquaredDistanceToSegment;
using ZeltShape::Vertices;

constexpr int kSpikes = 64;
constexpr double kInnerRadius = 1.0;
constexpr double kTipRadius = 100.0;

/// A sunburst of `kSpikes` thin spikes about the origin, its tips on a circle of radius 100 and the
/// corners between them on one of radius 1, counter-clockwise or clockwise, closed by repetition: the
/// boxes of its edges meet pair by pair, though its edges fan out from the middle.
Vertices Sunburst(bool counterClockwise)
{
    Vertices outline;
    for (int corner = 0; corner < 2 * kSpikes; ++corner) {
        const double angle = std::numbers::pi * corner / kSpikes;
        const double radius = corner % 2 == 0 ? kTipRadius : kInnerRadius;
        outline.push_back({{radius * std::cos(angle), radius * std::sin(angle)}});
    }
    if (!counterClockwise)
        std::reverse(outline.begin(), outline.end());
    outline.push_back(outline.front());
    return outline;
}

/// The point at `radius` from the origin at `angle`.
KvGePoint2d At(double radius, double angle)
{
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

TEST(CrossesRayAlong, CountsEachEdgeThatTheRayPassesOnceAndAnEndOnItAsRightOfIt)
{
    const KvGePoint2d point(0, 0);
    const KvGeVector2d way(1, 1);
    const struct
    {
        KvGePoint2d start;
        KvGePoint2d end;
        bool crosses;
    } cases[] = {
        {{2, 0}, {0, 2}, true},    // across the ray ahead of the point
        {{0, 2}, {2, 0}, true},    // the same, run the other way
        {{-2, 0}, {0, -2}, false}, // across the ray's line behind the point
        {{3, 3}, {4, 4}, false},   // along the ray
        {{0, 2}, {2, 2}, true},    // from the left onto the ray: its end counts as right of it
        {{2, 2}, {2, 0}, false},   // on from there to the right: the chain crosses once
        {{2, 2}, {0, 3}, true},    // back to the left from the ray: a chain that touches it crosses twice
        {{3, 1}, {5, 2}, false},   // right of the ray throughout
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrossesRayAlong(point, way, c.start, c.end), c.crosses)
            << c.start.x << ", " << c.start.y << " to " << c.end.x << ", " << c.end.y;
}

TEST(FannedEdges, FindsEveryEdgeThatComesNearAPointOrCrossesTheRayFromItAwayFromTheMiddle)
{
    const Vertices outline = Sunburst(true);
    const std::optional<FannedEdges> fanned = FannedEdges::Of(outline, KvGePoint2d(0, 0));
    ASSERT_TRUE(fanned.has_value());
    const double step = std::numbers::pi / kSpikes;
    const struct
    {
        KvGePoint2d point;
        double reach;
    } cases[] = {
        {At(50.0, 0.0), 0.01},          // on the axis of a spike
        {At(50.0, step), 2.0},          // between two spikes, reaching both
        {At(0.5, 0.3), 0.2},            // in the middle, clear of the corners between the spikes
        {At(kInnerRadius, step), 1e-6}, // on a corner between two spikes
        {At(150.0, 0.1), 60.0},         // beyond the tips, reaching many
    };
    for (const auto& c : cases) {
        std::set<int> visited;
        const std::optional<bool> stopped = fanned->anyNearOrAhead(c.point, c.reach, [&](int edge) {
            EXPECT_TRUE(visited.insert(edge).second) << edge;
            return false;
        });
        ASSERT_TRUE(stopped.has_value()) << c.point.x << ", " << c.point.y;
        EXPECT_FALSE(*stopped);
        const KvGeVector2d away = c.point - fanned->middle();
        for (int edge = 0; edge + 1 < static_cast<int>(outline.size()); ++edge) {
            const KvGePoint2d& start = outline[edge].point;
            const KvGePoint2d& end = outline[edge + 1].point;
            const bool isNear = SquaredDistanceToSegment(c.point, start, end) < c.reach * c.reach;
            if (isNear || CrossesRayAlong(c.point, away, start, end)) {
                EXPECT_TRUE(visited.contains(edge)) << c.point.x << ", " << c.point.y << " " << edge;
            }
        }
        EXPECT_LT(visited.size(), outline.size() - 1) << c.point.x << ", " << c.point.y;
    }
}

TEST(FannedEdges, StopsAtTheFirstEdgeThatPassesAndGivesUpNearTheMiddle)
{
    const Vertices outline = Sunburst(true);
    const std::optional<FannedEdges> fanned = FannedEdges::Of(outline, KvGePoint2d(0, 0));
    ASSERT_TRUE(fanned.has_value());
    int visits = 0;
    EXPECT_EQ(fanned->anyNearOrAhead(At(50.0, 0.0), 0.01, [&](int) { return ++visits == 1; }), true);
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(fanned->anyNearOrAhead({1e-3, 0.0}, 0.01, [](int) { return false; }).has_value());
}

TEST(FannedEdges, OutlineWhoseEdgesAreSeenOverWideArcsIsNotFiled)
{
    const Vertices square = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}};
    EXPECT_FALSE(FannedEdges::Of(square).has_value());
    Vertices wild = Sunburst(true);
    wild[3].point.x = NAN;
    EXPECT_FALSE(FannedEdges::Of(wild).has_value());
}

/// Enough rounds of questions that the later ones are answered from the edges filed by angle.
constexpr int kRounds = 12;

TEST(OutlineEdges, AnswersAboutASunburstStayTheSameOnceItsEdgesAreFiledByAngle)
{
    const double step = std::numbers::pi / kSpikes;
    // Half the width of a spike at radius 50, from the tip at 100 and the corners beside it at 1.
    const double halfWidth =
        std::sin(step) * kInnerRadius * (kTipRadius - 50.0) / (kTipRadius - kInnerRadius);
    const struct
    {
        KvGePoint2d point;
        double distance;
        bool within;
        bool outside;
    } cases[] = {
        {At(50.0, 0.0), 0.5 * halfWidth, true, false},  // on the axis of a spike
        {At(50.0, 0.0), 2.0 * halfWidth, false, false}, // nearer its sides than that
        {At(0.3, 1.0), 0.5, true, false},               // in the middle, clear of the corners at 1
        {At(0.3, 1.0), 0.8, false, false},              //
        {At(50.0, step), 1.0, false, true},             // between two spikes, clear of both
        {At(50.0, step), 3.0, false, false},            //
        {At(150.0, 0.2), 10.0, false, true},            // beyond the tips
        {{0.0, 0.0}, 0.5, true, false},                 // on the middle itself
    };
    for (const bool counterClockwise : {true, false}) {
        const Vertices outline = Sunburst(counterClockwise);
        OutlineEdges edges(outline);
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& c : cases) {
                EXPECT_EQ(edges.liesClearWithin(c.point, c.distance), c.within)
                    << c.point.x << ", " << c.point.y << " " << c.distance << " " << round;
                EXPECT_EQ(edges.liesClearOutside(c.point, c.distance), c.outside)
                    << c.point.x << ", " << c.point.y << " " << c.distance << " " << round;
            }
        }
    }
}

TEST(OutlineEdges, SlackOfTheEdgesOfASunburstFiledByAngleLetsAPointComeNearer)
{
    const Vertices outline = Sunburst(true);
    const KvGePoint2d between = At(50.0, std::numbers::pi / kSpikes);
    const double gap = std::sqrt(SquaredDistanceToSegment(between, outline[0].point, outline[1].point));
    OutlineEdges edges(outline, std::vector<double>(outline.size() - 1, 0.1 * gap));
    for (int round = 0; round < kRounds; ++round) {
        EXPECT_TRUE(edges.liesClearOutside(between, 1.05 * gap)) << round;
        EXPECT_FALSE(edges.liesClearOutside(between, 1.15 * gap)) << round;
    }
}

} // namespace
