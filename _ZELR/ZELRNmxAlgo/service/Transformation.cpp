/*
 * Tells vertical bars apart and moves objects by a matrix, addressed by id. ResetVerticalBarLevel
 * filters through IsVerticalBar, opens the object for writing, measures its lift and moves it by
 * the inverse. The lift goes back to the caller, who can pass it to TransformEntityObject to
 * restore the old level. Both moves end in Move.
 */
#include "ZELTJobSettings.h"
#include "ZelrReUtil.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

namespace {

/// Null for every other kind of object.
const ZelrRealBar* RealBarOfPlainBar(ZelrObject& object)
{
    return ZelrReUtil::GetReObjType(&object) == ZELR_OBJ_BAR ? object.GetRealBar() : nullptr;
}

KvGeMatrix3d LiftOf(ZelrObject& object)
{
    const ZelrRealBar* realBar = RealBarOfPlainBar(object);
    // Anything but a plain bar counts as level 0, which makes the lift an identity matrix. A base
    // point at z = 250 gives a lift of +250, and the reset then moves the bar by -250.
    const double level = realBar ? realBar->GetPoint(ZelrRealBar::kBasePoint).z : 0.0;
    return KvGeMatrix3d::translation(KvGeVector3d(0.0, 0.0, level));
}

void Move(HwISvAlgo& service, ZelrObject& object, const KvGeMatrix3d& transform, bool log)
{
    if (log && service.IsCatalogItem(&object, 0, 0))
        object.GetModifyLog().AddEntry();
    object.TransformBy(transform);
    object.Update();
}

} // namespace

bool ZelrSvAlgoService::IsVerticalBar(KvDbObjectId id)
{
    const KvDbObjectId objectId = ObjectIdBehind(id);
    // True is also the answer for an id that is no catalog item or cannot be opened, so true alone
    // does not prove that there is a bar.
    if (!IsCatalogItemById(objectId, 0, 0))
        return true;

    const OpenObject<ZelrObject> object(objectId);
    if (!object)
        return true;

    KvGeTol tolerance;
    tolerance.setEqualVector(ZELR_EPSILON().vector);
    const ZelrRealBar* realBar = RealBarOfPlainBar(*object);
    return realBar && realBar->GetDirection().isParallelTo(KvGeVector3d::kZAxis, tolerance);
}

bool ZelrSvAlgoService::ResetVerticalBarLevel(KvDbObjectId id, KvGeMatrix3d& lift, bool log)
{
    if (!IsVerticalBar(id))
        return false;

    const OpenObject<ZelrObject> object = OpenBehind(id, KvDb::kForWrite);
    if (!object)
        return false;

    lift = LiftOf(*object);
    Move(*this, *object, lift.inverse(), log);
    return true;
}

bool ZelrSvAlgoService::TransformEntityObject(KvDbObjectId id, const KvGeMatrix3d& transform, bool log)
{
    const OpenObject<ZelrObject> object = OpenBehind(id, KvDb::kForWrite);
    if (!object)
        return false;

    Move(*this, *object, transform, log);
    return true;
}
