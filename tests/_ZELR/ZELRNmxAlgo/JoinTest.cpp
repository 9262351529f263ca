/*
 * Checks how JoinBars chains bars that overlap or touch into one polygon on a target. The tests
 * compare the target's points, hooks and steel, and its list of lap lengths, in which bar lengths
 * and overlaps alternate. Source bars take part in the outcome too: one drawn backwards is
 * reversed in place, so some tests read it after the call. A chain that does not join must leave
 * the target's polygon and lengths as they were.
 */
#include "AlgoTest.h"

namespace {

using KvGe::kHalfPi;
using KvGe::kPi;

class Join : public AlgoTest
{
protected:
    Placed<> Bar(const ZelrPolygon& polygon) { return Loose(ZELR_OBJ_BAR, polygon); }

    /// An arc of radius 1000 about the origin.
    static ZelrPolygon Arc(double fromAngle, double toAngle)
    {
        const auto at = [](double angle) {
            return KvGePoint3d(1000 * std::cos(angle), 1000 * std::sin(angle), 0);
        };
        ZelrPolygon arc(Points{at(fromAngle), at(toAngle)});
        // The middle point on the circle bends the chord into an arc; without it the segment would
        // stay straight.
        arc.Curve(0, at((fromAngle + toAngle) / 2));
        return arc;
    }

    // The list goes bar, overlap, bar and so on, so n bars give 2n - 1 values; a target not yet
    // joined has none.
    void ExpectLengths(const std::vector<double>& expected)
    {
        EXPECT_THAT(target.data.GetList(kLapLengths), Pointwise(DoubleNear(1e-6), expected));
    }

