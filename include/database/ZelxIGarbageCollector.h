#pragma once

#include "KvDbObjectId.h"
#include "KvadErrorStatus.h"
#include "ZelInterface.h"

/// Gathers objects that are to be erased, and erases them all at once.
class ZEL_INTERFACE ZelxIGarbageCollector
{
public:
    virtual void Collect(KvDbObjectId id) = 0;

    /// Erases the collected objects in one transaction and answers the status of ending it. An id that
    /// cannot be opened for write is dropped without a report. While the database core service is not
    /// registered the ids stay, and the answer is `eNotApplicable`.
    virtual Kvad::ErrorStatus Purge() = 0;

protected:
    ~ZelxIGarbageCollector() = default;
};
