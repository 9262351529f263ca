#pragma once

#include "KvDbTransactionManager.h"

/// What the host keeps for all drawings.
class KVDB_EXPORT KvDbHostApplicationServices
{
public:
    /// The drawing that is being worked on, which is only borrowed; null when there is none.
    KvDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(KvDbDatabase* database) { m_workingDatabase = database; }

    KvDbTransactionManager* transactionManager() { return &m_transactions; }

private:
    KvDbDatabase* m_workingDatabase = nullptr;
    KvDbTransactionManager m_transactions;
};

/// Never null.
KVDB_EXPORT KvDbHostApplicationServices* kvdbHostApplicationServices();
