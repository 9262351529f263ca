/*
 * Checks how the service creates or updates bars and shapes from a source bar. The source carries
 * steel values, an end hook and a length, which the tests look for in the result. Open holds one
 * created object at a time for reading, and it stays open until the next Open or TearDown, so
 * pointers to it must not be kept longer.
 */
#include "AlgoTest.h"

namespace {

class Creation : public AlgoTest
{
protected:
    Creation()
    {
        SetSteel(source);
        SetHooks(source, 0, 0, 150, -2);
        // The legs of 1000 and 300 plus the end hook of 150.
        source.data.Set(Steel::kLength, 1450.0);
    }

    /// Closes the object that it opened before.
    ZelrObject* Open(KvDbObjectId id)
    {
        m_reader.SetObjectId(id);
        return m_reader.Open(KvDb::kForRead);
    }

    void TearDown() override
    {
        // The reader is a member and would otherwise outlive the base's TearDown with an object
        // still open.
        m_reader.CloseAll();
        AlgoTest::TearDown();
    }

    const Placed<> source = Loose(ZELR_OBJ_BAR, Angle());

private:
    HwTElementItemManipulator<ZelrObject> m_reader;
};

TEST_F(Creation, ANewBarHasTheSteelTheHooksAndTheLengthOfItsSource)
{
    // The name isn't among the source's values; it is looked up by grade and diameter.
    ZelrRnfLibService::Find()->SetDiameterName(L"B500", 12, L"H12");
    ZelrObject* object = Open(algo->CreateOrUpdateBar(source, {}));
    ASSERT_NE(ZelrRePointShape::cast(object), nullptr);

    const ZelrHwIData bar = object;
    ExpectSteel(bar);
    EXPECT_EQ(bar.Get(Steel::kDiameterName), L"H12");
    EXPECT_EQ(bar.Get(Steel::kLength), 1450);
    // The source has no start hook, so the given default comes back.
    EXPECT_EQ(bar.Get(HookList::kLength[0], -1.0), -1);
    EXPECT_EQ(bar.Get(HookList::kLength[1]), 150);
    EXPECT_EQ(bar.Get(HookList::kAngle[1]), -2);
}

TEST_F(Creation, AStartHookGoesToTheStartOfABarAndOfAShape)
{
    SetHooks(source, 120, 1.5, 0, 0);
    const ZelrHwIData bar = Open(algo->CreateOrUpdateBar(source, {}));
    EXPECT_EQ(bar.Get(HookList::kLength[0]), 120);
    EXPECT_EQ(bar.Get(HookList::kAngle[0]), 1.5);

    const auto shape = Add(ZELR_OBJ_BAR);
    algo->CreateOrUpdateShape(source, shape.id, false);
    EXPECT_THAT(HooksOf(shape), ElementsAre(120, 1.5, 0, 0));
}

// The length is the first code, 700, not the source's own 1450 nor the sum of both codes. The
// existing object is filled in place and keeps its id.
TEST_F(Creation, ABoundSourceGivesTheLengthOfItsFirstShapeCode)
{
    source.data.Set(kBoundShape, Add(ZELR_OBJ_BAR).id);
    source.data.SetList(ShapeCodes::kLength, {700.0, 50.0});
    const auto existing = Add(ZELR_OBJ_POINTSHAPE);

    EXPECT_EQ(algo->CreateOrUpdateBar(source, existing.id), existing.id);
    EXPECT_EQ(existing.data.Get(Steel::kLength), 700);
}

TEST_F(Creation, AnObjectThatDoesNotOpenForWriteIsReplacedByANewOne)
{
    const auto busy = Add(ZELR_OBJ_POINTSHAPE);
    // Being open for reading blocks the opening for write. The busy object keeps its diameter of
    // 0.
    Open(busy.id);
    const KvDbObjectId created = algo->CreateOrUpdateBar(source, busy.id);
    EXPECT_TRUE(created.isValid());
    EXPECT_NE(created, busy.id);
    EXPECT_EQ(busy.data.Get(Steel::kDiameter), 0);
}

// The shape begins with an angled polygon, a cover and a state, and loses all three. Its one
// segment is as long as the source's stored length, 1450, while steel and hooks are taken over.
TEST_F(Creation, AShapeIsStraightWhateverItsSource)
{
    const auto shape = Add(ZELR_OBJ_BAR, Angle());
    {
        const Writing writing(shape);
        writing.data.Set(Polygon::kCover[0], 30.0);
        writing.data.Set(kShapeState, 1);
    }

    EXPECT_EQ(algo->CreateOrUpdateShape(source, shape.id, false), shape.id);
    EXPECT_THAT(WorldPoints(shape), ArePoints({{0, 0, 0}, {1450, 0, 0}}));
    EXPECT_THAT(shape.data.GetList(Polygon::kCover), ElementsAre(0, 0));
    EXPECT_THAT(HooksOf(shape), ElementsAre(0, 0, 150, -2));
    EXPECT_EQ(shape.data.Get(kShapeState), 0);
    EXPECT_FALSE(algo->IsBoundToShape(shape));
    ExpectSteel(shape);
}

TEST_F(Creation, ARegisteredShapeHasItsLengthAsItsOneCode)
{
    ZelrObject* object = Open(algo->CreateOrUpdateShape(source, {}, true));
    ASSERT_NE(ZelrReShape::cast(object), nullptr);

    const ZelrHwIData shape = object;
    EXPECT_TRUE(algo->IsBoundToShape(object));
    EXPECT_THAT(shape.GetList(ShapeCodes::kLength), ElementsAre(1450));
    EXPECT_EQ(shape.Get(ShapeUpdate::kCodesChanged), 1);
}

// The refusal comes after the steel has been filled in, so a false result doesn't mean an
// untouched target.
TEST_F(Creation, AShapeWithTwoCodesIsRefusedAndNotAdded)
{
    ASSERT_TRUE(ZelrShapeService::Find()->Register(source, 1));
    const auto shape = Loose(ZELR_OBJ_BAR);
    EXPECT_FALSE(algo->FillShapeFromDescription(source, shape, true));
    EXPECT_THAT(shape.data.GetList(ShapeCodes::kLength), ElementsAre(0, 0));
    ExpectSteel(shape);

    const KvDbObjectId before = Add(ZELR_OBJ_BAR).id;
    EXPECT_TRUE(algo->CreateOrUpdateShape(source, {}, true).isNull());
    // Handles are given out one after the other, so consecutive values show that the refused shape
    // never took one.
    EXPECT_EQ(Add(ZELR_OBJ_BAR).id.handle().value(), before.handle().value() + 1);
}

TEST_F(Creation, WithoutTheShapeServiceOrTheTargetsSteelNothingIsFilled)
{
    // A tablet lacks the steel parameters, which is enough to refuse it.
    EXPECT_FALSE(algo->FillShapeFromDescription(source, Loose(ZELR_OBJ_TABLET), false));

    StopService(ZelrShapeService::kNumber);
    const auto target = Loose(ZELR_OBJ_BAR, Angle());
    SetSteel(target);
    EXPECT_FALSE(algo->FillBarFromDescription(source, target));
    EXPECT_FALSE(algo->FillShapeFromDescription(source, target, false));
    EXPECT_TRUE(algo->CreateOrUpdateBar(source, {}).isNull());
    ExpectSteel(target);
    EXPECT_THAT(WorldPoints(target), ArePoints(Angle().Points()));
}

} // namespace
