/*
 * Checks the exchange between a bar's stored parameters and a ZelrBarDescription, in both
 * directions. SetBarDescription writes a description to the bar and GetBarDescription reads one
 * back. Free bars bring their geometry in the real bar, bound ones name a shape and its codes. The
 * descriptions built here point to the fixture's one real bar, so each new geometry replaces the
 * one before, also for descriptions made earlier.
 */
#include "AlgoTest.h"

namespace {

class Description : public AlgoTest
{
protected:
    // The real bar is an output here: reading fills it with the bar's geometry. The returned copy
    // still points to it, which is valid as long as the fixture lives.
    ZelrBarDescription Describe(HwIData* data)
    {
        ZelrBarDescription description;
        description.RealBar = &realBar;
        EXPECT_EQ(algo->GetBarDescription(description, data), HwISvAlgo::kSuccess);
        return description;
    }

    ZelrBarDescription FreeAngle()
    {
        realBar = ZelrRealBar(Angle(), false, false);
        ZelrBarDescription description;
        description.RealBar = &realBar;
        return description;
    }

    // The codes differ from the legs of shape L, 600 and 250 against 1000 and 300, so a result
    // shows which of them was used.
    ZelrBarDescription BoundAngle()
    {
        ZelrShapeService::Find()->AddShape(L"L", Add(ZELR_OBJ_BAR, Angle()).id);
        ZelrBarDescription description;
        description.BoundToShape = true;
        description.ShapeText = L"L";
        description.ShapeCodes = {{L"A", 600.0}, {L"B", 250.0}};
        description.RealBar = &realBar;
        return description;
    }

    // The four lists have to be equally long. Two of them get constant values that serve the
    // comparison after reading back.
    static void SetCovers(ZelrBarDescription& description, std::vector<double> covers,
                          std::vector<long> apply)
    {
        description.SegmentMode = 2;
        description.SegmentValues614.assign(covers.size(), 7.0);
        description.SegmentCodes613.assign(covers.size(), 9);
        description.SegmentValues615 = std::move(covers);
        description.SegmentCodes612 = std::move(apply);
    }

