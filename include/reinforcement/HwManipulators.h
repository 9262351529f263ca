#pragma once

// The object access framework over the reinforcement family's database service.

#include "HwISvDb.h"
#include "KvDbEntity.h"
#include "ZeltObject.h"
#include "ZeltTManipulator.h"

#include <utility>

/// The database of the reinforcement family's database service.
struct ZEL_INTERFACE HwDatabase
{
    /// Null while the service is not registered.
    static ZelxIDbAccess* Find()
    {
        HwISvDb* service = HwISvDb::Find();
        return service ? service->GetDb() : nullptr;
    }
};

using HwDbAccessor = ZeltTDbAccessor<HwDatabase>;
using HwObjectClient = ZeltTObjectClient<HwDatabase>;
using HwBaseManipulator = ZeltTBaseManipulator<HwDatabase>;

template <class Object>
using HwTElementItemManipulator = ZeltTManipulator<HwDatabase, Object>;

/// A manipulator as seen by code that needs only an entity and the data of its object.
class ZEL_INTERFACE HwICreatorManipulator
{
public:
    /// Closes what is held and opens anew; `GetEntity` and `GetData` tell how far that worked.
    virtual void Open(KvDb::OpenMode mode) = 0;

    /// The data of the first held `ZeltObject`, or null.
    virtual HwIData* GetData() = 0;
    virtual HwIData* GetEntityData() = 0;
    virtual KvDbEntity* GetEntity() = 0;

    /// False, with nothing touched, unless an entity is held for write.
    virtual bool RecordGraphicsModified() = 0;
    virtual bool EraseEntity() = 0;

    virtual ~HwICreatorManipulator() = default;
};

/// Opens an `Entity` together with the `Object` behind it. While both are held, the entity's object client
/// hands out the held object. An object of another class leaves the entity held alone.
template <class Object, class Entity>
class ZEL_INTERFACE HwTObjectEntityManipulator : public HwBaseManipulator, public HwICreatorManipulator
{
public:
    ~HwTObjectEntityManipulator() override { HwTObjectEntityManipulator::CloseAll(); }

    void CloseAll() override
    {
        if (HwObjectClient* client = std::exchange(m_redirectedClient, nullptr))
            client->UseDatabase();
        HwBaseManipulator::CloseAll();
        m_forWrite = false;
    }

    virtual void Attach(Entity* entity) { SetObject(entity); }
    virtual void Attach(KvDbObjectId entityId) { SetObjectId(entityId); }

    void Open(KvDb::OpenMode mode) override
    {
        Entity* entity = OpenAnew<Entity>(mode);
        m_forWrite = mode == KvDb::kForWrite;
        if (entity)
            OpenObjectOf(entity->GetObjectClient(), mode);
    }

    HwIData* GetData() override { return FirstHeld<ZeltObject>(); }
    HwIData* GetEntityData() override { return nullptr; }
    KvDbEntity* GetEntity() override { return FirstHeld<KvDbEntity>(); }

    bool RecordGraphicsModified() override
    {
        KvDbEntity* entity = WritableEntity();
        if (entity)
            entity->recordGraphicsModified(true);
        return entity != nullptr;
    }

    bool EraseEntity() override
    {
        KvDbEntity* entity = WritableEntity();
        return entity && entity->erase(true) == Kvad::eOk;
    }

private:
    void OpenObjectOf(HwObjectClient& client, KvDb::OpenMode mode)
    {
        Object* object = OpenAndHold<Object>(*client.GetAccessor(), mode);
        if (!object)
            return;

        if (client.IsDatabaseAccess())
            m_redirectedClient = &client;
        client.SetObject(object);
    }

    KvDbEntity* WritableEntity() { return m_forWrite ? GetEntity() : nullptr; }

    bool m_forWrite = false;
    /// The held entity's client, when it has to go back to the database once the object is closed.
    HwObjectClient* m_redirectedClient = nullptr;
};

/// Keeps one object open through a borrowed accessor.
class HwScopedObject
{
public:
    explicit HwScopedObject(HwIObjectAccessor* accessor) : m_accessor(accessor) {}
    HwScopedObject(const HwScopedObject&) = delete;
    HwScopedObject& operator=(const HwScopedObject&) = delete;
    ~HwScopedObject() { Close(); }

    /// Closes what is held and opens anew; null when that fails.
    KvDbObject* Open(KvDb::OpenMode mode)
    {
        Close();
        m_object = m_accessor ? m_accessor->Open(mode) : nullptr;
        return m_object;
    }

private:
    void Close()
    {
        if (m_object)
            m_accessor->Close(std::exchange(m_object, nullptr));
    }

    HwIObjectAccessor* m_accessor;
    KvDbObject* m_object = nullptr;
};
