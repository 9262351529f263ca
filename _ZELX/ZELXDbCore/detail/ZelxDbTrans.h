#pragma once

#include "ZeltISvQpx.h"
#include "ZelxIDb.h"

/// Counts the nesting levels inside one transaction of the host, and opens objects in it while there is one.
class ZelxDbTrans final : public ZelxIDbAccess, public ZelxIDbTransactionMngr
{
public:
    ZelxDbTrans() { FindHostTransactions(); }

    /// Takes the interface that the transaction service hands out now; without that service the old one
    /// stays.
    void FindHostTransactions();

    KvDbObject* Open(KvDbObjectId id, KvDb::OpenMode mode) override;
    bool Close(KvDbObject* object) override;

    bool StartTransaction() override;
    Kvad::ErrorStatus EndTransaction() override;
    Kvad::ErrorStatus AbortTransaction() override;
    void* ForwardQuery() override;

private:
    bool IsRunning() const { return m_depth > 0 && m_host; }
    Kvad::ErrorStatus Finish(Kvad::ErrorStatus (ZeltITransactions::*hostOperation)());

    int m_depth = 0;
    ZeltITransactions* m_host = nullptr;
};
