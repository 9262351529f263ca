#pragma once

#include "KvDbObject.h"
#include "ZelInterface.h"

/// One way to open and close objects by id.
class ZEL_INTERFACE ZelxIDbAccess
{
public:
    /// Null when this accessor does not handle the id.
    virtual KvDbObject* Open(KvDbObjectId id, KvDb::OpenMode mode) = 0;

    /// True when this accessor closed the object.
    virtual bool Close(KvDbObject* object) = 0;

protected:
    ~ZelxIDbAccess() = default;
};

/// Transactions that nest inside one transaction of the host. Without the maker's transaction service
/// none starts, an end or abort answers `eNoTransaction`, and the query null.
class ZEL_INTERFACE ZelxIDbTransactionMngr
{
public:
    /// True when this call started the host's transaction. A nested start answers false, as a failed one
    /// does, and still needs its end.
    virtual bool StartTransaction() = 0;

    /// Leaves one level; only the outermost end reaches the host.
    virtual Kvad::ErrorStatus EndTransaction() = 0;

    /// Aborts the host's transaction, and with it every level.
    virtual Kvad::ErrorStatus AbortTransaction() = 0;

    /// The answer of the transaction service's own query.
    virtual void* ForwardQuery() = 0;

protected:
    ~ZelxIDbTransactionMngr() = default;
};

/// Opens and closes objects through the first that agrees to: the registered accessors in the order of
/// their addresses, the running transaction, the host itself. Erased objects are not opened.
class ZEL_INTERFACE ZelxIDb : public ZelxIDbAccess, public ZelxIDbTransactionMngr
{
public:
    /// Borrows `access` until it is unregistered. False for null and for one that is registered already.
    virtual bool RegisterAccess(ZelxIDbAccess* access) = 0;

    /// False when `access` is not registered.
    virtual bool UnregisterAccess(ZelxIDbAccess* access) = 0;

protected:
    ~ZelxIDb() = default;
};
