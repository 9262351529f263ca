#include "support/Reinforcement.h"

namespace {

using HwManipulators = ReinforcementTest;
using EntityManipulator = HwTObjectEntityManipulator<ZelrReShape, ZelrEnReinforcement>;

TEST_F(HwManipulators, ATypedOpenHoldsOnlyTheLatestObjectOfItsClass)
{
    const auto shape = Add(ZELR_OBJ_BAR);
    HwTElementItemManipulator<ZelrReShape> manipulator;
    manipulator.SetObjectId(shape.id);
    EXPECT_EQ(manipulator.Open(KvDb::kForRead), shape.object);
    EXPECT_EQ(manipulator.Open(KvDb::kForWrite), shape.object);

    manipulator.SetObjectId(Add(ZELR_OBJ_BARPULL).id);
    EXPECT_EQ(manipulator.Open(KvDb::kForRead), nullptr);
    EXPECT_EQ(host.Drawing().numOpenObjects(), 0);

    StopService(HwISvDb::kNumber);
    manipulator.SetObjectId(shape.id);
    EXPECT_EQ(manipulator.Open(KvDb::kForRead), nullptr);
}

TEST_F(HwManipulators, AnEntityIsChangedOnlyWhileHeldForWrite)
{
    const auto shape = Add(ZELR_OBJ_BAR);
    const auto entity = AddEntity(shape.id);
    EntityManipulator manipulator;
    manipulator.Attach(entity.id);

    manipulator.Open(KvDb::kForRead);
    EXPECT_FALSE(manipulator.RecordGraphicsModified());
    EXPECT_FALSE(manipulator.EraseEntity());
    EXPECT_FALSE(entity->isGraphicsModified());

    manipulator.Open(KvDb::kForWrite);
    EXPECT_EQ(manipulator.GetEntity(), entity.object);
    EXPECT_EQ(manipulator.GetData(), shape.data.GetData());
    EXPECT_TRUE(shape->isWriteEnabled());
    EXPECT_TRUE(manipulator.RecordGraphicsModified());
    EXPECT_TRUE(entity->isGraphicsModified());
    EXPECT_TRUE(manipulator.EraseEntity());
    EXPECT_TRUE(entity.id.isErased());

    manipulator.CloseAll();
    EXPECT_FALSE(manipulator.EraseEntity());
}

TEST_F(HwManipulators, AWrongObjectLeavesTheEntityHeldAndAWrongEntityNothing)
{
    EntityManipulator manipulator;
    const auto entity = AddEntity(Add(ZELR_OBJ_BARPULL).id);
    manipulator.SetObjectId(entity.id);
    manipulator.Open(KvDb::kForRead);
    EXPECT_EQ(manipulator.GetEntity(), entity.object);
    EXPECT_EQ(manipulator.GetData(), nullptr);
    EXPECT_EQ(host.Drawing().numOpenObjects(), 1);

    manipulator.SetObjectId(AddEntity<ZelrEntity>(Add(ZELR_OBJ_BAR).id).id);
    manipulator.Open(KvDb::kForRead);
    EXPECT_EQ(host.Drawing().numOpenObjects(), 0);
}

TEST_F(HwManipulators, TheEntityWorksOnTheHeldObjectUntilThatIsClosed)
{
    const auto shape = Add(ZELR_OBJ_BAR);
    const auto entity = AddEntity(shape.id);
    HwObjectClient& client = entity->GetObjectClient();
    {
        EntityManipulator manipulator;
        manipulator.SetObjectId(entity.id);
        manipulator.Open(KvDb::kForWrite);
        EXPECT_EQ(HwScopedObject(client.GetAccessor()).Open(KvDb::kForWrite), shape.object);
    }

    HwScopedObject reopened(client.GetAccessor());
    reopened.Open(KvDb::kForRead);
    EXPECT_EQ(reopened.Open(KvDb::kForWrite), shape.object);
    EXPECT_TRUE(shape->isWriteEnabled());
}

} // namespace
