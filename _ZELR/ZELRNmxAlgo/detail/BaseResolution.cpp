/*
 * Finds what a pull or a tablet refers to: the kind of the data decides whether the link is read
 * from attributes or through the tablet's methods. Either link may name an entity, so it goes
 * through ObjectIdBehind.
 */
#include "detail/BaseResolution.h"

#include "ZELTObjectMaps.h"
#include "ZelrHwIData.h"
#include "ZelrKinds.h"
#include "ZelrObjectClasses.h"
#include "detail/OpenObject.h"

using namespace Zelr;

namespace {

ZelrBase BaseOfPull(ZelrHwIData pull)
{
    const long shapeNumber = pull.Get(Numbers::kShapeNumber, ZelrBase::kNone);
    // The sub-index is 0 here, not kNone.
    return {ObjectIdBehind(pull.Get(Base::kLink)), static_cast<int>(shapeNumber), 0};
}

std::optional<ZelrBase> BaseOfTablet(const ZelrReTablet* tablet)
{
    if (!tablet)
        return std::nullopt;
    return ZelrBase{ObjectIdBehind(tablet->GetReinforcementId()), tablet->GetReinforcementShapeIdx(),
                    tablet->GetSubIndex()};
}

} // namespace

std::optional<ZelrBase> ResolveBase(HwIData* data)
{
    if (!data)
        return std::nullopt;

    switch (GetObjectMaps(ZELTCONTEXT_REINF)->Obj2Num(data->GetName())) {
    case ZELR_OBJ_BARPULL:
    case ZELR_OBJ_SURFACEPULL:
    case ZELR_OBJ_BARSPRINGPULL:
    case ZELR_OBJ_NETSIDEPULL:
        return BaseOfPull(data);
    case ZELR_OBJ_TABLET:
        return BaseOfTablet(dynamic_cast<const ZelrReTablet*>(data));
    default:
        return std::nullopt;
    }
}

std::optional<ZelrBase> ResolveBaseOfId(KvDbObjectId objectId)
{
    // The temporary keeps the object open until ResolveBase returns; an id that opens nothing
    // gives null and so no base.
    return ResolveBase(OpenObject<ZelrObject>(objectId).get());
}
