#pragma once

#include "KvDbObject.h"
#include "ZelInterface.h"

/// Finds or creates the numbered dictionaries of one drawing. A dictionary's name in its parent is the one
/// that the formwork object maps give for its number.
///
/// Registrations hold for every access and drawing; the first one of a number stays.
class ZEL_INTERFACE ZelxIDictionaryAccess
{
public:
    virtual ~ZelxIDictionaryAccess() = default;

    /// Sets and answers `id`. With `create`, a missing dictionary is added, after its missing ancestors.
    /// The null id when it is missing or cannot be added, or when it or an ancestor is not registered or
    /// is its own ancestor.
    virtual KvDbObjectId& GetDictionaryId(KvDbObjectId& id, long number, bool create) = 0;

    /// Registers a dictionary of the class `rxClass` that lies in the named objects dictionary.
    virtual void RegisterRootDictionary(long number, KvRxClass* rxClass) = 0;

    /// Registers a dictionary that lies in the dictionary `parentNumber`, which may be registered later.
    virtual void RegisterSubDictionary(long number, long parentNumber, KvRxClass* rxClass) = 0;

    /// Null for a number that is not registered.
    virtual KvRxClass* GetClass(long number) const = 0;

    virtual void* Reserved1(long) { return nullptr; }
    virtual void* Reserved2(long) { return nullptr; }
    virtual void* Reserved3(long) { return nullptr; }
    virtual void* Reserved4(long) { return nullptr; }
};