    ZelrRealBar realBar;
    const Placed<> bar = Loose(ZELR_OBJ_BAR);
};

TEST_F(Description, EachValueGoesToItsParameterAndComesBack)
{
    ZelrBarDescription written = FreeAngle();
    written.Value805 = 12;
    written.Value918 = 13.5;
    written.Text806 = L"B500";
    written.Value803 = 2;
    written.Value808 = 3;
    written.Value889 = 4;
    written.Value900 = 5;
    written.Hook1 = written.Hook2 = true;
    written.Hook1Value = 100;
    written.Hook2Value = 150;
    written.Hook1Angle = 1.5;
    written.Hook2Angle = -2;
    SetCovers(written, {30, 20}, {1, 0});
    ZelrRnfLibService::Find()->SetDiameterName(L"B500", 12, L"H12");
    ZelrShapeService::Find()->SetText(L"standard");
    REINF_JOBSET().text = L"job";
    // Begins as a bound bar, so that the unbound description has something to undo.
    bar.data.Set(kBoundShape, Add(ZELR_OBJ_BAR).id);

    ASSERT_EQ(algo->SetBarDescription(bar, written, false), HwISvAlgo::kSuccess);
    // Fields are addressed here by their numbers, not by the named constants, which pins down
    // where each value is stored.
    EXPECT_EQ(bar.data.Get(TextField{200, 805}), L"H12");
    EXPECT_EQ(bar.data.Get(LongField{201, 900}), 5);
    EXPECT_EQ(bar.data.Get(DoubleField{202, 819}), -2);
    EXPECT_EQ(bar.data.Get(DoubleField{202, 820}), 100);
    // The legs of 1000 and 300 plus the hooks of 100 and 150.
    EXPECT_EQ(bar.data.Get(DoubleField{200, 804}), 1550);
    EXPECT_THAT(WorldPoints(bar), ArePoints(Angle().Points()));

    // Emptied first, so that the polygon compared below must come from the reading.
    realBar = ZelrRealBar();
    const ZelrBarDescription read = Describe(bar);
    // `std::tie` holds references, so the parameter must be a reference too; a copy would be gone
    // before the comparison.
    const auto valuesOf = [](const ZelrBarDescription& d) {
        return std::tie(d.Value805, d.Value918, d.Text806, d.Value803, d.Value808, d.Value889, d.Hook1,
                        d.Hook2, d.Hook1Value, d.Hook2Value, d.Hook1Angle, d.Hook2Angle, d.BoundToShape,
                        d.SegmentMode, d.SegmentValues615, d.SegmentValues614, d.SegmentCodes612,
                        d.SegmentCodes613);
    };
    EXPECT_EQ(valuesOf(read), valuesOf(written));
    // Written to the bar as 5 above, but not read back.
    EXPECT_EQ(read.Value900, 0);
    EXPECT_EQ(read.ServiceText, L"standard");
    EXPECT_EQ(read.JobText, L"job");
    EXPECT_EQ(read.Direction, KvGeVector3d::kXAxis);
    EXPECT_THAT(WorldPoints(&realBar), ArePoints(Angle().Points()));
}

// With one of the four hook values set and the others missing, the 99 is dropped and the whole set
// comes from the list, not a mixture.
TEST_F(Description, IncompleteHooksAreAllTakenFromTheHookList)
{
    bar.data.Set(Hooks::kStartLength, 99.0);
    bar->Attributes().AddLists({HookList::kAttribute});
    bar.data.SetList(HookList::kLength, {10.0, 20.0});
    bar.data.SetList(HookList::kAngle, {1.0, 2.0});

    const ZelrBarDescription read = Describe(bar);
    EXPECT_THAT((std::vector{read.Hook1Value, read.Hook2Value, read.Hook1Angle, read.Hook2Angle}),
                ElementsAre(10, 20, 1, 2));
}

TEST_F(Description, AHookNeedsAnAngleAndALengthAboveTheirTolerances)
{
    ZELR_EPSILON().vector = 0.5;
    ZELR_EPSILON().angle = 0.25;
    const struct
    {
        double length;
        double angle;
        bool isHook;
    } cases[] = {{0.6, 0.3, true}, {0.6, -0.3, true}, {0.6, 0.25, false}, {0.5, 0.3, false}};
    for (const auto& c : cases) {
        SetHooks(bar, c.length, c.angle, 0, 0);
        EXPECT_EQ(Describe(bar).Hook1, c.isHook) << c.length << ' ' << c.angle;
        EXPECT_FALSE(Describe(bar).Hook2);
    }
}

TEST_F(Description, ReadingNeedsBothRealBarsAndTheShapeService)
{
    SetSteel(bar);
    ZelrBarDescription withoutRealBar;
    EXPECT_EQ(algo->GetBarDescription(withoutRealBar, bar), HwISvAlgo::kFailure);
    // Without a real bar to fill, the call fails after the steel has been read, so a failed
    // description may be partly filled.
    EXPECT_EQ(withoutRealBar.Value805, 12);

    ZelrBarDescription description = FreeAngle();
    bar->Attributes().Remove(kRealBar.attribute);
    EXPECT_EQ(algo->GetBarDescription(description, bar), HwISvAlgo::kFailure);

    // Without the service both directions stop before the first value: the description keeps its 0
    // and the bar its steel.
    StopService(ZelrShapeService::kNumber);
    description = FreeAngle();
    EXPECT_EQ(algo->GetBarDescription(description, bar), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kFailure);
    EXPECT_EQ(description.Value805, 0);
    ExpectSteel(bar);
}

// The first cover counts even when its flag is 0, the others just when theirs is set. So 30, 10,
// 20 give 30 without flags, and 20 when the third applies. An empty list gives 0.
TEST_F(Description, TheCoverIsTheSmallestOfTheFirstAndThoseThatApply)
{
    const struct
    {
        std::vector<double> covers;
        std::vector<long> apply;
        double smallest;
    } cases[] = {
        {{30, 10, 20}, {0, 0, 0}, 30}, {{30, 10, 20}, {0, 0, 1}, 20}, {{5, 10}, {0, 1}, 5}, {{}, {}, 0}};
    for (const auto& c : cases) {
        ZelrBarDescription description = FreeAngle();
        SetCovers(description, c.covers, c.apply);
        ASSERT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kSuccess);
        EXPECT_EQ(bar.data.Get(Laying::kCover), c.smallest);
    }
}

TEST_F(Description, WhatCannotBeWrittenWritesNothing)
{
    SetSteel(bar);
    ZelrBarDescription description = FreeAngle();
    // Two covers against one flag. The description's diameter is 0, so a partial write would show
    // in the bar's steel.
    SetCovers(description, {30, 20}, {1});
    EXPECT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kFailure);

    SetCovers(description, {30, 20}, {1, 1});
    bar->Attributes().Remove(kShapeData.attribute);
    EXPECT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kFailure);
    EXPECT_EQ(algo->SetBarDescription(bar, ZelrBarDescription(), true), HwISvAlgo::kFailure);
    ExpectSteel(bar);

    EXPECT_EQ(algo->SetBarDescription(Loose(ZELR_OBJ_TABLET), FreeAngle(), false), HwISvAlgo::kFailure);
}

