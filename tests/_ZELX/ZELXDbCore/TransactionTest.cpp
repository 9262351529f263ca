/*
 * Checks how the database service nests transactions on top of the host's: the outermost start and
 * end are passed on, inner ones only change a depth, and an abort drops all levels at once. Some
 * tests run against the host's own transactions, others against a spy that takes the place of the
 * transaction service. The interface once looked up is kept, so the spy has to be installed before
 * the first transaction call or be followed by a reset.
 */
#include "DbCoreFixture.h"
#include "ZeltISvQpx.h"
#include "ZeltService.h"
#include "support/SharedLibrary.h"

namespace {

/// A transaction service that notes its calls and can be made to refuse them.
struct QpxSpy final : ZeltService<ZeltISvQpx>, ZeltITransactions
{
    ZeltITransactions* GetTransactions() override { return this; }

    // With no active transaction reported, closing an object falls through to the direct accessor.
    KvDbTransaction* ActiveTransaction() override { return nullptr; }
    KvDbTransaction* StartTransaction() override
    {
        // The call is noted even when it is refused; a refusal shows as a null transaction.
        return Note("start") == Kvad::eOk ? &transaction : nullptr;
    }
    Kvad::ErrorStatus EndTransaction() override { return Note("end"); }
    Kvad::ErrorStatus AbortTransaction() override { return Note("abort"); }
    // The address of the list is a value that only this spy can return, so a forwarded query can
    // be recognised by it.
    void* Query() override { return &calls; }

    /// Fails, but leaves the object open.
    Kvad::ErrorStatus GetObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode, bool) override
    {
        // The noted status is ignored here, so this call fails even while the spy accepts
        // everything else.
        Note("get");
        kvdbOpenKvDbObject(object, id, mode);
        return Kvad::eInvalidInput;
    }

    Kvad::ErrorStatus Note(const char* call)
    {
        calls.emplace_back(call);
        return status;
    }

    Kvad::ErrorStatus status = Kvad::eOk;
    KvDbTransaction transaction;
    Calls calls;
};

class TransactionTest : public DbCoreFixture
{
protected:
    /// Puts the spy in the place of the transaction service.
    QpxSpy& InstallSpy()
    {
        UnregisterService(ZeltISvQpx::kName);
        auto spy = std::make_unique<QpxSpy>();
        // The reference is taken before the pointer is moved away, and it is good only while the
        // service stays registered.
        QpxSpy& installed = *spy;
        RegisterService(ZeltISvQpx::kName, std::move(spy));
        return installed;
    }

    /// Calls the module's export without linking it, which would keep it from being unloaded.
    static void ResetTransService()
    {
        void* module = SharedLibrary::FindLoaded("ZELXDbCore.nmx");
        // A failed ASSERT leaves just this function, not the test that called it.
        ASSERT_NE(module, nullptr);
        void* function = SharedLibrary::Function(module, "ResetTransService");
        ASSERT_NE(function, nullptr);
        reinterpret_cast<void (*)()>(function)();
    }
};

TEST_F(TransactionTest, OnlyTheOutermostLevelReachesTheHost)
{
    const QpxSpy& spy = InstallSpy();

    EXPECT_TRUE(Db().StartTransaction());
    // False here means that no outermost transaction was started; the level is counted all the
    // same and needs its own end.
    EXPECT_FALSE(Db().StartTransaction());
    EXPECT_EQ(Db().EndTransaction(), Kvad::eOk);
    EXPECT_EQ(spy.calls, (Calls{"start"}));
    EXPECT_EQ(Db().EndTransaction(), Kvad::eOk);
    EXPECT_EQ(spy.calls, (Calls{"start", "end"}));
    EXPECT_EQ(Db().ForwardQuery(), &spy.calls);
}

TEST_F(TransactionTest, WhatTheHostRefusesLeavesTheDepth)
{
    QpxSpy& spy = InstallSpy();
    spy.status = Kvad::eNotApplicable;
    EXPECT_FALSE(Db().StartTransaction());
    spy.status = Kvad::eOk;
    // True again, because the refused start left the depth at 0.
    EXPECT_TRUE(Db().StartTransaction());

    spy.status = Kvad::eNotApplicable;
    EXPECT_EQ(Db().EndTransaction(), Kvad::eNotApplicable);
    EXPECT_EQ(Db().AbortTransaction(), Kvad::eNotApplicable);
    // The refused end and abort left the depth at 1, so this start is an inner one and adds no
    // fifth call to the list below.
    Db().StartTransaction();

    EXPECT_EQ(spy.calls, (Calls{"start", "start", "end", "abort"}));
}

