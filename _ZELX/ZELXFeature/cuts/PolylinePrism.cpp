// How the cut with polyline turns its shape into a prism through the member's body.

#include "ZeltGeMultiBody.h"
#include "ZelxFeatureCutWithPolyline.h"
#include "ZelxGeCast.h"
#include "ZelxIGeEntity.h"
#include "ZelxPosition.h"
#include "ZelxProfileCtrl.h"

#include <optional>

namespace {

/// The prism runs through a box this many times the size of the body's.
constexpr double kBoxScale = 2.0;
/// How near to 1 the product of two unit vectors is when they count as parallel.
constexpr double kParallelTolerance = 1e-6;
constexpr int kCircleApproxContext = 0;
constexpr int kFirstSpan = 0;

/// The ranges of a box, as far as they matter to a prism along its third axis.
struct BoxSize
{
    explicit BoxSize(const ZeltGe::BoundingBox& box)
    {
        KvGePoint3d low;
        KvGePoint3d high;
        box.GetRanges(low.x, high.x, low.y, high.y, low.z, high.z);
        across = (high.x - low.x) + (high.y - low.y);
        bottom = low.z;
    }

    double across; ///< the sum of its two widths
    double bottom;
};

/// The upright line through the middle of the body.
std::optional<ZelxASingleSegment3d> CentreLine(const ZeltGe::MultiBody* body)
{
    KvDbExtents extents;
    if (!body || !body->GetExtents(extents))
        return std::nullopt;

    const KvGePoint3d low = extents.minPoint();
    const KvGePoint3d high = extents.maxPoint();
    const KvGePoint2d centre = ZelxGe::CastXY(low + (high - low) / 2.0);
    return ZeltGe::SingleSegment3d(ZelxGe::CastXY(centre, low.z), ZelxGe::CastXY(centre, high.z));
}

std::optional<ZelxASingleSegment3d> ReferenceSegment(const ZeltGe::MultiBody* body,
                                                     const ZelxIGeEntity& entity)
{
    switch (entity.GetKind()) {
    case ZelxIGeEntity::eOnSegment:
        return entity.GetRefSegment();
    case ZelxIGeEntity::eOnSpans:
        return entity.GetRefSegment(kFirstSpan, ZelxPosition::eCenter);
    default:
        return CentreLine(body);
    }
}

KvGeMatrix3d WithOrigin(KvGeMatrix3d frame, const KvGePoint3d& origin)
{
    return frame.setTranslation(origin.asVector());
}

/// A left-handed frame whose third axis runs along `direction`.
KvGeMatrix3d FrameAlong(const KvGePoint3d& origin, const KvGeVector3d& direction)
{
    const KvGeVector3d along = direction.normal();
    const KvGeVector3d across = along.perpVector().normal();
    return KvGeMatrix3d().setCoordSystem(origin, across, across.crossProduct(along), along);
}

ZelxASegment3d LineFrom(const KvGePoint3d& point)
{
    ZelxASegment3d line;
    line.SetLineSegment(point);
    return line;
}

/// Makes `path` the border of the region that it sweeps when its ends are moved by `reach`.
/// A path whose ends lie along `reach` stays as it is.
void CloseTowards(ZelxContour3d& path, const KvGeVector3d& reach)
{
    const KvGePoint3d start = path.front().GetFirstPoint();
    const KvGePoint3d end = path.back().GetFirstPoint();
    if (1.0 - std::abs(reach.normal().dotProduct((end - start).normal())) <= kParallelTolerance)
        return;

    path.insert(path.begin(), LineFrom(start + reach));
    path.push_back(LineFrom(end + reach));
}

} // namespace

void ZelxFeatureCutWithPolyline::SetOrigCs(const ZeltGe::MultiBody* body, const ZelxIGeEntity* entity)
{
    if (!entity)
        return;

    m_definingCoordSystem.SetMatrix(entity->GetCoordSystem());
    if (const std::optional<ZelxASingleSegment3d> segment = ReferenceSegment(body, *entity))
        m_definingSegment = *segment;
}

/// The shape keeps its place relative to the end of the member that is nearer to its first point.
KvGeMatrix3d ZelxFeatureCutWithPolyline::ToPresentPlacement(const ZeltGe::MultiBody& body,
                                                            const ZelxIGeEntity& entity) const
{
    const KvGePoint3d& shapeStart = m_shape.front().GetFirstPoint();
    const bool followsStart = m_definingSegment.GetFirstPoint().distanceTo(shapeStart) <
                              m_definingSegment.GetLastPoint().distanceTo(shapeStart);
    const auto anchorOf = [followsStart](const ZelxASingleSegment3d& segment) {
        return followsStart ? segment.GetFirstPoint() : segment.GetLastPoint();
    };

    const ZelxASingleSegment3d presentSegment =
        ReferenceSegment(&body, entity).value_or(ZelxASingleSegment3d());
    const KvGeMatrix3d defining = WithOrigin(m_definingCoordSystem.GetMatrix(), anchorOf(m_definingSegment));
    const KvGeMatrix3d present = WithOrigin(entity.GetCoordSystem(), anchorOf(presentSegment));
    return present * defining.inverse();
}

bool ZelxFeatureCutWithPolyline::PrepareVolatileData(const ZeltGe::MultiBody& body,
                                                     const ZelxIGeEntity* entity) const
{
    if (m_shape.size() < 2 || !entity || GetExtrusionDir().isZeroLength())
        return false;

    const KvGeMatrix3d toPresent = ToPresentPlacement(body, *entity);
    const KvGeVector3d direction = toPresent * GetExtrusionDir();
    ZelxContour3d& contour = m_prism.contour;
    contour = m_shape;
    contour.transformBy(toPresent);

    ZeltGe::BoundingBox box;
    if (!body.GetBoundingBox(box, FrameAlong(contour.front().GetFirstPoint(), direction)))
        return false;
    box.Scale(kBoxScale);

    const BoxSize size(box);
    contour.transformBy(KvGeMatrix3d::translation(direction.normal() * size.bottom));
    if (GetCutType() == eRemoveSide) {
        contour.Extend(box);
        CloseTowards(contour, toPresent * GetCutDir() * size.across);
    }
    m_prism.ExtrudeThrough(box, direction);
    return true;
}

/// The contour must lie on the bottom of `box`.
void ZelxFeatureCutWithPolyline::Prism::ExtrudeThrough(const ZeltGe::BoundingBox& box,
                                                       const KvGeVector3d& direction)
{
    const KvGePoint3d middleOfBottom = box.GetPoint(0.5, 0.5, 0.0);
    box.CutLine(KvGeLine3d(middleOfBottom, direction), start, end);
    toPlan = WithOrigin(FrameAlong(KvGePoint3d::kOrigin, end - start).inverse(), start);

    extents = KvDbExtents(start, start);
    extents.addPoint(end);
    for (const ZelxASegment3d& segment : contour)
        extents.addPoint(segment.GetFirstPoint());
}

bool ZelxFeatureCutWithPolyline::Prism::MakeSolid(ZeltGe::MultiBody& solid) const
{
    ZelxComposedProfile3d profile;
    profile.emplace_back().Contour() = contour;

    ZelxProfileCtrl extruder(kCircleApproxContext);
    extruder.SetProfile(profile, end - start);
    return extruder.MakeBody(solid.SingleBody().PolykernBody()) && solid.IsValid();
}
