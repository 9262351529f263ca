/*
 * Defines the drawn entity classes and starts each entity with its own attributes and the id of
 * the object it refers to.
 */
#include "ZelrEntity.h"

KVRX_DEFINE_MEMBERS(ZelrEntity, KvDbEntity)
KVRX_DEFINE_MEMBERS(ZelrEnReinforcement, ZelrEntity)
KVRX_DEFINE_MEMBERS(ZelrEnDistribution, ZelrEnReinforcement)

ZelrEntity::ZelrEntity(KvDbObjectId objectId)
{
    Attributes().AddSingles({Zelr::kAttachedObject.attribute, Zelr::k3dData.attribute});
    GetObjectClient().SetObjectId(objectId);
}
