/*
 * Checks two questions about a ray cast from a point to the right: whether a ring encloses the
 * point, and which chord the ray meets first. The rings have whole-number corners, so that a ray
 * level with a corner is level exactly and the rule for chord ends decides the answer.
 */
#include "model/detail/RayToTheRight.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using ZeltShape::Vertices;

/// A square of side 10, counter-clockwise from the origin, its first corner not repeated.
const Vertices kSquare = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}};

/// The same square stood on a corner about the origin, so that a ray along the x axis passes through its
/// right and left corners.
const Vertices kDiamond = {{{0, -10}}, {{10, 0}}, {{0, 10}}, {{-10, 0}}};

Vertices Closed(Vertices ring)
{
    ring.push_back(ring.front());
    return ring;
}

// A side from y = 0 to y = 10 counts for a point at y = 0, as only its upper end lies above, but
// not at y = 10, where neither does.
TEST(RingHolds, CountsAChordWhereOneEndLiesAboveThePointAndTheOtherDoesNot)
{
    const struct
    {
        const char* name;
        const Vertices& ring;
        KvGePoint2d point;
        bool holds;
    } cases[] = {
        {"square, middle", kSquare, {5, 5}, true},
        {"square, right of it", kSquare, {15, 5}, false},
        {"square, left of it", kSquare, {-5, 5}, false},
        {"square, level with its bottom", kSquare, {5, 0}, true},
        {"square, level with its top", kSquare, {5, 10}, false},
        {"diamond, ray through its right corner", kDiamond, {-5, 0}, true},
        {"diamond, right of its right corner", kDiamond, {12, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZeltShape::RingHolds(c.ring, c.point), c.holds) << c.name;
        // The repeated corner adds only a chord of no length, whose ends cannot lie on different
        // sides of the ray.
        EXPECT_EQ(ZeltShape::RingHolds(Closed(c.ring), c.point), c.holds) << c.name << ", closed";
    }
}

TEST(FirstChordRightOf, GivesTheNearestChordMetAndHowFarAlongIt)
{
    const struct
    {
        const char* name;
        const Vertices& ring;
        KvGePoint2d point;
        // Chord i starts at corner i, and `along` is the share covered from there: the left side,
        // chord 3, falls from y = 10 to 0, so y = 2.5 is 0.75 along.
        std::optional<ZeltShape::ChordMet> met;
    } cases[] = {
        {"square, middle: its right side, halfway up", kSquare, {5, 5}, ZeltShape::ChordMet{1, 0.5}},
        {"square, left of it: its left side, a quarter from its end",
         kSquare,
         {-5, 2.5},
         ZeltShape::ChordMet{3, 0.75}},
        {"square, right of it", kSquare, {15, 5}, std::nullopt},
        {"square, above it", kSquare, {5, 12}, std::nullopt},
        {"diamond, ray through its right corner: the chord that starts there",
         kDiamond,
         {-5, 0},
         ZeltShape::ChordMet{1, 0.0}},
    };
    for (const auto& c : cases) {
        const std::optional<ZeltShape::ChordMet> met = ZeltShape::FirstChordRightOf(c.ring, c.point);
        // Has to stop on a mismatch: `c.met` is dereferenced below after only `met` was tested.
        ASSERT_EQ(met.has_value(), c.met.has_value()) << c.name;
        if (!met)
            continue;
        EXPECT_EQ(met->chord, c.met->chord) << c.name;
        EXPECT_DOUBLE_EQ(met->along, c.met->along) << c.name;
    }
}

} // namespace
