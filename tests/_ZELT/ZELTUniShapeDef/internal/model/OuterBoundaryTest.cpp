#include "model/detail/OuterBoundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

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

/// Two teeth on a back from (0, -1) to (2.5, -1), counter-clockwise: the left one 1 wide and 1 high, the
/// right one 1 wide and 1.25 high, 0.5 apart; each corner moved along its mitre so that every edge lies
/// 0.5 further out. The shifted sides of the gap have passed each other, and the left tooth's top, whose
/// chord is bulged, crosses the right tooth's side at (1, 1.5).
const Vertices kCombGrownOverItsGap = {{{-0.5, -1.5}}, {{3, -1.5}}, {{3, 0}},       {{3, 1.75}},
                                       {{1, 1.75}},    {{1, 0.5}},  {{1.5, 0.5}},   {{1.5, 1.5}, 0.25},
                                       {{-0.5, 1.5}},  {{-0.5, 0}}};

TEST(OuterBoundary, RunsRoundTheOutsideOfTheChainFromItsLeftmostCorner)
{
    const Vertices square = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};
    const Vertices squareFromItsTop = {{{10, 10}}, {{0, 10}}, {{0, 0}}, {{10, 0}}};
    const Vertices ell = {{{0, 0}}, {{6, 0}}, {{6, 2}, 0.5}, {{2, 2}}, {{2, 6}}, {{0, 6}}};
    const Vertices combOutside = {{{-0.5, -1.5}}, {{3, -1.5}}, {{3, 0}},      {{3, 1.75}},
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
        {"chords crossing at a corner", {{{0, 0}}, {{10, 0}}, {{5, 5}}, {{10, 10}}, {{0, 10}}, {{5, 5}}}, true},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(OuterBoundaryOf(c.corners, c.runsCounterClockwise).has_value()) << c.name;
}

} // namespace
