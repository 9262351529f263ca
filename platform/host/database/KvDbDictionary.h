#pragma once

#include "KvDbObject.h"

#include <map>
#include <string>
#include <vector>

/// Walks the entries that a dictionary had when the iterator was made, in the order of their names.
class KVDB_EXPORT KvDbDictionaryIterator
{
public:
    explicit KvDbDictionaryIterator(std::vector<KvDbObjectId> ids) : m_ids(std::move(ids)) {}

    bool done() const { return m_position >= m_ids.size(); }
    void next() { ++m_position; }

    /// The null id when done.
    KvDbObjectId objectId() const { return done() ? KvDbObjectId() : m_ids[m_position]; }

private:
    std::vector<KvDbObjectId> m_ids;
    std::size_t m_position = 0;
};

/// Keeps objects by name. Case matters, and the entry of an erased object counts as absent.
class KVDB_EXPORT KvDbDictionary : public KvDbObject
{
public:
    KVRX_DECLARE_MEMBERS(KvDbDictionary)

    bool has(const wchar_t* name) const;
    int numEntries() const;

    /// `eKeyNotFound` and the null id for an absent name.
    Kvad::ErrorStatus getAt(const wchar_t* name, KvDbObjectId& id) const;

    /// Opens the entry; `eKeyNotFound` and null for an absent name.
    Kvad::ErrorStatus getAt(const wchar_t* name, KvDbObject*& object, KvDb::OpenMode mode) const;

    /// Adds a new object to the dictionary's database under a name that is neither empty nor taken, and
    /// leaves it open for write. On failure it stays the caller's.
    Kvad::ErrorStatus setAt(const wchar_t* name, KvDbObject* object, KvDbObjectId& id);

    /// The caller deletes the iterator.
    KvDbDictionaryIterator* newIterator() const;

private:
    KvDbObjectId find(const wchar_t* name) const;
    std::vector<KvDbObjectId> liveIds() const;

    /// Entries of erased objects stay, since an aborted transaction brings those back.
    std::multimap<std::wstring, KvDbObjectId> m_entries;
};
