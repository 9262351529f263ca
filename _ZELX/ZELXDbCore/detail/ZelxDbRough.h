/*
 * Serves as the last resort for access when no transaction handles the object, so each opened
 * object must be closed by its user.
 */
#pragma once

#include "ZelxIDb.h"

/// Opens and closes objects directly, outside any transaction.
class ZelxDbRough final : public ZelxIDbAccess
{
public:
    KvDbObject* Open(KvDbObjectId id, KvDb::OpenMode mode) override
    {
        if (id.isNull() || !id.isValid())
            return nullptr;

        KvDbObject* object = nullptr;
        // Erased objects are refused, like any other failed opening, with null.
        return kvdbOpenKvDbObject(object, id, mode, /*openErased=*/false) == Kvad::eOk ? object : nullptr;
    }

    bool Close(KvDbObject* object) override { return object && object->close() == Kvad::eOk; }
};
