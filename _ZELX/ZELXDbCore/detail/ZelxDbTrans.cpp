/*
 * Maps nested transactions onto a single one of the host by counting levels. Only the outermost
 * start and end reach the host, while an abort reaches it from any level. The host interface must
 * have been fetched first; without it, starting fails and ending reports that there is no
 * transaction.
 */
#include "detail/ZelxDbTrans.h"

#include "ZelServices.h"

void ZelxDbTrans::FindHostTransactions()
{
    if (auto* service = FindService<ZeltISvQpx>(ZeltISvQpx::kName))
        m_host = service->GetTransactions();
}

KvDbObject* ZelxDbTrans::Open(KvDbObjectId id, KvDb::OpenMode mode)
{
    if (!IsRunning() || id.isErased())
        return nullptr;

    KvDbObject* object = nullptr;
    if (m_host->GetObject(object, id, mode, /*openErased=*/false) == Kvad::eOk)
        return object;
    // A failed request may still have delivered an object, which must not stay open.
    if (object)
        object->close();
    return nullptr;
}

bool ZelxDbTrans::Close(KvDbObject* object)
{
    if (!object || !IsRunning() || !m_host->ActiveTransaction())
        return false;

    object->close();
    return true;
}

bool ZelxDbTrans::StartTransaction()
{
    if (m_depth > 0) {
        // False here means that no new host transaction began, yet the level counts and needs its
        // own end.
        ++m_depth;
        return false;
    }
    if (!m_host || !m_host->StartTransaction())
        return false;

    m_depth = 1;
    return true;
}

Kvad::ErrorStatus ZelxDbTrans::EndTransaction()
{
    // At depth 3, two ends merely lower the count to 1; the third goes to the host.
    if (m_depth > 1) {
        --m_depth;
        return Kvad::eOk;
    }
    return Finish(&ZeltITransactions::EndTransaction);
}

Kvad::ErrorStatus ZelxDbTrans::AbortTransaction()
{
    // An inner abort discards the work of the outer levels too.
    return Finish(&ZeltITransactions::AbortTransaction);
}

void* ZelxDbTrans::ForwardQuery()
{
    return m_host ? m_host->Query() : nullptr;
}

/// Has the host end or abort its transaction. When it agrees, no level is left.
Kvad::ErrorStatus ZelxDbTrans::Finish(Kvad::ErrorStatus (ZeltITransactions::*hostOperation)())
{
    const Kvad::ErrorStatus status = m_host ? (m_host->*hostOperation)() : Kvad::eNoTransaction;
    // If the host refuses, the depth stays, so the caller can still end or abort.
    if (status == Kvad::eOk)
        m_depth = 0;
    return status;
}
