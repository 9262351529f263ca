#pragma once

#include "KvDbEntity.h"

#include <string>
#include <vector>

/// Walks the entities that a block record had when the iterator was made, in the order of their addition.
class KVDB_EXPORT KvDbBlockTableRecordIterator
{
public:
    explicit KvDbBlockTableRecordIterator(std::vector<KvDbObjectId> ids) : m_ids(std::move(ids)) {}

    void start(bool atBeginning = true, bool skipErased = true);
    void step(bool forward = true, bool skipErased = true);
    bool done() const { return m_position < 0 || m_position >= std::ssize(m_ids); }

    /// Opens the entity; `eOutOfRange` and null when done.
    Kvad::ErrorStatus getEntity(KvDbEntity*& entity, KvDb::OpenMode mode) const;

private:
    std::vector<KvDbObjectId> m_ids;
    std::ptrdiff_t m_position = 0;
};

/// A named list of entities.
class KVDB_EXPORT KvDbBlockTableRecord : public KvDbObject
{
public:
    KVRX_DECLARE_MEMBERS(KvDbBlockTableRecord)

    const std::wstring& name() const { return m_name; }
    /// A record is named before it is added to the block table; after that, `eAlreadyInDatabase`.
    Kvad::ErrorStatus setName(const wchar_t* name);

    /// Adds a new entity to the record's database and leaves it open for write. On failure it stays the
    /// caller's.
    Kvad::ErrorStatus appendKvDbEntity(KvDbEntity* entity);

    /// The caller deletes the iterator.
    Kvad::ErrorStatus newIterator(KvDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipErased = true) const;

private:
    std::wstring m_name;
    std::vector<KvDbObjectId> m_entities;
};
