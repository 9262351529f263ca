#pragma once

#include "KvRxObject.h"
#include "KvadErrorStatus.h"

/// The body of `copyFrom` for an entity that is copied by assignment.
template <class Entity>
Kvad::ErrorStatus AssignEntity(Entity& target, const KvRxObject* source)
{
    const Entity* entity = Entity::cast(source);
    if (!entity)
        return Kvad::eWrongObjectType;
    target = *entity;
    return Kvad::eOk;
}
