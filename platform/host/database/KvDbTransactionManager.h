#pragma once

#include "KvDbObject.h"

#include <deque>
#include <vector>

/// One level of the host's nested transactions.
class KvDbTransaction
{
    friend class KvDbTransactionManager;

    /// Where this level's changes begin in the manager's undo log.
    std::size_t m_firstChange = 0;
};

/// The host's transactions, which nest and span all drawings.
class KVDB_EXPORT KvDbTransactionManager
{
public:
    KvDbTransaction* startTransaction();

    /// Ends the innermost transaction. An abort of an enclosing one still undoes its changes.
    Kvad::ErrorStatus endTransaction();

    /// Ends the innermost transaction and undoes its erases and additions; an added object becomes an
    /// erased one. Changes to an object's own data stay.
    Kvad::ErrorStatus abortTransaction();

    /// The innermost transaction, or null.
    KvDbTransaction* topTransaction();
    int numActiveTransactions() const { return static_cast<int>(m_transactions.size()); }

    /// Opens an object, as often as asked, until the outermost transaction is over. Only direct opens
    /// stand in its way.
    Kvad::ErrorStatus getObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                bool openErased = false);

private:
    friend class KvDbDatabase;
    friend class KvDbObject;

    /// The state to which an abort returns an object.
    struct Undo
    {
        KvDbObjectId id;
        bool erased;
    };

    void recordUndo(KvDbObjectId id, bool erased);
    void undoFrom(std::size_t firstChange);
    void releaseObjects();

    std::deque<KvDbTransaction> m_transactions;
    std::vector<Undo> m_undoLog;
    std::vector<KvDbObjectId> m_heldObjects;
};