// Writing also fills the caller's real bar, with the shape at the lengths of the codes. That
// geometry stays at the origin; the placement is kept apart and comes back through the
// description.
TEST_F(Description, ABoundBarTakesItsShapeAndHandsItsGeometryBack)
{
    ZelrBarDescription written = BoundAngle();
    written.Placement = KvGeMatrix3d::translation({1, 2, 3});
    SetCovers(written, {30, 20}, {1, 1});
    ASSERT_EQ(algo->SetBarDescription(bar, written, true), HwISvAlgo::kSuccess);
    EXPECT_THAT(WorldPoints(&realBar), ArePoints({{0, 0, 0}, {600, 0, 0}, {600, 250, 0}}));

    const ZelrBarDescription read = Describe(bar);
    EXPECT_TRUE(read.BoundToShape);
    EXPECT_EQ(read.ShapeText, L"L");
    EXPECT_EQ(read.ShapeCodes, written.ShapeCodes);
    EXPECT_EQ(read.Placement, written.Placement);
    EXPECT_EQ(read.SegmentValues615, written.SegmentValues615);
}

TEST_F(Description, ThePlacementCanStandAtTheNearerEndOfTheFirstSegment)
{
    ZelrBarDescription description = BoundAngle();
    description.Placement = KvGeMatrix3d::translation({900, 40, 0});
    SetCovers(description, {0, 0}, {0, 0});
    ASSERT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kSuccess);

    ZelrBarDescription read;
    read.AtFirstSegmentEnd = true;
    ASSERT_EQ(algo->GetBarDescription(read, bar), HwISvAlgo::kSuccess);
    // The placement at (900, 40) is about 108 from the end of the first segment and about 901 from
    // its start, so reading with the flag answers the end, (1000, 0).
    EXPECT_EQ(read.Placement, KvGeMatrix3d::translation({1000, 0, 0}));

    description.AtFirstSegmentEnd = true;
    ASSERT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kSuccess);
    // Writing with the flag moves the bar until that end lies on the placement: (1000, 0) goes to
    // (900, 40), a shift of (-100, 40) for each point.
    EXPECT_THAT(WorldPoints(bar), ArePoints({{-100, 40, 0}, {900, 40, 0}, {900, 340, 0}}));
    EXPECT_EQ(bar.data.Get(ShapeUpdate::kPlacementChanged), 1);
}

// The quarter turn about X takes the bar's Y axis to the world's Z. The world direction (0, 0, 5)
// is therefore stored as (0, 1, 0), with unit length. With false as the last argument the stored
// direction stays as it was.
TEST_F(Description, TheDirectionIsStoredInTheBarsFrame)
{
    bar->TransformBy(KvGeMatrix3d::rotation(KvGe::kHalfPi, KvGeVector3d::kXAxis));
    ZelrBarDescription description = FreeAngle();
    description.Direction = {0, 0, 5};
    ASSERT_EQ(algo->SetBarDescription(bar, description, false), HwISvAlgo::kSuccess);
    EXPECT_EQ(bar.data.Get(kBarDirection), KvGeVector3d());
    ASSERT_EQ(algo->SetBarDescription(bar, description, true), HwISvAlgo::kSuccess);
    EXPECT_EQ(bar.data.Get(kBarDirection), KvGeVector3d(0, 1, 0));

    EXPECT_EQ(algo->UpdateBarDirection(bar, {0, 0, -1}), HwISvAlgo::kSuccess);
    EXPECT_EQ(bar.data.Get(kBarDirection), KvGeVector3d(0, -1, 0));
}

// Without hooks the call succeeds but leaves the stored direction alone. With an end hook, the
// part of (3, 4, 0) along the bar is dropped, and the remaining (0, 4, 0) becomes the unit Y axis.
TEST_F(Description, AStraightBarHasADirectionOnlyThroughItsHooks)
{
    const auto straight = Loose(ZELR_OBJ_BAR, Straight());
    straight.data.Set(kBarDirection, KvGeVector3d::kZAxis);
    EXPECT_EQ(algo->UpdateBarDirection(straight, {3, 4, 0}), HwISvAlgo::kSuccess);
    EXPECT_EQ(straight.data.Get(kBarDirection), KvGeVector3d::kZAxis);

    SetHooks(straight, 0, 0, 100, 1);
    EXPECT_EQ(algo->UpdateBarDirection(straight, {3, 4, 0}), HwISvAlgo::kSuccess);
    EXPECT_EQ(straight.data.Get(kBarDirection), KvGeVector3d::kYAxis);
}

} // namespace