    // The odd ends at -7 and 7 match none of the joined results, so an untouched target is easy to
    // recognise.
    const Placed<> target = Loose(ZELR_OBJ_BARLAP, Straight(-7, 7));
};

TEST_F(Join, OverlappingBarsBecomeOnePolygonWithTheirLengthsAndOverlaps)
{
    const auto middle = Bar(Points{{800, 0, 0}, {2000, 0, 0}, {2000, 500, 0}});
    middle.data.Set(Polygon::kCover[1], 35.0);
    // Index 1 is the upright segment from (2000, 0). It merges with the last bar's segment, and
    // the result keeps the middle bar's values.
    middle.data.Set(Polygon::kSegmentFlags[1], 6);
    target.data.Set(kShapeState, 1);
    target.data.Set(kLapMode, 1);

    ASSERT_EQ(algo->JoinBars(target, {Bar(Straight()), middle, Bar(Points{{2000, 400, 0}, {2000, 1500, 0}})}),
              HwISvAlgo::kSuccess);

    EXPECT_THAT(WorldPoints(target), ArePoints({{0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}}));
    // The middle bar measures 1200 + 500 = 1700; it shares 800 to 1000 with the first bar and y =
    // 400 to 500 with the last.
    ExpectLengths({1000, 200, 1700, 100, 1100});
    EXPECT_THAT(target.data.GetList(Polygon::kCover), ElementsAre(0, 35, 0));
    EXPECT_THAT(target.data.GetList(Polygon::kSegmentFlags), ElementsAre(0, 6, 0));
    EXPECT_EQ(target.data.Get(kShapeState), 0);
    EXPECT_EQ(target.data.Get(kLapMode), 0);
}

TEST_F(Join, OneBarAndTouchingBars)
{
    ASSERT_EQ(algo->JoinBars(target, {Bar(Angle())}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(target), ArePoints(Angle().Points()));
    ExpectLengths({1300});

    ASSERT_EQ(algo->JoinBars(target, {Bar(Straight()), Bar(Straight(1000, 1500))}), HwISvAlgo::kSuccess);
    ExpectLengths({1000, 0, 500});
}

TEST_F(Join, WhatDoesNotJoinLeavesTheTarget)
{
    const auto hooked = Bar(Straight());
    SetHooks(hooked, 0, 0, 200, -kHalfPi);
    // In order: a gap of 1, a first segment that ends inside the bar before it, a hook where the
    // next bar turns off, no bars, a null bar, and a bar with a single point.
    const std::vector<HwIData*> chains[] = {
        {Bar(Straight()), Bar(Straight(1001, 2000))},
        {Bar(Straight()), Bar(Points{{800, 0, 0}, {900, 0, 0}, {2000, 0, 0}})},
        {hooked, Bar(Points{{1000, 100, 0}, {1000, 900, 0}})},
        {},
        {nullptr},
        {Bar(Straight()), Bar(Points{{500, 0, 0}})},
    };
    for (const auto& chain : chains) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the failing case.
        EXPECT_EQ(algo->JoinBars(target, chain), HwISvAlgo::kBarsDoNotJoin) << &chain - chains;
        EXPECT_THAT(WorldPoints(target), ArePoints({{-7, 0, 0}, {7, 0, 0}}));
        ExpectLengths({});
    }
    EXPECT_EQ(algo->JoinBars(nullptr, {Bar(Straight())}), HwISvAlgo::kBarsDoNotJoin);
}

TEST_F(Join, PointsGoFromEachBarsFrameIntoTheTargets)
{
    const auto second = Bar(Points{{0, 0, 0}, {0, -1200, 0}});
    // The rotation applies first: (0, -1200) turns to (1200, 0) and then moves to (2000, 0), so in
    // the world the bar runs from x = 800 to 2000.
    second->TransformBy(KvGeMatrix3d::translation({800, 0, 0}) * KvGeMatrix3d::rotation(kHalfPi, {0, 0, 1}));
    target->TransformBy(KvGeMatrix3d::translation({100, 50, 0}));

    ASSERT_EQ(algo->JoinBars(target, {Bar(Straight()), second}), HwISvAlgo::kSuccess);
    // These are the stored points, not the world points: the target's own offset of (100, 50) is
    // taken off again.
    EXPECT_THAT(target.data.GetList(Polygon::kPoint), ArePoints({{-100, -50, 0}, {1900, -50, 0}}));
}

TEST_F(Join, TheTargetMayBeOneOfTheBars)
{
    const auto last = Bar(Points{{800, 0, 0}, {2000, 0, 0}, {2000, 500, 0}});
    // The target is also a source, so its points must be read before the result is written.
    ASSERT_EQ(algo->JoinBars(last, {Bar(Straight()), last}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(last), ArePoints({{0, 0, 0}, {2000, 0, 0}, {2000, 500, 0}}));
}

TEST_F(Join, ASecondBarDrawnBackwardsIsReversedWithItsHook)
{
    const auto second = Bar(Straight(2000, 800));
    SetHooks(second, 100, kHalfPi, 0, 0);
    second.data.Set(kGeometryState, 1);

    ASSERT_EQ(algo->JoinBars(target, {Bar(Straight()), second}), HwISvAlgo::kSuccess);

    EXPECT_THAT(WorldPoints(second), ArePoints({{800, 0, 0}, {2000, 0, 0}}));
    EXPECT_EQ(second.data.Get(kGeometryState), 0);
    EXPECT_THAT(WorldPoints(target), ArePoints({{0, 0, 0}, {2000, 0, 0}}));
    // Reversing moves the start hook to the end and changes the sign of its angle. The hook also
    // adds 100 to the bar's 1200, which gives 1300.
    EXPECT_THAT(HooksOf(target), ElementsAre(0, 0, 100, -kHalfPi));
    ExpectLengths({1000, 200, 1300});
}

TEST_F(Join, AFirstBarDrawnBackwardsJoinsByItsFormerEnd)
{
    const auto first = Bar(Straight(1000, 0));
    SetHooks(first, 100, kHalfPi, 0, 0);
    // The first bar ends at x = 0, where the second starts, so it joins there and is then turned
    // round; the overlap is its full 1000 without the hook.
    ASSERT_EQ(algo->JoinBars(target, {first, Bar(Straight(0, 2000))}), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(target), ArePoints({{0, 0, 0}, {2000, 0, 0}}));
    ExpectLengths({1100, 1000, 2000});

    const auto backwards = Bar(Straight(1000, 0));
    // Turned round, the bar would overlap 800 to 1000, but its former end at 0 does not touch the
    // second bar. The call fails, yet the bar stays reversed.
    EXPECT_EQ(algo->JoinBars(target, {backwards, Bar(Straight(800, 2000))}), HwISvAlgo::kBarsDoNotJoin);
    EXPECT_THAT(WorldPoints(backwards), ArePoints(Straight().Points()));
}

TEST_F(Join, ArcsOverlapAlongTheirCircleAndNotWithLines)
{
    ASSERT_EQ(algo->JoinBars(target, {Bar(Arc(0, kHalfPi)), Bar(Arc(kPi / 3, kPi))}), HwISvAlgo::kSuccess);
    // The arcs share 60 to 90 degrees, a twelfth of the circle: 1000 * pi / 6, about 523.6.
    ExpectLengths({500 * kPi, 1000 * kPi / 6, 2000 * kPi / 3});
    EXPECT_NEAR(ZelrPolygon::Of(target).Segments().at(0).GetExtends().length, 1000 * kPi, 1e-6);

    ASSERT_EQ(algo->JoinBars(target, {Bar(Points{{1000, -400, 0}, {1000, 0, 0}}), Bar(Arc(0, kPi))}),
              HwISvAlgo::kSuccess);
    // The line meets the arc at (1000, 0) in the same direction, so they touch with an overlap of
    // 0 and stay separate segments.
    ExpectLengths({400, 0, 1000 * kPi});
}

TEST_F(Join, TheRadiusModeMeasuresAlongTheBends)
{
    const auto bar = Bar(Angle());
    bar.data.Set(Steel::kRealDiameter, 10.0);
    ASSERT_EQ(algo->JoinBars(target, {bar}), HwISvAlgo::kSuccess);
    ExpectLengths({1300});

    REINF_JOBSET().radiusMode = 1;
    ASSERT_EQ(algo->JoinBars(target, {bar}), HwISvAlgo::kSuccess);
    // The bend is a quarter circle of radius 10: it replaces 10 on either leg, 20 in all, by an
    // arc of 5 * pi, about 15.7.
    ExpectLengths({1300 - 20 + 5 * kPi});
}

TEST_F(Join, TheFirstBarGivesTheSteelAndTheOuterBarsTheirHooks)
{
    const auto first = Bar(Straight());
    const auto last = Bar(Straight(800, 2000));
    SetSteel(first);
    first.data.Set(Steel::kDiameterName, L"12");
    first.data.Set(Laying::kPosition, 4);
    // Old hooks on the target must be overwritten even when neither outer bar has one.
    SetHooks(target, 1, 1, 1, 1);

    ASSERT_EQ(algo->JoinBars(target, {first, last}), HwISvAlgo::kSuccess);
    ExpectSteel(target);
    EXPECT_EQ(target.data.Get(Steel::kDiameterName), L"12");
    EXPECT_EQ(target.data.Get(Laying::kPosition), 4);
    EXPECT_EQ(target.data.Get(Laying::kLengthMode, -1), 0);
    EXPECT_THAT(HooksOf(target), ElementsAre(0, 0, 0, 0));

    SetHooks(first, 100, 1.5, 0, 0);
    SetHooks(last, 0, 0, 150, -2);
    ASSERT_EQ(algo->JoinBars(target, {first, last}), HwISvAlgo::kSuccess);
    EXPECT_THAT(HooksOf(target), ElementsAre(100, 1.5, 150, -2));
    // The hooks count towards their bars: 1000 + 100 and 1200 + 150.
    ExpectLengths({1100, 200, 1350});
}

} // namespace
