#pragma once

#include "KvDbBlockTableRecord.h"

/// A drawing's block records, by name. Case matters, and an erased record counts as absent.
class KVDB_EXPORT KvDbBlockTable : public KvDbObject
{
public:
    KVRX_DECLARE_MEMBERS(KvDbBlockTable)

    /// Opens the record; `eKeyNotFound` and null for an absent name.
    Kvad::ErrorStatus getAt(const wchar_t* name, KvDbBlockTableRecord*& record, KvDb::OpenMode mode) const;

    /// Adds a new record whose name is neither empty nor taken to the table's database, and leaves it open
    /// for write. On failure it stays the caller's.
    Kvad::ErrorStatus add(KvDbBlockTableRecord* record);

private:
    KvDbObjectId find(const std::wstring& name) const;

    std::vector<const KvDbBlockTableRecord*> m_records;
};
