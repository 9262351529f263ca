#pragma once

#include "OpenedObject.h"
#include "ZelxBodyEntity.h"

/// The other member of a connection, open for as long as this lives.
using OpenedPartner = Opened<ZelxBodyEntity>;

/// Opens for read; empty unless `id` names a member that is not erased and can be opened.
inline OpenedPartner OpenPartner(KvDbObjectId id)
{
    ZelxBodyEntity* partner = nullptr;
    kvdbOpenKvDbObject(partner, id, KvDb::kForRead);
    return OpenedPartner(partner);
}
