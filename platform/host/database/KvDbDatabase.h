#pragma once

#include "KvDbObject.h"

#include <memory>
#include <vector>

class KvDbBlockTable;

/// A drawing, held in memory. It owns its objects, erased ones included, until it is destroyed.
class KVDB_EXPORT KvDbDatabase
{
public:
    KvDbDatabase();
    KvDbDatabase(const KvDbDatabase&) = delete;
    KvDbDatabase& operator=(const KvDbDatabase&) = delete;
    ~KvDbDatabase();

    /// The dictionary at the root of all others.
    KvDbObjectId namedObjectsDictionaryId() const { return m_namedObjects; }

    /// Opens the block table; the caller closes it.
    Kvad::ErrorStatus getSymbolTable(KvDbBlockTable*& table, KvDb::OpenMode mode) const;

    /// Takes over a new object and leaves it open for write. On failure it stays the caller's.
    Kvad::ErrorStatus addKvDbObject(KvDbObjectId& id, KvDbObject* object);

    /// Takes over a new object, leaves it closed and answers its id; the null id for no object.
    KvDbObjectId addClosed(std::unique_ptr<KvDbObject> object);

    /// How many objects are open, directly or in a transaction.
    int numOpenObjects() const;

private:
    KvDbObjectId adopt(std::unique_ptr<KvDbObject> object);

    std::vector<std::unique_ptr<KvDbObject>> m_objects;
    KvDbObjectId m_namedObjects;
    KvDbObjectId m_blockTable;
};
