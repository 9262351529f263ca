/*
 * Checks how database objects are opened, closed and erased by id, and how transactions hold or
 * undo that work. Objects enter the database closed; a pointer comes from kvdbOpenKvDbObject or
 * from the transaction manager's getObject, and a status tells why a request was refused. A close
 * ends a direct open, while what a transaction holds is released when the transaction ends. The
 * tests share one fixture, whose TearDown demands that nothing is left open or active.
 */
#include "KvDbDatabase.h"
#include "KvDbDictionary.h"
#include "KvDbEntity.h"
#include "KvDbHostApplicationServices.h"

#include <gtest/gtest.h>

namespace {

class KvDbDatabaseTest : public testing::Test
{
protected:
    // Fails any test that leaves an object open or a transaction active, so each Open in a test
    // needs its own close.
    void TearDown() override
    {
        EXPECT_EQ(m_database.numOpenObjects(), 0);
        EXPECT_EQ(m_transactions.numActiveTransactions(), 0);
    }

    KvDbObjectId AddObject() { return m_database.addClosed(std::make_unique<KvDbObject>()); }

    /// Answers the status of opening the object, and closes it again.
    static Kvad::ErrorStatus TryOpen(KvDbObjectId id, KvDb::OpenMode mode, bool openErased = false)
    {
        KvDbObject* object = nullptr;
        const Kvad::ErrorStatus status = kvdbOpenKvDbObject(object, id, mode, openErased);
        EXPECT_EQ(object != nullptr, status == Kvad::eOk);
        if (object)
            object->close();
        return status;
    }

    template <class Object = KvDbObject>
    static Object* Open(KvDbObjectId id, KvDb::OpenMode mode)
    {
        Object* object = nullptr;
        EXPECT_EQ(kvdbOpenKvDbObject(object, id, mode), Kvad::eOk);
        return object;
    }

    static void Erase(KvDbObjectId id)
    {
        // Erasing needs write access, and the close must follow, or later opens of the id would
        // answer eOpenForWrite.
        KvDbObject* object = Open(id, KvDb::kForWrite);
        EXPECT_EQ(object->erase(), Kvad::eOk);
        object->close();
    }

    static KvDbObjectId AddEntry(KvDbDictionary& dictionary, const wchar_t* name)
    {
        auto* entry = new KvDbObject;
        KvDbObjectId id;
        EXPECT_EQ(dictionary.setAt(name, entry, id), Kvad::eOk);
        // setAt hands the new entry back open for write, with its id filled in. Without the close
        // here the entry would still count as open in TearDown.
        EXPECT_TRUE(entry->isWriteEnabled());
        EXPECT_EQ(entry->close(), Kvad::eOk);
        return id;
    }

