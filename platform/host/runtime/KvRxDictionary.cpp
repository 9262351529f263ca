#include "KvRxDictionary.h"

#include <utility>

KVRX_DEFINE_MEMBERS(KvRxDictionary, KvRxObject)

KvRxObject* KvRxDictionary::at(std::wstring_view key) const
{
    const auto entry = m_entries.find(key);
    return entry == m_entries.end() ? nullptr : entry->second;
}

KvRxObject* KvRxDictionary::atPut(std::wstring_view key, KvRxObject* object)
{
    return std::exchange(m_entries[std::wstring(key)], object);
}

KvRxObject* KvRxDictionary::remove(std::wstring_view key)
{
    const auto entry = m_entries.extract(std::wstring(key));
    return entry ? entry.mapped() : nullptr;
}
