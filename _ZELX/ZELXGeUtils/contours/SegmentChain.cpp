/*
 * Widens extents by a segment, either by its defining points alone or by the whole curve as well.
 * The second way starts with the first, so the points count even where no curve can be measured.
 */
#include "detail/SegmentChain.h"

#include "ZelxCurveCtrl.h"

#include <memory>

namespace {

// The caller owns the curve. Types other than arc and circle give null.
std::unique_ptr<KvGeCurve3d> HostCurveOf(const ZelxASegment3d& segment)
{
    const KvGePoint3d& first = segment.GetFirstPoint();
    const KvGePoint3d& second = segment.GetCurveSecondPoint();
    const KvGePoint3d& third = segment.GetCircleThirdPoint();
    switch (segment.GetSegmentType()) {
    case ZeltGe::eArc:
        return std::unique_ptr<KvGeCurve3d>(ZelxCurveCtrl::CreateArc(first, second, third));
    case ZeltGe::eCircle:
        return std::unique_ptr<KvGeCurve3d>(ZelxCurveCtrl::CreateCircle(first, second, third));
    default:
        return nullptr;
    }
}

} // namespace

void AddDefiningPoints(KvDbExtents& extents, const ZelxASegment3d& segment)
{
    const long type = segment.GetDefinitionType();
    // A line adds just its first point, not its end. Types not named here add nothing.
    if (type == ZeltGe::eLine) {
        extents.addPoint(segment.GetFirstPoint());
    } else if (type == ZeltGe::eArc || type == ZeltGe::eCircle) {
        extents.addPoint(segment.GetFirstPoint());
        extents.addPoint(segment.GetCurveSecondPoint());
        extents.addPoint(segment.GetCircleThirdPoint());
    }
}

void AddWholeSegment(KvDbExtents& extents, const ZelxASegment3d& segment)
{
    AddDefiningPoints(extents, segment);

    const std::unique_ptr<KvDbEntity> entity(ZelxCurveCtrl::CreateEntity(HostCurveOf(segment).get()));
    const KvDbCurve* curve = KvDbCurve::cast(entity.get());
    KvDbExtents curveExtents;
    // The points alone can fall short of the curve: a circle through (10,0), (0,10) and (-10,0)
    // has points with y from 0 to 10, yet it reaches down to y = -10.
    if (curve && curve->getGeomExtents(curveExtents) == Kvad::eOk)
        extents.addExt(curveExtents);
}
