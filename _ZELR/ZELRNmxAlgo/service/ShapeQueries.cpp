/*
 * Answers questions about reference points, shapes and spatial bars, and resets shape state.
 * Functions that take an id open what is behind it and pass the data to their counterpart that
 * takes data, so the rules sit in one place. Shape associations are found by a linear search that
 * opens them one after another.
 */
#include "ZelrObjectClasses.h"
#include "ZelrReUtil.h"
#include "ZelrTAssociationIdIterator.h"
#include "detail/OpenObject.h"
#include "detail/ZelrSvAlgoService.h"

using namespace Zelr;

namespace {

KvGeVector3d ReferenceVectorOf(ZelrHwIData data)
{
    // This kind has no reference point to read; a vector perpendicular to its base line is used
    // instead.
    if (ZelrReUtil::GetReObjType(data) == ZELR_OBJ_RE_NETSIDE_DCONSTLINE)
        return (data.Get(kBaseLine[1]) - data.Get(kBaseLine[0])).perpVector();
    // The net distribution's direction serves as the default when no reference point is stored.
    return data.Get(kReferencePoint, data.Get(NetDistribution::kDirection)).asVector();
}

bool NamesShape(ZelrHwIData association, KvDbObjectId shapeId, long number)
{
    const int count = association.Count(kAssociatedShapes.attribute);
    for (int index = 0; index < count; ++index) {
        // Shape and number must match at the same index. With shapes A, B and numbers 1, 2, asking
        // for A with 2 finds nothing.
        if (association.Holds(kAssociatedShapes[index], shapeId) &&
            association.Holds(Numbers::kShapeNumber[index], number))
            return true;
    }
    return false;
}

} // namespace

KvGeVector2d ZelrSvAlgoService::GetReferencePoint(HwIData* data)
{
    const KvGeVector3d reference = ReferenceVectorOf(data);
    // The z part is dropped, so the result is the projection on the xy plane.
    return {reference.x, reference.y};
}

KvGeVector2d ZelrSvAlgoService::GetReferencePointById(KvDbObjectId entityId)
{
    return AskThroughEntity<ZelrEnReinforcement>(entityId,
                                                 [this](HwIData* data) { return GetReferencePoint(data); });
}

long ZelrSvAlgoService::GetDistributionShape(KvDbObjectId& shapeId, long& shapeNumber, KvDbObjectId id,
                                             int zone)
{
    const OpenObject<ZelrReDistribution> distribution = OpenBehind<ZelrReDistribution>(id);
    // Both output arguments stay untouched if the distribution can't be opened.
    if (!distribution)
        return kFailure;

    const ZelrHwIData data = distribution.get();
    data.Read(Base::kShape[zone], shapeId);
    data.Read(Numbers::kShapeNumber[zone], shapeNumber);
    return kSuccess;
}

long ZelrSvAlgoService::FindShapeAssociation(KvDbObjectId& associationId, KvDbObjectId shapeId, long number)
{
    for (ZelrTAssociationIdIterator<ZelrAsTabletNumber> ids; ids.More(); ids.Next()) {
        // The first association that matches wins, and associationId is written only in that case.
        if (NamesShape(OpenObject<ZelrAssociation>(ids.Current()).get(), shapeId, number)) {
            associationId = ids.Current();
            return kSuccess;
        }
    }
    return kFailure;
}

bool ZelrSvAlgoService::IsBoundToShape(HwIData* data)
{
    return ZelrHwIData(data).Get(kBoundShape).isValid();
}

bool ZelrSvAlgoService::IsEntityBoundToShape(KvDbObjectId id)
{
    return IsBoundToShape(OpenBehind(id).get());
}

bool ZelrSvAlgoService::ClearShapeGeometryParams(HwIData* data)
{
    const ZelrHwIData bar = data;
    // The second field is set only if the first succeeded, and the result is true only if both
    // were.
    return bar.Set(kGeometryState, 0) && bar.Set(kShapeState, 0);
}

bool ZelrSvAlgoService::ClearEntityShapeGeometryParams(KvDbObjectId id)
{
    // This opens for writing, unlike the queries by id, because the fields are changed.
    return ClearShapeGeometryParams(OpenBehind(id, KvDb::kForWrite).get());
}

bool ZelrSvAlgoService::IsSpatialBar(HwIData* data)
{
    if (ZelrReUtil::Is3dBar(data) || ZelrReUtil::Is3dPoint(data))
        return true;

    // A bar that isn't spatial by its own type still counts as spatial if the object it is linked
    // to is a net or a net line.
    const long baseKind = ZelrReUtil::GetObjectType(ZelrHwIData(data).Get(Base::kLink));
    return ZelrReUtil::IsNetType(baseKind) || ZelrReUtil::IsNetDLineType(baseKind);
}

bool ZelrSvAlgoService::IsEntitySpatialBar(KvDbObjectId id)
{
    return IsSpatialBar(OpenBehind(id).get());
}
