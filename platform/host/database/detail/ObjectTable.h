#pragma once

#include "KvDbObjectId.h"

#include <map>

class KvDbObject;

/// Hands out the ids of all databases and finds their objects.
class ObjectTable
{
public:
    static ObjectTable& instance();

    KvDbObjectId add(KvDbObject& object);
    void remove(KvDbObjectId id);

    /// Null for an id that names no object.
    KvDbObject* find(KvDbObjectId id) const;

private:
    std::map<KvDbObjectId, KvDbObject*> m_objects;
    std::uint64_t m_lastHandle = 0;
};