    KvDbDatabase m_database;
    KvDbTransactionManager& m_transactions = *kvdbHostApplicationServices()->transactionManager();
};

TEST_F(KvDbDatabaseTest, AnObjectHasManyReadersOrOneWriter)
{
    const KvDbObjectId id = AddObject();

    KvDbObject* object = Open(id, KvDb::kForRead);
    // TryOpen closes its own read open again, so one reader is left and still keeps a writer out.
    EXPECT_EQ(TryOpen(id, KvDb::kForRead), Kvad::eOk);
    EXPECT_EQ(TryOpen(id, KvDb::kForWrite), Kvad::eOpenForRead);
    EXPECT_EQ(object->erase(), Kvad::eNotOpenForWrite);
    EXPECT_EQ(m_database.numOpenObjects(), 1);
    object->close();

    object = Open(id, KvDb::kForWrite);
    EXPECT_EQ(TryOpen(id, KvDb::kForRead), Kvad::eOpenForWrite);
    EXPECT_EQ(TryOpen(id, KvDb::kForWrite), Kvad::eOpenForWrite);
    EXPECT_EQ(object->close(), Kvad::eOk);
    EXPECT_EQ(object->close(), Kvad::eNotOpen);
}

TEST_F(KvDbDatabaseTest, RefusesNullStaleAndErasedIdsAndOtherClasses)
{
    // The temporary database is destroyed at the end of this statement, so the id outlives it.
    const KvDbObjectId stale = KvDbDatabase().namedObjectsDictionaryId();
    const KvDbObjectId erased = AddObject();
    Erase(erased);

    EXPECT_EQ(TryOpen(KvDbObjectId::kNull, KvDb::kForRead), Kvad::eNullObjectId);
    EXPECT_FALSE(stale.isValid());
    EXPECT_EQ(TryOpen(stale, KvDb::kForRead), Kvad::eNotInDatabase);
    // Erasing leaves the id valid: the object is still there and opens when openErased is true.
    EXPECT_TRUE(erased.isValid());
    EXPECT_EQ(TryOpen(erased, KvDb::kForRead), Kvad::eErased);
    EXPECT_EQ(TryOpen(erased, KvDb::kForRead, true), Kvad::eOk);

    KvDbEntity* entity = nullptr;
    // AddObject adds a plain KvDbObject, which is no KvDbEntity; the refused open must leave it
    // closed too, as TearDown counts.
    EXPECT_EQ(kvdbOpenKvDbObject(entity, AddObject(), KvDb::kForRead), Kvad::eWrongObjectType);
    EXPECT_EQ(entity, nullptr);
}

TEST_F(KvDbDatabaseTest, ADictionaryListsItsLiveEntriesByName)
{
    auto* root = Open<KvDbDictionary>(m_database.namedObjectsDictionaryId(), KvDb::kForWrite);
    const KvDbObjectId walls = AddEntry(*root, L"walls");
    Erase(AddEntry(*root, L"slabs"));
    const KvDbObjectId beams = AddEntry(*root, L"beams");

    KvDbObjectId id;
    // Lives on the stack, so a refused setAt must not take ownership of it.
    KvDbObject refused;
    EXPECT_EQ(root->getAt(L"slabs", id), Kvad::eKeyNotFound);
    EXPECT_EQ(root->setAt(L"walls", &refused, id), Kvad::eInvalidInput);
    root->close();
    EXPECT_EQ(root->setAt(L"roofs", &refused, id), Kvad::eNotOpenForWrite);

    std::vector<KvDbObjectId> listed;
    for (const std::unique_ptr<KvDbDictionaryIterator> entry(root->newIterator()); !entry->done();
         entry->next())
        listed.push_back(entry->objectId());
    // Ordered by name, not by insertion: walls went in first, and the erased slabs is passed over.
    EXPECT_EQ(listed, (std::vector{beams, walls}));
}

TEST_F(KvDbDatabaseTest, AnAbortUndoesErasesAndAdditionsAlsoOfEndedInnerTransactions)
{
    auto* root = Open<KvDbDictionary>(m_database.namedObjectsDictionaryId(), KvDb::kForWrite);
    const KvDbObjectId old = AddEntry(*root, L"walls");

    m_transactions.startTransaction();
    Erase(old);
    m_transactions.startTransaction();
    // The name is free again because its old entry is erased; a live one would make setAt fail.
    const KvDbObjectId replacement = AddEntry(*root, L"walls");
    EXPECT_EQ(m_transactions.endTransaction(), Kvad::eOk);
    // Aborts the outer transaction. The inner one has ended, yet its addition is undone as well:
    // old is live again under the name and replacement counts as erased.
    EXPECT_EQ(m_transactions.abortTransaction(), Kvad::eOk);

    KvDbObjectId id;
    root->getAt(L"walls", id);
    EXPECT_EQ(id, old);
    EXPECT_TRUE(replacement.isErased());
    EXPECT_EQ(m_transactions.abortTransaction(), Kvad::eNoTransaction);
    root->close();
}

TEST_F(KvDbDatabaseTest, ATransactionHoldsItsObjectsUntilItEnds)
{
    const KvDbObjectId id = AddObject();
    KvDbObject* object = nullptr;
    EXPECT_EQ(m_transactions.getObject(object, id, KvDb::kForRead), Kvad::eNoTransaction);

    m_transactions.startTransaction();
    ASSERT_EQ(m_transactions.getObject(object, id, KvDb::kForWrite), Kvad::eOk);
    // A direct read open would be refused with eOpenForWrite here; inside the transaction the
    // object is handed out again.
    ASSERT_EQ(m_transactions.getObject(object, id, KvDb::kForRead), Kvad::eOk);
    // Reports eOk but releases nothing: the erase after it still has write access.
    EXPECT_EQ(object->close(), Kvad::eOk);
    EXPECT_EQ(object->erase(), Kvad::eOk);
    EXPECT_EQ(m_database.numOpenObjects(), 1);
    m_transactions.endTransaction();

    EXPECT_TRUE(id.isErased());
}

TEST_F(KvDbDatabaseTest, AClosePutsAnEndToADirectOpenAndNeverToATransactionsHold)
{
    const KvDbObjectId id = AddObject();
    KvDbObject* direct = Open(id, KvDb::kForRead);
    m_transactions.startTransaction();
    KvDbObject* held = nullptr;
    ASSERT_EQ(m_transactions.getObject(held, id, KvDb::kForRead), Kvad::eOk);

    EXPECT_EQ(direct->close(), Kvad::eOk);
    // The transaction's read hold remains at this point and does not keep a writer out.
    EXPECT_EQ(TryOpen(id, KvDb::kForWrite), Kvad::eOk) << "the direct open is over";
    EXPECT_EQ(held->close(), Kvad::eOk);
    EXPECT_EQ(m_database.numOpenObjects(), 1) << "the transaction still holds it";
    m_transactions.endTransaction();

    EXPECT_EQ(TryOpen(id, KvDb::kForWrite), Kvad::eOk);
}

TEST(KvDbHandle, ReadsAsHexadecimalText)
{
    wchar_t text[KvDbHandle::kTextSize];
    KvDbHandle(0xFEDCBA9876543210).getIntoAsciiBuffer(text);
    EXPECT_STREQ(text, L"FEDCBA9876543210");
}

TEST_F(KvDbDatabaseTest, OnlyASoleReaderCanBecomeTheWriter)
{
    const KvDbObjectId id = AddObject();
    KvDbObject* object = Open(id, KvDb::kForRead);
    // Raises the number of readers to two on the same object, so one close through object leaves
    // the other reader.
    Open(id, KvDb::kForRead);
    EXPECT_EQ(object->upgradeOpen(), Kvad::eOpenForRead);
    EXPECT_FALSE(object->isWriteEnabled());

    object->close();
    EXPECT_EQ(object->upgradeOpen(), Kvad::eOk);
    EXPECT_TRUE(object->isWriteEnabled());

    object->close();
    EXPECT_EQ(object->upgradeOpen(), Kvad::eNotOpen);
}

} // namespace
