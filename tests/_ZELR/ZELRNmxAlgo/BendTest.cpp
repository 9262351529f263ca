/*
 * Checks the axis that CreateBentBarAxis lays around circles at the corners of a polygon. The bar
 * is 10 thick and most bends have a diameter of 40, so a circle has radius 20 and the bar's far
 * side lies at 30. The expected distances fit a line at the middle radius, 25, moved by half the
 * bar's diameter to the left of its running direction. Offset measures them with a sign.
 */
#include "AlgoTest.h"

namespace {

using KvGe::kHalfPi;
using KvGe::kPi;

class Bend : public AlgoTest
{
protected:
    Bend() { bar.data.Set(Steel::kRealDiameter, 10.0); }

    Points Axis(const Points& points, const std::vector<double>& values, double bendDiameter = 40)
    {
        EXPECT_EQ(algo->CreateBentBarAxis(bar, points, values, bendDiameter, 40), HwISvAlgo::kSuccess);
        return WorldPoints(bar);
    }

    /// Positive to the left of the line from `start` to `end`.
    static double Offset(const KvGePoint3d& point, const KvGePoint3d& start, const KvGePoint3d& end)
    {
        // With a unit direction the cross product's z is the distance itself: for a line along X,
        // a point 3 above it gives 3.
        return (end - start).normal().crossProduct(point - start).z;
    }

    // An unusual polygon, so that a refused call can be seen to have left it alone.
    const Placed<> bar = Loose(ZELR_OBJ_BAR, Straight(-7, 7));
};

TEST_F(Bend, TheAxisPassesOutsideALeftTurn)
{
    const Points corners{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    EXPECT_THAT(Axis(corners, {40, 40, 40}), ArePoints({{-30, -20, 0}, {1020, -20, 0}, {1020, 530, 0}}));
}

// The centre moves by half the difference between bend diameter and value, (40 - 0) / 2 = 20,
// which is 14.14 along each axis. The axis keeps its distance of 20 from the moved centre.
TEST_F(Bend, ASmallerValueMovesTheBendInwardsAlongTheBisector)
{
    const Points axis = Axis({{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}}, {40, 0, 40});
    const KvGePoint3d center(1000 - 10 * std::sqrt(2.0), 10 * std::sqrt(2.0), 0);
    ASSERT_EQ(axis.size(), 3U);
    EXPECT_NEAR(Offset(center, axis[0], axis[1]), 20, 1e-9);
    EXPECT_NEAR(Offset(center, axis[1], axis[2]), 20, 1e-9);
}

// With values of 0 the hook's angle shifts the end circle: not at all for 0, by 20 for a half turn
// or more, here straight along the bar. A positive angle puts the axis 30 above the centre, the
// others 20 below. The far end mirrors the near one.
TEST_F(Bend, HookAnglesPlaceTheEndCirclesAndPickTheSide)
{
    const double diagonal = 10 * std::sqrt(2.0);
    const struct
    {
        double angle;
        double x;
        double y;
    } cases[] = {
        {0, -30, -20},
        {kHalfPi, diagonal - 30, 30 - diagonal},
        {-kHalfPi, diagonal - 30, diagonal - 20},
        {kPi, -10, 30},
        {-4, -10, -20},
    };
    for (const auto& c : cases) {
        SetHooks(bar, 0, c.angle, 0, c.angle);
        EXPECT_THAT(Axis({{0, 0, 70}, {1000, 0, 70}}, {0, 0}),
                    ArePoints({{c.x, c.y, 70}, {1000 - c.x, c.y, 70}}))
            << c.angle;
    }
}

// The line runs to the right of the first circle and to the left of the second. Moved 5 to its
// left, it comes to 25 - 5 = 20 from the one and 25 + 5 = 30 from the other.
TEST_F(Bend, TheAxisCrossesOverToPassOutsideARightTurn)
{
    const Points corners{{0, 0, 0}, {1000, 0, 0}, {1000, -500, 0}};
    const Points axis = Axis(corners, {40, 40, 40});
    ASSERT_EQ(axis.size(), 3U);
    EXPECT_NEAR(Offset(corners[0], axis[0], axis[1]), 20, 1e-9);
    EXPECT_NEAR(Offset(corners[1], axis[0], axis[1]), -30, 1e-9);
    EXPECT_NEAR(Offset(corners[1], axis[1], axis[2]), -30, 1e-9);
    EXPECT_NEAR(Offset(corners[2], axis[1], axis[2]), 20, 1e-9);
}

// The middle circle has radius 40. The first tangent starts there and runs backwards, so its left
// is outwards: 45 + 5 = 50 and 25 + 5 = 30. The second runs forwards and its left is inwards,
// which gives 40 and 20.
TEST_F(Bend, ATangentRunsFromTheLargerCircleAndIsMovedToItsOwnLeft)
{
    const Points corners{{0, 0, 0}, {1000, 0, 0}, {1000, 500, 0}};
    const Points axis = Axis(corners, {40, 80, 40}, 80);
    ASSERT_EQ(axis.size(), 3U);
    EXPECT_NEAR(Offset(corners[0], axis[0], axis[1]), 30, 1e-9);
    EXPECT_NEAR(Offset(corners[1], axis[0], axis[1]), 50, 0.01);
    EXPECT_NEAR(Offset(corners[1], axis[1], axis[2]), 40, 0.01);
    EXPECT_NEAR(Offset(corners[2], axis[1], axis[2]), 20, 1e-9);
}

TEST_F(Bend, WithoutAnyDiameterTheAxisIsThePolygonLessItsStraightCorners)
{
    bar.data.Set(Steel::kRealDiameter, 0.0);
    ASSERT_EQ(algo->CreateBentBarAxis(bar, {{0, 0, 0}, {4, 0, 0}, {9, 0, 0}, {9, -5, 0}}, {0, 0, 0, 0}, 0, 0),
              HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(bar), ArePoints({{0, 0, 0}, {9, 0, 0}, {9, -5, 0}}));
}

TEST_F(Bend, WhatCannotBeBentLeavesThePolygonAndOnePointEmptiesIt)
{
    EXPECT_EQ(algo->CreateBentBarAxis(bar, Angle().Points(), {40, 40}, 40, 40), HwISvAlgo::kFailure);
    // Passing from one side of the first circle to the other side of the second takes 25 + 25 =
    // 50, more than the 49 between them.
    EXPECT_EQ(algo->CreateBentBarAxis(bar, {{0, 0, 0}, {49, 0, 0}, {49, -500, 0}}, {40, 40, 40}, 40, 40),
              HwISvAlgo::kFailure);
    EXPECT_EQ(algo->CreateBentBarAxis(bar, {{5, 5, 0}, {5, 5, 0}}, {40, 40}, 40, 40), HwISvAlgo::kFailure);
    EXPECT_THAT(WorldPoints(bar), ArePoints({{-7, 0, 0}, {7, 0, 0}}));

    EXPECT_THAT(Axis({{0, 0, 0}}, {}), IsEmpty());
}

} // namespace
