/*
 * Checks when a manipulator opens, hands out, erases and closes the object attached to it by id or
 * by pointer. Attach only sets the target; a later open fetches it, and the next open, CloseAll or
 * the manipulator's end closes it again. A spy accessor and the host's count of open objects show
 * what was really opened and closed.
 */
#include "DbCoreFixture.h"
#include "ZeltEntity.h"

namespace {

class ManipulatorTest : public DbCoreFixture
{
protected:
    ZelxTObjectManipulator<ZeltObject> m_manipulator;
};

TEST_F(ManipulatorTest, ClosesEachObjectOnceBeforeTheNextOpenOrWhenItGoes)
{
    AccessSpy spy;
    Db().RegisterAccess(&spy);
    const KvDbObjectId second = Add();
    {
        ZelxTObjectManipulator<ZeltObject> manipulator;
        manipulator.Attach(Add());
        manipulator.Open(KvDb::kForRead);
        // Attaching another id neither closes the first object nor opens the second, so the spy
        // still holds a single read.
        manipulator.Attach(second);
        EXPECT_EQ(spy.calls, (Calls{"read"}));

        ZeltObject* object = nullptr;
        manipulator.OpenObject(object, KvDb::kForWrite);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->objectId(), second);
        EXPECT_EQ(manipulator.GetData(), static_cast<HwIData*>(object));
        EXPECT_EQ(manipulator.GetEntityData(), nullptr);
        EXPECT_FALSE(manipulator.RecordGraphicsModified());
    }
    // The last close comes from the manipulator's destructor, which is why it lives in an inner
    // block.
    EXPECT_EQ(spy.calls, (Calls{"read", "close", "write", "close"}));
}

TEST_F(ManipulatorTest, HoldsNothingOfNoObjectAnErasedOneOrAnotherClass)
{
    for (const KvDbObjectId id : {KvDbObjectId(), AddErased(), Add<ZeltEntity>()}) {
        m_manipulator.Attach(id);
        m_manipulator.Open(KvDb::kForWrite);
        EXPECT_EQ(m_manipulator.GetData(), nullptr);
        EXPECT_FALSE(m_manipulator.Erase());
        // The entity exists but does not fit the manipulator's class, so it must not stay open
        // either.
        EXPECT_EQ(NumOpenObjects(), 0);
    }
}

TEST_F(ManipulatorTest, NeverClosesAnObjectGivenInMemoryAndRemembersItsId)
{
    const KvDbObjectId id = Add();
    ZeltObject* given = nullptr;
    kvdbOpenKvDbObject(given, Add(), KvDb::kForRead);
    m_manipulator.Attach(id);
    m_manipulator.Attach(given);
    EXPECT_FALSE(m_manipulator.IsDatabaseAccess());

    ZeltObject* object = nullptr;
    m_manipulator.OpenObject(object, KvDb::kForWrite);
    EXPECT_EQ(object, given);

    // The id attached first was kept while the pointer took precedence, so no new Attach is
    // needed.
    m_manipulator.UseDatabase();
    EXPECT_TRUE(m_manipulator.IsDatabaseAccess());
    m_manipulator.OpenObject(object, KvDb::kForRead);
    EXPECT_EQ(object->objectId(), id);
    // Succeeds only if the manipulator left the given object open; the test opened it and has to
    // close it.
    EXPECT_EQ(given->close(), Kvad::eOk);

    // The object is closed by the accessor that opened it, not by the current one.
    m_manipulator.Attach(given);
    m_manipulator.CloseAll();
}

TEST_F(ManipulatorTest, ErasesOnlyWhatIsOpenForWrite)
{
    const KvDbObjectId id = Add();
    m_manipulator.Attach(id);

    m_manipulator.Open(KvDb::kForRead);
    EXPECT_FALSE(m_manipulator.Erase());
    EXPECT_FALSE(id.isErased());

    m_manipulator.Open(KvDb::kForWrite);
    EXPECT_TRUE(m_manipulator.Erase());
    EXPECT_TRUE(id.isErased());
    EXPECT_FALSE(m_manipulator.Erase());
    m_manipulator.CloseAll();
}

TEST_F(ManipulatorTest, OpensOnlyWhileTheModuleIsLoaded)
{
    m_manipulator.Attach(Add());
    m_manipulator.Open(KvDb::kForRead);
    m_manipulator.CloseAll();

    m_host.Unload(kModule);
    m_manipulator.Open(KvDb::kForRead);
    EXPECT_EQ(m_manipulator.GetData(), nullptr);

    m_host.Load(kModule);
    // The id attached before the unloading still serves, without a new Attach.
    m_manipulator.Open(KvDb::kForRead);
    EXPECT_NE(m_manipulator.GetData(), nullptr);
    m_manipulator.CloseAll();
}

} // namespace
