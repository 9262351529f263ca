#pragma once

#include "KvDbDatabase.h"

/// Adds a new object to the database of `owner`, which must be open for write, and leaves it open for write.
inline Kvad::ErrorStatus AddUnder(const KvDbObject& owner, KvDbObject* object, KvDbObjectId& id)
{
    if (!owner.database())
        return Kvad::eNotInDatabase;
    if (!owner.isWriteEnabled())
        return Kvad::eNotOpenForWrite;
    return owner.database()->addKvDbObject(id, object);
}
