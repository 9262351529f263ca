#pragma once

#include "HwManipulators.h"
#include "ZelrEntity.h"
#include "ZelrObject.h"

/// An object that is open for as long as this lives; null when the id opens nothing of that class.
template <class Object>
class OpenObject
{
public:
    explicit OpenObject(KvDbObjectId id, KvDb::OpenMode mode = KvDb::kForRead)
    {
        m_manipulator.SetObjectId(id);
        m_object = m_manipulator.Open(mode);
    }

    explicit operator bool() const { return m_object != nullptr; }
    Object* get() const { return m_object; }
    Object* operator->() const { return m_object; }
    Object& operator*() const { return *m_object; }

private:
    HwTElementItemManipulator<Object> m_manipulator;
    Object* m_object = nullptr;
};

/// The object behind an entity; the null id for what is no entity.
inline KvDbObjectId ObjectIdOfEntity(KvDbObjectId id)
{
    const OpenObject<ZelrEntity> entity(id);
    return entity ? entity->GetObjectId() : KvDbObjectId();
}

/// The object behind an entity; any other id as it is.
inline KvDbObjectId ObjectIdBehind(KvDbObjectId id)
{
    const KvDbObjectId objectId = ObjectIdOfEntity(id);
    return objectId.isValid() ? objectId : id;
}

/// Opens an object by its own id or by its entity's.
template <class Object = ZelrObject>
OpenObject<Object> OpenBehind(KvDbObjectId id, KvDb::OpenMode mode = KvDb::kForRead)
{
    return OpenObject<Object>(ObjectIdBehind(id), mode);
}

/// What `ask` answers for the object of the `Entity` that `entityId` names, or for null.
template <class Entity, class Ask>
auto AskThroughEntity(KvDbObjectId entityId, Ask ask)
{
    HwTObjectEntityManipulator<ZelrObject, Entity> manipulator;
    manipulator.SetObjectId(entityId);
    manipulator.Open(KvDb::kForRead);
    return ask(manipulator.GetData());
}
