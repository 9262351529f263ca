#include "detail/ObjectTable.h"

ObjectTable& ObjectTable::instance()
{
    // Never destroyed, for a database with static lifetime may go later.
    static auto* table = new ObjectTable;
    return *table;
}

KvDbObjectId ObjectTable::add(KvDbObject& object)
{
    const KvDbObjectId id{KvDbHandle(++m_lastHandle)};
    m_objects.emplace(id, &object);
    return id;
}

void ObjectTable::remove(KvDbObjectId id)
{
    m_objects.erase(id);
}

KvDbObject* ObjectTable::find(KvDbObjectId id) const
{
    const auto entry = m_objects.find(id);
    return entry == m_objects.end() ? nullptr : entry->second;
}
