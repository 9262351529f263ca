#include "ZelxFeatureSweep.h"

#include "ZelxEpsLength.h"
#include "ZelxGeFunctions.h"
#include "detail/LimitPlane.h"

namespace {

/// A straight member gets at least this length when its limit plane may still move.
constexpr double kLeastLengthToAdjust = 750.0;
constexpr double kMarginBeyondPlane = 5.0;
constexpr double kLineSafetyFactor = 2.0;
constexpr double kArcSafetyFactor = KvGe::kTwoPi;
constexpr double kWidestArcAngle = 0.7 * KvGe::kPi;

/// The plane that a sweep has to pass, and by how much.
struct Goal
{
    KvGePlane plane;
    double margin = 0.0;
};

std::optional<Goal> GoalAtPlane(const PlanePoints& points)
{
    const std::optional<KvGePlane> plane = PlaneThrough(points);
    if (!plane)
        return std::nullopt;
    return Goal{*plane, kMarginBeyondPlane};
}

std::optional<Goal> GoalAtProfile(const ZelxComposedProfile3d& profile, const KvGePoint3d& seenFrom)
{
    KvGePoint3d first;
    KvDbExtents extents;
    if (!profile.GetFirstPoint(first) || !profile.GetGeomExtents(extents))
        return std::nullopt;
    return Goal{KvGePlane(first, seenFrom - first), extents.minPoint().distanceTo(extents.maxPoint())};
}

/// How much farther than one of its points the rest of a profile may have to run to a slanted plane.
double LeadOfSlant(const ZeltGe::BoundingBox& profileBox, const KvGeVector3d& direction,
                   const KvGeVector3d& normal)
{
    const double slant = AcuteAngle(direction, normal);
    if (slant <= ZelxGe::kAngleTolerance)
        return 0.0;
    return std::tan(slant) * profileBox.CalcSize(direction.crossProduct(direction.crossProduct(normal)));
}

} // namespace

bool ZelxFeatureSweep::ExtendPath(KvGePoint3d& start, double& length) const
{
    if (!m_extends)
        return false;

    double needed = 0.0;
    if (m_limitType != eNoLimit) {
        if (!EstimateMaxSweepLen(needed) || needed <= gZelxEpsLength)
            return false;
        if (m_secondPath.IsLineSegment() && m_planeAdjust != eAdjustNone)
            needed = std::max(needed, kLeastLengthToAdjust);
    }
    start = m_path.GetFirstPoint();
    length = std::max(m_path.GetLength(), needed);
    return true;
}

bool ZelxFeatureSweep::EstimateMaxSweepLen(double& length) const
{
    KvGePoint3d first;
    KvDbExtents extents;
    if (!m_profile.GetFirstPoint(first) || !m_profile.GetGeomExtents(extents))
        return false;

    std::optional<Goal> goal;
    if (m_limitType == eLimitPlane)
        goal = GoalAtPlane(m_limitPlane.GetPoints());
    else if (m_limitType == eLimitPath)
        goal = GoalAtProfile(m_limitProfile, first);

    const KvGeVector3d direction = m_path.StartDir();
    if (!goal || KvGe::kHalfPi - AcuteAngle(direction, goal->plane.normal()) < ZelxGe::kAngleTolerance)
        return false;
    KvGePoint3d reached;
    if (!goal->plane.intersectWith(KvGeLine3d(first, direction), reached))
        return false;

    const double reach = first.distanceTo(reached) + goal->margin;
    const ZeltGe::BoundingBox box(extents, KvGeMatrix3d::kIdentity);
    if (m_path.IsLineSegment()) {
        length = kLineSafetyFactor * (reach + LeadOfSlant(box, direction, goal->plane.normal()));
        return true;
    }

    KvGeCircArc3d arc;
    if (!m_path.GetCircArcSegment(arc, false))
        return false;
    length = std::min(kArcSafetyFactor * (reach + box.CalcProjectedSize(arc.normal())),
                      kWidestArcAngle * arc.radius());
    return true;
}
