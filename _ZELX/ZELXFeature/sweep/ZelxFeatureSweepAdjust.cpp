#include "ZelxFeatureSweep.h"

#include "ZeltGeBodyStructureIterator.h"
#include "ZelxISvFeature.h"
#include "detail/Mitre.h"
#include "detail/Partner.h"

namespace {

/// An edge that ends this near to the adjust plane counts as crossing it.
constexpr double kCrossingSlack = 1.0;

bool IsCurved(const ZelxBodyEntity& member)
{
    const ZelxIGeAxialEntity* axial = member.GeAxialEntity();
    return axial && !axial->GetAxis().IsLineSegment();
}

bool Crosses(const Polykern::Edge& edge, const KvGePlane& plane)
{
    const double start = plane.signedDistanceTo(edge.point());
    const double end = plane.signedDistanceTo(edge.endPoint());
    return std::abs(start) < kCrossingSlack || std::abs(end) < kCrossingSlack || start * end < kCrossingSlack;
}

/// The signed distance from `limit` of the nearest place within reach where a round edge crosses `crossed`.
std::optional<double> ShiftToNearestCrossing(const ZeltGe::MultiBody& solid, const KvGePlane& crossed,
                                             const KvGePlane& limit)
{
    std::optional<double> nearest;
    for (ZeltGe::BodyStructureIterator walk(&solid); !walk.IsEnd(); ++walk) {
        KvGePoint3d crossing;
        if (!walk.GetEdge()->isOnCircle() || !Crosses(*walk.GetEdge(), crossed) ||
            !crossed.intersectWith(KvGeLine3d(walk.GetPoint(), walk.GetNextPoint()), crossing))
            continue;
        const double shift = limit.signedDistanceTo(crossing);
        if (std::abs(shift) < std::abs(nearest.value_or(kFarthestAdjustment)))
            nearest = shift;
    }
    return nearest;
}

ZelxFeatureSweep* SweepOf(ZelxAFeature& holder)
{
    return holder.GetType() == ZelxISvFeature::eSweep ? dynamic_cast<ZelxFeatureSweep*>(holder.GetFeature())
                                                      : nullptr;
}

} // namespace

void ZelxFeatureSweep::AdjustSecPlane(const ZeltGe::MultiBody& body)
try {
    const OpenedPartner partner = OpenPartner(SecondPartner());
    const ZeltGe::MultiBody* partnerSolid = partner ? partner->GetSolid(ZelxIBody::eOwnSolid) : nullptr;
    const std::optional<KvGePlane> limit = PlaneThrough(m_limitPlane.GetPoints());
    if (!partnerSolid || !limit)
        return;

    const auto& [first, second, third] = m_adjustPlane.GetPoints();
    const MitreJoint joint{*limit, m_path.GetFirstPoint(), (second - first).crossProduct(third - first)};
    const std::optional<PlanePoints> mitre =
        FindMitre(joint, {body, !m_secondPath.IsLineSegment()}, {*partnerSolid, IsCurved(*partner)});
    if (!mitre || (!partner->isWriteEnabled() && partner->upgradeOpen() != Kvad::eOk))
        return;

    AdjustPartnerPlane(*mitre, *partner);
    TakeAdjustedPlane(*mitre);
} catch (...) {
    // The request stands, and the member is cut at the plane as it is.
}

void ZelxFeatureSweep::AdjustNearPlane()
try {
    const OpenedPartner partner = OpenPartner(SecondPartner());
    const ZeltGe::MultiBody* partnerSolid = partner ? partner->GetSolid(ZelxIBody::eOwnSolid) : nullptr;
    const std::optional<KvGePlane> limit = PlaneThrough(m_limitPlane.GetPoints());
    const std::optional<KvGePlane> crossed = PlaneThrough(m_adjustPlane.GetPoints());
    if (!partnerSolid || !limit || !crossed)
        return;

    if (const std::optional<double> shift = ShiftToNearestCrossing(*partnerSolid, *crossed, *limit)) {
        TransformPlane(m_limitPlane, KvGeMatrix3d::translation(limit->normal() * *shift));
        m_planeAdjust = eAdjustNone;
    }
} catch (...) {
    // The request stands, and the member is cut at the plane as it is.
}

void ZelxFeatureSweep::AdjustPartnerPlane(const PlanePoints& points, ZelxIBody& partner) const
{
    std::vector<ZelxAConnection>* connections = partner.GetConnections();
    if (!connections)
        return;

    for (ZelxAConnection& connection : *connections) {
        if (connection.m_Object.Get() != FirstPartner())
            continue;
        for (ZelxAConnectionFeature& holder : connection.m_Features) {
            if (ZelxFeatureSweep* sweep = SweepOf(holder); sweep && HasSameLimitAs(*sweep))
                sweep->TakeAdjustedPlane(points);
        }
    }
}

bool ZelxFeatureSweep::HasSameLimitAs(const ZelxFeatureSweep& other) const
{
    return m_limitType == other.m_limitType && m_planeAdjust == other.m_planeAdjust &&
           m_limitPlane.GetPoints() == other.m_limitPlane.GetPoints();
}

void ZelxFeatureSweep::TakeAdjustedPlane(const PlanePoints& points)
{
    m_limitPlane.SetPoints(points);
    m_planeAdjust = eAdjustNone;
}
