#pragma once

#include "KvRxObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Run-time objects by name. It borrows them: whoever puts one in takes it out and deletes it.
class KVRX_EXPORT KvRxDictionary : public KvRxObject
{
public:
    KVRX_DECLARE_MEMBERS(KvRxDictionary)

    /// Null when there is no such entry.
    KvRxObject* at(std::wstring_view key) const;

    /// Sets an entry and answers the object that it replaces, or null.
    KvRxObject* atPut(std::wstring_view key, KvRxObject* object);

    /// Takes an entry out and answers its object, or null when there was none.
    KvRxObject* remove(std::wstring_view key);

private:
    std::map<std::wstring, KvRxObject*, std::less<>> m_entries;
};
