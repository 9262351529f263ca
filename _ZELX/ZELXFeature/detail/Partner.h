#pragma once

#include "ZelxBodyEntity.h"

#include <memory>

struct PartnerCloser
{
    void operator()(ZelxBodyEntity* partner) const { partner->close(); }
};

/// The other member of a connection, open for as long as this lives.
using OpenedPartner = std::unique_ptr<ZelxBodyEntity, PartnerCloser>;

/// Opens for read; empty unless `id` names a member that is not erased and can be opened.
inline OpenedPartner OpenPartner(KvDbObjectId id)
{
    ZelxBodyEntity* partner = nullptr;
    kvdbOpenKvDbObject(partner, id, KvDb::kForRead);
    return OpenedPartner(partner);
}
