#pragma once

// The object access framework over the database core service.

#include "ZelServices.h"
#include "ZeltObject.h"
#include "ZeltTManipulator.h"
#include "ZelxISvDb.h"

/// The database of the database core service.
struct ZEL_INTERFACE ZelxCoreDatabase
{
    /// Null while the service is not loaded.
    static ZelxIDb* Find()
    {
        auto* service = FindServiceByNumber<ZelxISvDb>(ZELTCONTEXT_FORMWORK, ZELX_SRV_DBCORE);
        return service ? service->GetDb() : nullptr;
    }
};

using ZelxDbAccessor = ZeltTDbAccessor<ZelxCoreDatabase>;
using ZelxObjectClient = ZeltTObjectClient<ZelxCoreDatabase>;
using ZelxBaseManipulator = ZeltTBaseManipulator<ZelxCoreDatabase>;

template <class Object>
using ZelxTManipulator = ZeltTManipulator<ZelxCoreDatabase, Object>;

/// A manipulator as seen by code that needs only the data of its object.
class ZEL_INTERFACE ZelxICreatorManipulator
{
public:
    /// Closes what is held and opens anew; `GetData` tells whether that worked.
    virtual void Open(KvDb::OpenMode mode) = 0;

    /// The data of the first held `ZeltObject`, or null.
    virtual HwIData* GetData() = 0;
    virtual HwIData* GetEntityData() = 0;
    virtual bool RecordGraphicsModified() = 0;

    /// Erases the first held object that is open for write; false when there is none or it refuses.
    virtual bool Erase() = 0;

    virtual ~ZelxICreatorManipulator() = default;
};

/// A manipulator for an object of the class `Object` that has no entity.
template <class Object>
class ZEL_INTERFACE ZelxTObjectManipulator : public ZelxBaseManipulator, public ZelxICreatorManipulator
{
public:
    virtual void Attach(Object* object) { SetObject(object); }
    virtual void Attach(KvDbObjectId id) { SetObjectId(id); }

    /// Closes what is held and opens anew. Null when the object cannot be opened or is of another class.
    void OpenObject(Object*& object, KvDb::OpenMode mode) { object = OpenAnew<Object>(mode); }

    void Open(KvDb::OpenMode mode) override { OpenAnew<Object>(mode); }
    HwIData* GetData() override { return FirstHeld<ZeltObject>(); }
    HwIData* GetEntityData() override { return nullptr; }
    bool RecordGraphicsModified() override { return false; }

    bool Erase() override
    {
        auto* object = FirstHeld<KvDbObject>([](const KvDbObject& held) { return held.isWriteEnabled(); });
        return object && object->erase(true) == Kvad::eOk;
    }
};
