#pragma once

#include "KvDbTransactionManager.h"
#include "KvRxService.h"
#include "ZELTNmxRoot_export.h"

#include <memory>

/// The host's transactions, as the maker's modules use them.
class ZELTNMXROOT_EXPORT ZeltITransactions
{
public:
    /// Null when no transaction runs.
    virtual KvDbTransaction* ActiveTransaction() = 0;

    /// Null when none was started.
    virtual KvDbTransaction* StartTransaction() = 0;
    virtual Kvad::ErrorStatus EndTransaction() = 0;
    virtual Kvad::ErrorStatus AbortTransaction() = 0;

    /// Opens an object in the running transaction. `object` may be set also on failure.
    virtual Kvad::ErrorStatus GetObject(KvDbObject*& object, KvDbObjectId id, KvDb::OpenMode mode,
                                        bool openErased) = 0;

    /// What stands behind this interface: the host's `KvDbTransactionManager`.
    virtual void* Query() = 0;

protected:
    ~ZeltITransactions() = default;
};

/// The service that hands out the transaction interface.
class ZELTNMXROOT_EXPORT ZeltISvQpx
{
public:
    static constexpr const wchar_t* kName = L"ZELT_QPX";

    virtual ~ZeltISvQpx() = default;

    /// Borrowed; it outlives the service.
    virtual ZeltITransactions* GetTransactions() = 0;
};

/// A new transaction service, to be registered under `ZeltISvQpx::kName`.
ZELTNMXROOT_EXPORT std::unique_ptr<KvRxService> CreateQpxService();
