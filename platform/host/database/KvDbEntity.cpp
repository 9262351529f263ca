#include "KvDbEntity.h"

KVRX_DEFINE_MEMBERS(KvDbEntity, KvDbObject)

Kvad::ErrorStatus KvDbEntity::transformBy(const KvGeMatrix3d&)
{
    return Kvad::eNotApplicable;
}
