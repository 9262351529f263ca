#include "model/detail/AnglesSeen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

using ZeltShape::AnglesAtSameEnds;
using ZeltShape::ChordSight;
using ZeltShape::EndAngles;
using ZeltShape::SightFrom;

TEST(AnglesAtSameEnds, OnlyAnEndAtTheSamePointToTheBitKeepsItsAngle)
{
    // The known chord runs from (1, 0), seen at 0.25, to (0, 2), seen at 0.75: marks, not real angles.
    const KvGePoint2d knownStart(1.0, 0.0);
    const KvGePoint2d knownEnd(0.0, 2.0);
    const EndAngles known{0.25, 0.75};
    const struct
    {
        KvGePoint2d start;
        KvGePoint2d end;
        std::optional<double> startAngle;
        std::optional<double> endAngle;
    } cases[] = {
        {{1.0, 0.0}, {5.0, 5.0}, 0.25, std::nullopt},                  // keeps its start
        {{5.0, 5.0}, {0.0, 2.0}, std::nullopt, 0.75},                  // keeps its end
        {{0.0, 2.0}, {-3.0, 1.0}, 0.75, std::nullopt},                 // runs on from the known chord
        {{0.0, 2.0}, {1.0, 0.0}, 0.75, 0.25},                          // the known chord turned round
        {{1.0, -0.0}, {0.0, 2.0 + 1e-15}, std::nullopt, std::nullopt}, // equal within a hair only
    };
    for (const auto& c : cases) {
        const EndAngles taken = AnglesAtSameEnds(known, knownStart, knownEnd, c.start, c.end);
        EXPECT_EQ(taken.start, c.startAngle) << c.start.x << " " << c.start.y;
        EXPECT_EQ(taken.end, c.endAngle) << c.end.x << " " << c.end.y;
    }
    const EndAngles taken = AnglesAtSameEnds({}, knownStart, knownEnd, knownStart, knownEnd);
    EXPECT_FALSE(taken.start || taken.end);
}

TEST(SightFromKnownEnds, MeasuresTheEndsOnceAndSeesTheChordAsWithout)
{
    // Seen from (1, 1), the chord from (11, 1) to (1, 11) runs from angle 0 to a quarter turn, passing
    // 10 / sqrt(2) from the point.
    const KvGePoint2d middle(1.0, 1.0);
    const KvGePoint2d start(11.0, 1.0);
    const KvGePoint2d end(1.0, 11.0);
    constexpr double kReach = 1e-6;
    EndAngles known;
    const ChordSight sight = SightFrom(middle, start, end, kReach, known);
    ASSERT_TRUE(known.start && known.end);
    EXPECT_EQ(*known.start, 0.0);
    EXPECT_DOUBLE_EQ(*known.end, std::numbers::pi / 2.0);
    EXPECT_DOUBLE_EQ(sight.passing, 10.0 / std::sqrt(2.0));
    ASSERT_TRUE(sight.angles);
    EXPECT_LT(sight.angles->low, 0.0);
    EXPECT_GT(sight.angles->high, std::numbers::pi / 2.0);
    EXPECT_NEAR(sight.angles->high - sight.angles->low, std::numbers::pi / 2.0, 1e-6);

    // Given them, it measures nothing again and sees the chord as it does measuring both.
    const ChordSight plain = SightFrom(middle, start, end, kReach);
    const ChordSight again = SightFrom(middle, start, end, kReach, known);
    ASSERT_TRUE(plain.angles && again.angles);
    EXPECT_EQ(again.angles->low, plain.angles->low);
    EXPECT_EQ(again.angles->high, plain.angles->high);
    EXPECT_EQ(again.passing, plain.passing);

    // A chord that passes within a few reaches of the point is seen at every angle, its ends unmeasured.
    EndAngles near;
    EXPECT_FALSE(SightFrom(middle, KvGePoint2d(-1.0, 1.0), KvGePoint2d(3.0, 1.0), kReach, near).angles);
    EXPECT_FALSE(near.start || near.end);
}

} // namespace