TEST_F(TransactionTest, AnAbortUndoesEveryLevel)
{
    const KvDbObjectId id = Add();
    for (int level = 0; level < 3; ++level)
        Db().StartTransaction();
    KvDbObject* object = Db().Open(id, KvDb::kForWrite);
    EXPECT_EQ(object->erase(), Kvad::eOk);
    EXPECT_TRUE(Db().Close(object));

    EXPECT_EQ(Db().AbortTransaction(), Kvad::eOk);

    EXPECT_FALSE(id.isErased());
    // Three levels were open and one abort was called; a true result shows that the depth is back
    // at 0 and not at 2.
    EXPECT_TRUE(Db().StartTransaction());
    Db().EndTransaction();
}

TEST_F(TransactionTest, ClosingADirectOpenInsideATransactionEndsThatOpen)
{
    const KvDbObjectId id = Add();
    KvDbObject* direct = Db().Open(id, KvDb::kForRead);
    Db().StartTransaction();
    ASSERT_EQ(Db().Open(id, KvDb::kForRead), direct) << "and held by the transaction";

    EXPECT_TRUE(Db().Close(direct));
    EXPECT_EQ(Db().EndTransaction(), Kvad::eOk);

    // Opening for write is exclusive, so it works only if neither the direct open nor the one held
    // by the transaction is left.
    KvDbObject* writable = Db().Open(id, KvDb::kForWrite);
    ASSERT_NE(writable, nullptr);
    EXPECT_TRUE(Db().Close(writable));
}

TEST_F(TransactionTest, AfterEndingAForeignTransactionTheNextStillOpensAndNests)
{
    EXPECT_EQ(Db().EndTransaction(), Kvad::eNoTransaction);
    // Started at the host directly, so the service's own depth stays 0 while there is a
    // transaction to end.
    HostTransactions().startTransaction();
    EXPECT_EQ(Db().EndTransaction(), Kvad::eOk);

    // The foreign end must not take the depth below 0, or this start would not count as the
    // outermost.
    EXPECT_TRUE(Db().StartTransaction());
    Db().Close(Db().Open(Add(), KvDb::kForRead));
    EXPECT_EQ(NumOpenObjects(), 1) << "held by the transaction";
    EXPECT_FALSE(Db().StartTransaction());
    Db().EndTransaction();
    Db().EndTransaction();
}

TEST_F(TransactionTest, AFailedOpenInATransactionIsClosedAndTriedDirectly)
{
    const QpxSpy& spy = InstallSpy();
    const KvDbObjectId erased = AddErased();
    Db().StartTransaction();

    EXPECT_EQ(Db().Open(erased, KvDb::kForRead), nullptr);
    // The spy opens the object for write and then reports failure. The direct attempt can succeed
    // only after that first open has been closed, since write access is exclusive. The erased id
    // before it never reached the service, which is why just one "get" is noted.
    KvDbObject* object = Db().Open(Add(), KvDb::kForWrite);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(Db().Close(object));
    EXPECT_FALSE(Db().Close(object)) << "without an active transaction the direct accessor answers";

    EXPECT_EQ(spy.calls, (Calls{"start", "get"}));
}

TEST_F(TransactionTest, WithoutTheServiceNoneStartsUntilAResetFindsOne)
{
    UnregisterService(ZeltISvQpx::kName);
    EXPECT_FALSE(Db().StartTransaction());
    EXPECT_EQ(Db().EndTransaction(), Kvad::eNoTransaction);
    EXPECT_EQ(Db().AbortTransaction(), Kvad::eNoTransaction);
    EXPECT_EQ(Db().ForwardQuery(), nullptr);

    InstallSpy();
    // The service is registered again, but the earlier failed lookup is still remembered.
    EXPECT_FALSE(Db().StartTransaction());
    ResetTransService();
    EXPECT_TRUE(Db().StartTransaction());
}

TEST_F(TransactionTest, AResetWithoutTheServiceKeepsTheInterfaceAndTheDepth)
{
    Db().StartTransaction();
    Db().StartTransaction();
    UnregisterService(ZeltISvQpx::kName);
    ResetTransService();

    Db().EndTransaction();
    // The first end only lowered the depth from 2 to 1, so the host's transaction is still
    // running. Had the reset cleared the depth, it would have been ended already.
    EXPECT_EQ(NumHostTransactions(), 1);
    EXPECT_EQ(Db().EndTransaction(), Kvad::eOk);
}

} // namespace
