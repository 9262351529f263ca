#pragma once

// The object access framework serves every family. Its `Database` parameter says where objects are opened
// by id: `Database::Find()` answers a pointer to something with `Open(id, mode)` and `Close(object)`, or
// null while there is none. It is asked at every open and close.

#include "ZelxIObjectAccessor.h"

/// Hands back the object that it was given, in any mode, and never closes it.
class ZEL_INTERFACE ZelxRamAccessor final : public ZelxIObjectAccessor
{
public:
    void SetObject(KvDbObject* object) { m_object = object; }

    KvDbObject* Open(KvDb::OpenMode) override { return m_object; }
    void Close(KvDbObject*) override {}

private:
    KvDbObject* m_object = nullptr;
};

using HwRamAccessor = ZelxRamAccessor;

/// Opens the object whose id its owner keeps, and so sees every change of that id.
template <class Database>
class ZEL_INTERFACE ZeltTDbAccessor final : public ZelxIObjectAccessor
{
public:
    explicit ZeltTDbAccessor(KvDbObjectId* id) : m_id(id) {}

    void SetObjectId(KvDbObjectId id) { *m_id = id; }

    KvDbObject* Open(KvDb::OpenMode mode) override
    {
        auto* database = Database::Find();
        return database ? database->Open(*m_id, mode) : nullptr;
    }

    void Close(KvDbObject* object) override
    {
        if (auto* database = Database::Find())
            database->Close(object);
    }

private:
    KvDbObjectId* m_id;
};

/// Chooses whether an object comes from the database, as at first, or from memory. Choosing closes nothing.
template <class Database>
class ZEL_INTERFACE ZeltTObjectClient
{
public:
    /// `id` is where the owner keeps the id to open; it must live as long as the client.
    explicit ZeltTObjectClient(KvDbObjectId* id) : m_dbAccessor(id) {}
    ZeltTObjectClient(const ZeltTObjectClient&) = delete;
    ZeltTObjectClient& operator=(const ZeltTObjectClient&) = delete;

    virtual void SetObjectId(KvDbObjectId id)
    {
        m_dbAccessor.SetObjectId(id);
        m_accessor = &m_dbAccessor;
    }

    /// The object stays the caller's.
    virtual void SetObject(KvDbObject* object)
    {
        m_ramAccessor.SetObject(object);
        m_accessor = &m_ramAccessor;
    }

    /// Goes back to the id that was set last.
    virtual void UseDatabase() { m_accessor = &m_dbAccessor; }

    virtual ZelxIObjectAccessor* GetAccessor() { return m_accessor; }
    virtual bool IsDatabaseAccess() const { return m_accessor == &m_dbAccessor; }

    virtual ~ZeltTObjectClient() = default;

private:
    ZeltTDbAccessor<Database> m_dbAccessor;
    ZelxRamAccessor m_ramAccessor;
    ZelxIObjectAccessor* m_accessor = &m_dbAccessor;
};
