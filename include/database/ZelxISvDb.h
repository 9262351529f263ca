#pragma once

#include "ZelxIActionCollector.h"
#include "ZelxIDb.h"
#include "ZelxIDictionaryAccess.h"
#include "ZelxIGarbageCollector.h"

class HwIData;

/// The number of the database core service in the formwork context.
inline constexpr long ZELX_SRV_DBCORE = 2;

/// The database core service. Its database and collectors are borrowed, stay the same until the module is
/// unloaded, and are null only when memory runs out.
class ZEL_INTERFACE ZelxISvDb
{
public:
    virtual ZelxIDb* GetDb() = 0;

    /// A new access, which the caller deletes. A null `database` means the one that is being worked on now.
    virtual ZelxIDictionaryAccess* CreateDictionaryAccess(KvDbDatabase* database) = 0;

    virtual ZelxIGarbageCollector* GetGarbageCollector() = 0;
    virtual ZelxIActionCollector* GetActionCollector() = 0;

    /// The data of a `ZeltObject`, `ZeltDictionaryObject` or `ZeltEntity`; null for anything else.
    virtual HwIData* GetData(KvRxObject* object) = 0;

protected:
    ~ZelxISvDb() = default;
};
