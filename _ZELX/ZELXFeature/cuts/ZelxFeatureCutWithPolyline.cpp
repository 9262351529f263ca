/*
 * Cuts a body with the prism of an extruded polyline, by subtracting the prism or by keeping only
 * what it shares with the body. Cutting and querying share the mutable `m_prism`:
 * `PrepareVolatileData` fills it for one body, and `CleanVolatileData` empties its contour, which
 * marks it as not prepared. A query runs from `OnQueryStart` through calls of `IsModifSegment` to
 * `OnQueryEnd`. An `ApplyFeature` or `ModifiesBody` in between works on the same prism and clears
 * it on success, so the query has to be started again.
 */
#include "ZelxFeatureCutWithPolyline.h"

#include "DwgFiling.h"
#include "ListAttribute.h"
#include "ZeltGeBodyGeomProcessor.h"
#include "ZeltGeFunctions.h"
#include "ZeltGeSegment.h"
#include "ZelxGeCast.h"
#include "zelx_attribList.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr short kVersionWithPlacement = 2;
constexpr short kVersionWithCutType = 3;

constexpr double kLeastVolumeChange = 1e-6;
/// Has the kernel use its own tolerance.
constexpr double kDefaultTolerance = -1.0;

// The segment comes by value because `transformBy` changes it in place. With the extrusion
// direction turned into Z, dropping Z gives the view along the prism, where its mantle is just the
// contour.
ZeltGe::Segment Projected(ZelxASingleSegment3d segment, const KvGeMatrix3d& toPlan)
{
    segment.transformBy(toPlan);
    return ZelxGe::CastXY(segment);
}

} // namespace

const short ZelxFeatureCutWithPolyline::m_version = 3;

Kvad::ErrorStatus ZelxFeatureCutWithPolyline::dwgInFields(KvDbDwgFiler* filer)
{
    Dwg::RecordReader record(filer, Dwg::BasePart{ZelxFeature::dwgInFields(filer)}, m_version);
    record.Read(m_shape, m_extrusionDir, m_cutDir);
    // Placement and cut type joined the record later, so each is read only from the version that
    // introduced it. `dwgOutFields` has to write in this same order.
    record.ReadSince(kVersionWithPlacement, m_definingCoordSystem, m_definingSegment);
    return record.ReadSince(kVersionWithCutType, m_cutType);
}

Kvad::ErrorStatus ZelxFeatureCutWithPolyline::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, Dwg::BasePart{ZelxFeature::dwgOutFields(filer)}, m_version, m_shape,
                            m_extrusionDir, m_cutDir, m_definingCoordSystem, m_definingSegment, m_cutType);
}

ZelxIFeature* ZelxFeatureCutWithPolyline::CreateCopy() const
{
    return new ZelxFeatureCutWithPolyline(*this);
}

bool ZelxFeatureCutWithPolyline::ApplyFeature(ZeltGe::MultiBody& body, ZelxIGeEntity* entity,
                                              ZelxBodyConstructParams*)
{
    ZeltGe::MultiBody tool;
    if (!PrepareVolatileData(body, entity) || !m_prism.MakeSolid(tool))
        return false;
    // Turns away unknown cut types: a value of 7 is neither `eRemoveSide` nor one of the two
    // closed kinds. Without this test it would be treated as a subtraction below.
    if (GetCutType() != eRemoveSide && !IsShapeClosed())
        return false;

    const ZeltGe::BoolOperation operation =
        GetCutType() == eKeepInside ? ZeltGe::eIntersect : ZeltGe::eSubtract;
    if (!ZeltGe::BodyGeomProcessor(&body).BoolOper(tool, operation))
        return false;

    CleanVolatileData();
    return true;
}

bool ZelxFeatureCutWithPolyline::ModifiesBody(const ZeltGe::MultiBody* body, ZelxIGeEntity* entity)
{
    if (!body)
        return false;

    // The trial cut is made on a copy because `ApplyFeature` changes the body it is given. A cut
    // that succeeds but misses the body leaves the volume as it was, and so answers false.
    ZeltGe::MultiBody trial = *body;
    return ApplyFeature(trial, entity, nullptr) &&
           std::abs(trial.GetVolume() - body->GetVolume()) > kLeastVolumeChange;
}

HwIAttribute* ZelxFeatureCutWithPolyline::GetAttribute(long attr, int index)
{
    switch (attr) {
    case ZELX_ATT_PLANE:
        return &m_extrusionDir;
    case ZELX_ATT_SHAPE:
        return ListAttribute::At(m_shape, index);
    case ZELX_ATT_DIRECTION:
        return &m_cutDir;
    case ZelxAtt::kCutType:
        return &m_cutType;
    default:
        return ZelxFeature::GetAttribute(attr, index);
    }
}

bool ZelxFeatureCutWithPolyline::GetAttrNum(long attr, int& count) const
{
    return attr == ZELX_ATT_SHAPE ? ListAttribute::Count(m_shape, count)
                                  : ZelxFeature::GetAttrNum(attr, count);
}

bool ZelxFeatureCutWithPolyline::SetAttrNum(long attr, int count)
{
    return attr == ZELX_ATT_SHAPE && ListAttribute::Resize<std::int16_t>(m_shape, count);
}

void ZelxFeatureCutWithPolyline::OnQueryStart(const ZeltGe::MultiBody* body,
                                              const ZelxIGeEntity* entity) const
{
    // An emptied contour has fewer than two segments, which is how `IsModifSegment` knows that it
    // has nothing to compare with.
    if (!body || !PrepareVolatileData(*body, entity))
        CleanVolatileData();
}

bool ZelxFeatureCutWithPolyline::IsModifSegment(const ZeltGe::SingleSegment3d& segment) const
{
    if (m_prism.contour.size() < 2)
        return false;
    if (!ZeltGe::IsPointInExtents(segment.GetFirstPoint(), m_prism.extents, false) &&
        !ZeltGe::IsPointInExtents(segment.GetLastPoint(), m_prism.extents, false))
        return false;

    // An edge along the extrusion shrinks to a point, which only has to touch the contour.
    const ZeltGe::Segment asked = Projected(segment, m_prism.toPlan);
    // A segment shorter than `LengthEngMM` could never overlap by that much, so it needs only its
    // own length less `LengthMM`. For a projected length of 0 the demand turns negative.
    const double leastOverlap =
        std::min(ZeltGe::g_eps.LengthEngMM(), asked.Length() - ZeltGe::g_eps.LengthMM());

    const auto isOverlapped = [&](const ZelxASingleSegment3d& side) {
        return Projected(side, m_prism.toPlan)
            .IsPartiallyOverlappedBy(asked, leastOverlap, kDefaultTolerance);
    };
    return std::ranges::any_of(ZelxGe::ConvertToSingleSegments(m_prism.contour, IsShapeClosed()),
                               isOverlapped);
}
