/*
 * Checks how the database service finds the accessor that opens or closes an object, and which ids
 * and objects it turns away. Spies take the accessors' place where the order of asking matters;
 * the other tests work on real objects.
 */
#include "DbCoreFixture.h"
#include "ZeltDictionaryObject.h"
#include "ZeltEntity.h"

namespace {

using OpeningTest = DbCoreFixture;

TEST_F(OpeningTest, AccessorsAreAskedByAddressUntilOneAnswers)
{
    KvDbObject objects[2];
    AccessSpy spies[3];
    spies[1].object = &objects[0];
    spies[2].object = &objects[1];
    // Registering as 2, 0, 1 keeps the order of registration apart from the order in memory. The
    // spy at the lowest address has no object and passes, the next one answers with objects[0],
    // and the last is not asked.
    for (const int index : {2, 0, 1})
        EXPECT_TRUE(Db().RegisterAccess(&spies[index]));

    EXPECT_EQ(Db().Open(Add(), KvDb::kForRead), &objects[0]);
    EXPECT_TRUE(Db().Close(&objects[0]));

    EXPECT_EQ(spies[0].calls, (Calls{"read", "close"}));
    EXPECT_EQ(spies[2].calls, Calls{});
}

TEST_F(OpeningTest, AnAccessorIsRegisteredOnce)
{
    AccessSpy spy;
    EXPECT_FALSE(Db().RegisterAccess(nullptr));
    EXPECT_TRUE(Db().RegisterAccess(&spy));
    EXPECT_FALSE(Db().RegisterAccess(&spy));
    EXPECT_TRUE(Db().UnregisterAccess(&spy));
    EXPECT_FALSE(Db().UnregisterAccess(&spy));

    Db().Open({}, KvDb::kForRead);
    EXPECT_EQ(spy.calls, Calls{});
}

TEST_F(OpeningTest, ADirectOpenIsExclusiveAndClosesOnce)
{
    const KvDbObjectId id = Add();
    KvDbObject* object = Db().Open(id, KvDb::kForWrite);
    ASSERT_NE(object, nullptr);

    EXPECT_EQ(Db().Open(id, KvDb::kForRead), nullptr);
    EXPECT_TRUE(Db().Close(object));
    EXPECT_FALSE(Db().Close(object));
}

TEST_F(OpeningTest, RefusesNullInvalidAndErasedIdsWithAndWithoutATransaction)
{
    // The second id comes from a temporary database that ends with this declaration, so it belongs
    // to no living one.
    const KvDbObjectId refused[] = {{}, KvDbDatabase().namedObjectsDictionaryId(), AddErased()};
    const auto expectRefusals = [&] {
        for (const KvDbObjectId id : refused)
            EXPECT_EQ(Db().Open(id, KvDb::kForRead), nullptr);
        EXPECT_FALSE(Db().Close(nullptr));
    };

    expectRefusals();
    // The refusals are repeated because an open inside a transaction takes another path first.
    Db().StartTransaction();
    expectRefusals();
    Db().EndTransaction();
}

TEST_F(OpeningTest, OnlyTheAddOnsOwnClassesHaveData)
{
    ZeltObject object;
    ZeltDictionaryObject dictionary;
    ZeltEntity entity;
    KvDbObject plain;

    // The cast matters: with several bases, the address of the HwIData part can differ from that
    // of the object.
    EXPECT_EQ(Service().GetData(&object), static_cast<HwIData*>(&object));
    EXPECT_EQ(Service().GetData(&dictionary), static_cast<HwIData*>(&dictionary));
    EXPECT_EQ(Service().GetData(&entity), static_cast<HwIData*>(&entity));
    EXPECT_EQ(Service().GetData(&plain), nullptr);
    EXPECT_EQ(Service().GetData(nullptr), nullptr);
}

} // namespace
