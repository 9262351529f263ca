#include "model/detail/OuterBoundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>

namespace {

using ZeltShape::InnerBoundaryOf;
using ZeltShape::OuterBoundaryOf;
using ZeltShape::Vertex;
using ZeltShape::Vertices;

constexpr double kPrecision = 1e-9;

Vertices Reversed(Vertices corners)
{
    std::ranges::reverse(corners);
    return corners;
}

bool IsNear(const Vertex& left, const Vertex& right)
{
    return left.point.distanceTo(right.point) <= kPrecision && left.bulge == right.bulge;
}

testing::AssertionResult IsOutline(const std::optional<Vertices>& traced, const Vertices& expected)
{
    if (!traced)
        return testing::AssertionFailure() << "none traced";
    if (!std::ranges::equal(*traced, expected, IsNear)) {
        testing::AssertionResult failure = testing::AssertionFailure();
        for (const Vertex& corner : *traced)
            failure << "(" << corner.point.x << ", " << corner.point.y << ", " << corner.bulge << ") ";
        return failure;
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult IsOutline(const std::optional<ZeltShape::TracedOutline>& traced,
                                   const Vertices& expected)
{
    return IsOutline(traced ? std::optional<Vertices>(traced->corners) : std::nullopt, expected);
}

/// Two teeth on a back from (0, -1) to (2.5, -1), counter-clockwise: the left one 1 wide and 1 high, the
/// right one 1 wide and 1.25 high, 0.5 apart; each corner moved along its mitre so that every edge lies
/// 0.5 further out. The shifted sides of the gap have passed each other, and the left tooth's top, whose
/// chord is bulged, crosses the right tooth's side at (1, 1.5).
const Vertices kCombGrownOverItsGap = {{{-0.5, -1.5}}, {{3, -1.5}}, {{3, 0}},     {{3, 1.75}},
                                       {{1, 1.75}},    {{1, 0.5}},  {{1.5, 0.5}}, {{1.5, 1.5}, 0.25},
                                       {{-0.5, 1.5}},  {{-0.5, 0}}};

TEST(OuterBoundary, RunsRoundTheOutsideOfTheChainFromItsLeftmostCorner)
{
    const Vertices square = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    const Vertices squareFromItsTop = {{{10, 10}}, {{0, 10}}, {{0, 0}}, {{10, 0}}};
    const Vertices ell = {{{0, 0}}, {{6, 0}}, {{6, 2}, 0.5}, {{2, 2}}, {{2, 6}}, {{0, 6}}};
    const Vertices combOutside = {{{-0.5, -1.5}}, {{3, -1.5}},      {{3, 0}},      {{3, 1.75}},
                                  {{1, 1.75}},    {{1, 1.5}, 0.25}, {{-0.5, 1.5}}, {{-0.5, 0}}};
    const struct
    {
        const char* name;
        Vertices corners;
        bool runsCounterClockwise;
        Vertices expected;
    } cases[] = {
        {"square", square, true, square},
        {"square from its top", squareFromItsTop, true, square},
        {"square clockwise", Reversed(square), false, {{{0, 0}}, {{0, 10}}, {{10, 10}}, {{10, 0}}}},
        {"L, its bulge kept", ell, true, ell},
        {"comb grown over its gap", kCombGrownOverItsGap, true, combOutside},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IsOutline(OuterBoundaryOf(c.corners, c.runsCounterClockwise), c.expected)) << c.name;
}

TEST(OuterBoundary, GivesUpOnAChainItCannotWalkRound)
{
    const Vertices square = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    Vertices farOff = square;
    farOff[2].point.x = std::numeric_limits<double>::infinity();
    const struct
    {
        const char* name;
        Vertices corners;
        bool runsCounterClockwise;
    } cases[] = {
        {"runs the other way round", square, false},
        {"comb runs the other way round", kCombGrownOverItsGap, false},
        {"a corner at infinity", farOff, true},
        {"two corners", {{{0, 0}}, {{10, 0}}}, true},
        // Crossing through the corner (5, 5) that starts a chord, the walk misses its way back.
        {"chords crossing at a corner",
         {{{0, 0}}, {{10, 0}}, {{5, 5}}, {{10, 10}}, {{0, 10}}, {{5, 5}}},
         true},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(OuterBoundaryOf(c.corners, c.runsCounterClockwise).has_value()) << c.name;
}

/// The star of `tipCount` tips on a circle of radius 100 about the origin, counter-clockwise, each joined
/// to the tip `skip` on from it: each chord crosses the 2 (`skip` - 1) chords that start within `skip`
/// tips either side of it.
Vertices StarPolygon(int tipCount, int skip)
{
    Vertices corners;
    for (int corner = 0; corner < tipCount; ++corner) {
        const double angle = 2.0 * std::numbers::pi * (corner * skip % tipCount) / tipCount;
        corners.push_back({{100.0 * std::cos(angle), 100.0 * std::sin(angle)}});
    }
    return corners;
}

/// Whether `traced` runs round `tipCount` tips on the circle of radius 100 about the origin and as many
/// notches between them.
testing::AssertionResult IsStarOutline(const std::optional<Vertices>& traced, int tipCount)
{
    if (!traced)
        return testing::AssertionFailure() << "none traced";
    const auto isTip = [](const Vertex& corner) {
        return std::abs(corner.point.distanceTo({0.0, 0.0}) - 100.0) <= kPrecision;
    };
    const auto tips = std::ranges::count_if(*traced, isTip);
    if (traced->size() != 2U * static_cast<std::size_t>(tipCount) || tips != tipCount)
        return testing::AssertionFailure() << traced->size() << " corners, " << tips << " tips";
    return testing::AssertionSuccess();
}

TEST(OuterBoundary, GivesUpOnlyWhereTheChordsCrossMoreThanTheWalkTakesOn)
{
    // The walk takes on 256 crossings for each chord on average, and these chords cross 2 (skip - 1)
    // others each, every crossing shared by two chords.
    constexpr int kTips = 601;
    for (const int skip : {2, 200, 257})
        EXPECT_TRUE(IsStarOutline(OuterBoundaryOf(StarPolygon(kTips, skip), true), kTips)) << skip;
    for (const int skip : {258, 300})
        EXPECT_FALSE(OuterBoundaryOf(StarPolygon(kTips, skip), true).has_value()) << skip;
}

/// A body 10 wide, its shoulders 4 and 5 high, with a tooth 1 wide and 2 high between them,
/// counter-clockwise; each corner moved along its mitre so that every edge lies 1 further in. The tooth's
/// sides have passed each other, and the shifted left side of the tooth, whose chord is bulged, crosses the
/// higher shoulder's at (6, 4); the tooth's shifted top closes a loop above.
const Vertices kBodyShrunkPastItsTooth = {{{1, 1}}, {{9, 1}},       {{9, 4}}, {{5, 4}},
                                          {{5, 6}}, {{6, 6}, 0.25}, {{6, 3}}, {{1, 3}}};

TEST(InnerBoundary, RunsRoundTheInsideOfTheChainFromAPieceThatBoundsIt)
{
    const Vertices body = {{{1, 1}}, {{9, 1}}, {{9, 4}}, {{6, 4}, 0.25}, {{6, 3}}, {{1, 3}}};
    const Vertices bodyFromTheCrossing = {{{6, 4}, 0.25}, {{6, 3}}, {{1, 3}}, {{1, 1}}, {{9, 1}}, {{9, 4}}};
    const auto onChord = [](int wanted) {
        return [wanted](int chord, const KvGePoint2d&) { return chord == wanted; };
    };
    const struct
    {
        const char* name;
        std::function<bool(int, const KvGePoint2d&)> startsOn;
        Vertices expected;
    } cases[] = {
        {"from the bottom", onChord(0), body},
        // The walk from the tooth's top passes straight through the crossing into the body, and runs round
        // that from the crossing where it turns onto the tooth's side.
        {"from the loop", onChord(4), bodyFromTheCrossing},
        {"by the middle of its piece",
         [](int, const KvGePoint2d& middle) { return middle.y == 2.0; },
         {{{1, 3}}, {{1, 1}}, {{9, 1}}, {{9, 4}}, {{6, 4}, 0.25}, {{6, 3}}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IsOutline(InnerBoundaryOf(kBodyShrunkPastItsTooth, true, c.startsOn), c.expected))
            << c.name;

    // Reversed, the chain runs clockwise; each corner keeps its bulge, which now belongs to the chord before.
    EXPECT_TRUE(IsOutline(InnerBoundaryOf(Reversed(kBodyShrunkPastItsTooth), false, onChord(7)),
                          {{{1, 1}}, {{1, 3}}, {{6, 3}}, {{6, 4}}, {{9, 4}}, {{9, 1}}}));
    const auto nowhere = [](int, const KvGePoint2d&) { return false; };
    EXPECT_FALSE(InnerBoundaryOf(kBodyShrunkPastItsTooth, true, nowhere).has_value());
}

TEST(InnerBoundary, RunsRoundTheRoomThatHoldsAPointFromThePieceToItsRight)
{
    // The body's room is bounded by the pieces the walk takes; the loop above the crossing runs clockwise,
    // so that it holds no room of its own, and a point beside the body has the piece that its ray meets
    // first on that piece's outer side.
    const Vertices body = {{{9, 1}}, {{9, 4}}, {{6, 4}, 0.25}, {{6, 3}}, {{1, 3}}, {{1, 1}}};
    const struct
    {
        const char* name;
        KvGePoint2d point;
        std::optional<Vertices> expected;
    } cases[] = {
        {"in the body", {3, 2}, body},
        {"beside the piece of the tooth's side below the crossing", {5.5, 3.5}, std::nullopt},
        {"in the loop", {5.5, 5}, std::nullopt},
        {"left of the body", {0, 2}, std::nullopt},
        {"above everything", {3, 7}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ZeltShape::TracedOutline> traced =
            ZeltShape::InnerBoundaryRound(kBodyShrunkPastItsTooth, true, c.point);
        if (c.expected)
            EXPECT_TRUE(IsOutline(traced, *c.expected)) << c.name;
        else
            EXPECT_FALSE(traced.has_value()) << c.name;
    }
    EXPECT_TRUE(IsOutline(ZeltShape::InnerBoundaryRound(Reversed(kBodyShrunkPastItsTooth), false, {3, 2}),
                          {{{9, 4}}, {{9, 1}}, {{1, 1}}, {{1, 3}}, {{6, 3}}, {{6, 4}}}));
}

/// Where the line through `first` and `second` meets the line through `third` and `fourth`.
KvGePoint2d LinesMeetAt(const KvGePoint2d& first, const KvGePoint2d& second, const KvGePoint2d& third,
                        const KvGePoint2d& fourth)
{
    const KvGeVector2d way = second - first;
    const KvGeVector2d otherWay = fourth - third;
    const double along = (third - first).crossProduct(otherWay) / way.crossProduct(otherWay);
    return first + way * along;
}

/// A sunburst of 64 corners, counter-clockwise, its tips at radius 1000 and its valleys at radius 1 at
/// even turns, long spikes whose boxes meet pair by pair; the valley after the first tip is replaced by two
/// corners mirrored about the line to it, the first a little past that line and inside, so that the chords
/// to them from the tips either side cross on it and close a small loop inside the spikes. The loop's
/// corners are the crossing and the two corners.
struct SunburstWithALoop
{
    Vertices corners;
    Vertices loop;
};

SunburstWithALoop SunburstWithALoopAtItsFirstValley()
{
    constexpr int kCorners = 64;
    const double step = 2.0 * std::numbers::pi / kCorners;
    const auto at = [](double radius, double angle) {
        return KvGePoint2d(radius * std::cos(angle), radius * std::sin(angle));
    };
    SunburstWithALoop sunburst;
    for (int corner = 0; corner < kCorners; ++corner) {
        if (corner != 1) {
            sunburst.corners.push_back({at(corner % 2 == 0 ? 1000.0 : 1.0, corner * step)});
            continue;
        }
        const KvGePoint2d past = at(0.5, 1.5 * step);
        const KvGePoint2d before = at(0.5, 0.5 * step);
        sunburst.corners.push_back({past});
        sunburst.corners.push_back({before});
        const KvGePoint2d crossing = LinesMeetAt(at(1000.0, 0.0), past, before, at(1000.0, 2.0 * step));
        sunburst.loop = {{crossing}, {past}, {before}};
    }
    return sunburst;
}

TEST(ChainOfLongSpikes, OutsideLeavesOutAndInsideRunsRoundTheLoopWhereTwoChordsCross)
{
    const SunburstWithALoop sunburst = SunburstWithALoopAtItsFirstValley();
    // From the leftmost corner, the tip at the half turn, round to it; the crossing in place of the loop.
    Vertices outside(sunburst.corners.begin() + 33, sunburst.corners.end());
    outside.insert(outside.end(), sunburst.corners.begin(), sunburst.corners.begin() + 1);
    outside.push_back(sunburst.loop.front());
    outside.insert(outside.end(), sunburst.corners.begin() + 3, sunburst.corners.begin() + 33);
    EXPECT_TRUE(IsOutline(OuterBoundaryOf(sunburst.corners, true), outside));

    const auto onFirstChord = [](int chord, const KvGePoint2d&) { return chord == 0; };
    EXPECT_TRUE(IsOutline(InnerBoundaryOf(sunburst.corners, true, onFirstChord), sunburst.loop));
}

} // namespace
