/*
 * Tests the two collectors of the database service, which gather work and do it later in one go.
 * One takes object ids and erases them on Purge; the other takes actions, runs them in order on
 * RunActions and then deletes them. Both empty themselves when they run, so a second call right
 * after finds nothing to do. The tests concentrate on what interrupts this: objects that cannot be
 * opened, a missing service, nested calls and exceptions.
 */
#include "DbCoreFixture.h"
#include "ZelxISvActionState.h"

#include <functional>

namespace {

class GarbageCollectorTest : public DbCoreFixture
{
protected:
    ZelxIGarbageCollector& m_garbage = *Service().GetGarbageCollector();
};

TEST_F(GarbageCollectorTest, ErasesAnIdCollectedTwiceOnce)
{
    AccessSpy spy;
    // The spy's object is null, so it declines each request and merely records it. One write and
    // one close therefore show that the id was opened a single time.
    Db().RegisterAccess(&spy);
    const KvDbObjectId id = Add();
    m_garbage.Collect(id);
    m_garbage.Collect(id);
    EXPECT_FALSE(id.isErased());

    EXPECT_EQ(m_garbage.Purge(), Kvad::eOk);
    EXPECT_EQ(m_garbage.Purge(), Kvad::eOk);

    EXPECT_TRUE(id.isErased());
    EXPECT_EQ(spy.calls, (Calls{"write", "close"}));
}

TEST_F(GarbageCollectorTest, DropsIdsThatItCannotOpen)
{
    // An object open for reading cannot be opened for writing, so Purge has to pass over it.
    KvDbObject* locked = Db().Open(Add(), KvDb::kForRead);
    const KvDbObjectId erased = AddErased();
    const KvDbObjectId live = Add();
    for (const KvDbObjectId id : {KvDbObjectId(), locked->objectId(), erased, live})
        m_garbage.Collect(id);

    EXPECT_EQ(m_garbage.Purge(), Kvad::eOk);
    Db().Close(locked);
    // The object could be opened by now, but its id was dropped by the first purge, so it stays.
    m_garbage.Purge();

    EXPECT_TRUE(live.isErased());
    EXPECT_FALSE(locked->isErased());
}

TEST_F(GarbageCollectorTest, JoinsAnEnclosingTransaction)
{
    const KvDbObjectId id = Add();
    m_garbage.Collect(id);
    // The erasure belongs to the transaction already running, so aborting that one brings the
    // object back.
    Db().StartTransaction();

    EXPECT_EQ(m_garbage.Purge(), Kvad::eOk);
    EXPECT_TRUE(id.isErased());
    Db().AbortTransaction();
    EXPECT_FALSE(id.isErased());
}

TEST_F(GarbageCollectorTest, KeepsItsIdsWhileTheServiceIsGone)
{
    const KvDbObjectId id = Add();
    m_garbage.Collect(id);

    KvRxObject* service = kvrxServiceDictionary()->remove(L"ZELX_SRV_DBCORE");
    // A purge that cannot reach the service must keep its ids. Otherwise the object would survive
    // the later purge too.
    EXPECT_EQ(m_garbage.Purge(), Kvad::eNotApplicable);
    EXPECT_FALSE(id.isErased());
    kvrxServiceDictionary()->atPut(L"ZELX_SRV_DBCORE", service);

    m_garbage.Purge();
    EXPECT_TRUE(id.isErased());
}

/// Notes when it runs and when it is deleted.
class NotedAction : public ZelxIAction
{
public:
    NotedAction(
        Calls& calls, std::string name, std::function<void()> work = [] {})
        : m_calls(calls), m_name(std::move(name)), m_work(std::move(work))
    {}

    ~NotedAction() override { m_calls.push_back("delete " + m_name); }

    void Execute() override
    {
        m_calls.push_back("run " + m_name);
        m_work();
    }

private:
    Calls& m_calls;
    std::string m_name;
    std::function<void()> m_work;
};

class ActionCollectorTest : public DbCoreFixture
{
protected:
    void AddAction(
        const char* name, std::function<void()> work = [] {})
    {
        // The collector takes ownership: it deletes the action, which then notes "delete" in
        // m_calls.
        m_actions.AddAction(new NotedAction(m_calls, name, std::move(work)));
    }

    // Returns a reference to the flag itself, so tests can both preset and watch it.
    static int& FamilyFlag()
    {
        return *FindService<ZelxISvActionState>(ZelxISvActionState::kName)->GetRunningFlag();
    }

    ZelxIActionCollector& m_actions = *Service().GetActionCollector();
    Calls m_calls;
};

TEST_F(ActionCollectorTest, RunsAllInOrderThenDeletesThemAlsoWithoutTheFlagService)
{
    UnregisterService(ZelxISvActionState::kName);
    AddAction("first");
    // A null action is ignored and does not disturb the order of the others.
    m_actions.AddAction(nullptr);
    AddAction("second");

    m_actions.RunActions();
    m_actions.RunActions();

    EXPECT_EQ(m_calls, (Calls{"run first", "run second", "delete first", "delete second"}));
}

TEST_F(ActionCollectorTest, RaisesTheFamilyFlagForTheRun)
{
    // The run sets the flag to 1 and afterwards restores the earlier value instead of clearing it,
    // so a flag that was already raised stays raised.
    for (const int earlier : {0, 1}) {
        int seen = 0;
        FamilyFlag() = earlier;
        AddAction("peek", [&] { seen = FamilyFlag(); });
        m_actions.RunActions();
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(FamilyFlag(), earlier);
    }
}

TEST_F(ActionCollectorTest, IgnoresRunsAndAdditionsFromWithinARun)
{
    // Lives on the stack, so the collector must not take it: deleting it would be undefined
    // behaviour. Its own destructor runs after the calls have been compared.
    NotedAction late(m_calls, "late");
    AddAction("first", [&] {
        m_actions.RunActions();
        m_actions.AddAction(&late);
    });

    m_actions.RunActions();
    m_actions.RunActions();

    EXPECT_EQ(m_calls, (Calls{"run first", "delete first"}));
}

TEST_F(ActionCollectorTest, IsReadyAgainAfterAnActionThrows)
{
    AddAction("failing", [] { throw std::runtime_error("failed"); });
    AddAction("skipped");
    // The exception reaches the caller, yet the flag is lowered and the remaining actions are
    // deleted without being run.
    EXPECT_THROW(m_actions.RunActions(), std::runtime_error);
    EXPECT_EQ(FamilyFlag(), 0);

    AddAction("next");
    m_actions.RunActions();

    EXPECT_EQ(m_calls, (Calls{"run failing", "delete failing", "delete skipped", "run next", "delete next"}));
}

} // namespace
