#include "KvDbDictionary.h"

#include "detail/Ownership.h"

KVRX_DEFINE_MEMBERS(KvDbDictionary, KvDbObject)

bool KvDbDictionary::has(const wchar_t* name) const
{
    return !find(name).isNull();
}

int KvDbDictionary::numEntries() const
{
    return static_cast<int>(liveIds().size());
}

Kvad::ErrorStatus KvDbDictionary::getAt(const wchar_t* name, KvDbObjectId& id) const
{
    id = find(name);
    return id.isNull() ? Kvad::eKeyNotFound : Kvad::eOk;
}

Kvad::ErrorStatus KvDbDictionary::getAt(const wchar_t* name, KvDbObject*& object, KvDb::OpenMode mode) const
{
    object = nullptr;
    const KvDbObjectId id = find(name);
    return id.isNull() ? Kvad::eKeyNotFound : kvdbOpenKvDbObject(object, id, mode);
}

Kvad::ErrorStatus KvDbDictionary::setAt(const wchar_t* name, KvDbObject* object, KvDbObjectId& id)
{
    id.setNull();
    if (!name || !*name || has(name))
        return Kvad::eInvalidInput;

    const Kvad::ErrorStatus status = AddUnder(*this, object, id);
    if (status == Kvad::eOk)
        m_entries.emplace(name, id);
    return status;
}

KvDbDictionaryIterator* KvDbDictionary::newIterator() const
{
    return new KvDbDictionaryIterator(liveIds());
}

KvDbObjectId KvDbDictionary::find(const wchar_t* name) const
{
    if (!name)
        return {};

    for (auto [entry, end] = m_entries.equal_range(name); entry != end; ++entry) {
        if (!entry->second.isErased())
            return entry->second;
    }
    return {};
}

std::vector<KvDbObjectId> KvDbDictionary::liveIds() const
{
    std::vector<KvDbObjectId> ids;
    for (const auto& [name, id] : m_entries) {
        if (!id.isErased())
            ids.push_back(id);
    }
    return ids;
}
