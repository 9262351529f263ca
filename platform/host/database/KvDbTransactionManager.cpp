#include "KvDbTransactionManager.h"

#include "detail/ObjectTable.h"

KvDbTransaction* KvDbTransactionManager::startTransaction()
{
    KvDbTransaction& transaction = m_transactions.emplace_back();
    transaction.m_firstChange = m_undoLog.size();
    return &transaction;
}

Kvad::ErrorStatus KvDbTransactionManager::endTransaction()
{
    if (m_transactions.empty())
        return Kvad::eNoTransaction;

    m_transactions.pop_back();
    if (m_transactions.empty()) {
        m_undoLog.clear();
        releaseObjects();
    }
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbTransactionManager::abortTransaction()
{
    if (const KvDbTransaction* transaction = topTransaction())
        undoFrom(transaction->m_firstChange);
    return endTransaction();
}

KvDbTransaction* KvDbTransactionManager::topTransaction()
{
    return m_transactions.empty() ? nullptr : &m_transactions.back();
}

Kvad::ErrorStatus KvDbTransactionManager::getObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                                    bool openErased)
{
    object = nullptr;
    if (m_transactions.empty())
        return Kvad::eNoTransaction;

    const Kvad::ErrorStatus status =
        KvDbObject::open(object, id, mode, openErased, KvDbObject::Opener::Transaction);
    if (status != Kvad::eOk)
        return status;

    if (!object->m_transactionMode)
        m_heldObjects.push_back(id);
    if (object->m_transactionMode != KvDb::kForWrite)
        object->m_transactionMode = mode;
    return Kvad::eOk;
}

void KvDbTransactionManager::recordUndo(KvDbObjectId id, bool erased)
{
    if (!m_transactions.empty())
        m_undoLog.push_back({id, erased});
}

void KvDbTransactionManager::undoFrom(std::size_t firstChange)
{
    for (; m_undoLog.size() > firstChange; m_undoLog.pop_back()) {
        const Undo& undo = m_undoLog.back();
        if (KvDbObject* object = ObjectTable::instance().find(undo.id))
            object->m_erased = undo.erased;
    }
}

void KvDbTransactionManager::releaseObjects()
{
    for (const KvDbObjectId id : m_heldObjects) {
        if (KvDbObject* object = ObjectTable::instance().find(id)) {
            object->m_transactionMode.reset();
            std::erase(object->m_openers, KvDbObject::Opener::Transaction);
        }
    }
    m_heldObjects.clear();
}
