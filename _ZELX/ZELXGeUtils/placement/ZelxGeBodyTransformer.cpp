/*
 * Places a body by a reference segment, taken from its bounding box or from a stored segment that
 * has a length. Moves, turns and alignments read the current reference, build a matrix from it and
 * pass it to `Apply`. That step changes the body, the stored segment and the reference system
 * together, so the next call starts from the new position. The system, edge and foothold must be
 * set before the change that is to use them.
 */
#include "ZelxGeBodyTransformer.h"

#include "Attempt.h"
#include "ZeltGeEpsilon.h"
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "ZelxGeFunctions.h"
#include "detail/FootholdGrid.h"

namespace ZelxGe {
namespace {

/// The turn about the vertical through `pivot` after which two unit vectors look alike from above.
KvGeMatrix3d TurnInPlan(const KvGeVector3d& from, const KvGeVector3d& to, const KvGePoint3d& pivot)
{
    // A vertical vector has no heading in the plan. Without a turn here, the whole rotation is
    // left to `ShortestTurn`.
    if (CastXY(from).length() <= gZelxEpsLength || CastXY(to).length() <= gZelxEpsLength)
        return {};

    const double angle = GetSignedAngle(CastXY(from), CastXY(to));
    if (std::abs(angle) <= kAngleTolerance)
        return {};
    return KvGeMatrix3d::rotation(angle, KvGeVector3d::kZAxis, pivot);
}

/// The shortest turn about `pivot` from one unit vector to another; between opposite ones, any half turn.
KvGeMatrix3d ShortestTurn(const KvGeVector3d& from, const KvGeVector3d& to, const KvGePoint3d& pivot)
{
    const double angle = from.angleTo(to);
    if (angle <= kAngleTolerance)
        return {};

    // Opposite vectors have no cross product to give an axis, so a perpendicular is used. Equal
    // ones have already returned above.
    const KvGeVector3d axis = from.crossProduct(to);
    return KvGeMatrix3d::rotation(angle, axis.isZeroLength() ? from.perpVector() : axis.normal(), pivot);
}

} // namespace

void BodyTransformer::SetRefCoordSystem(const KvGeVector3d& xAxis, const KvGeVector3d& yAxis,
                                        const KvGeVector3d& zAxis)
{
    KvDbExtents extents;
    const bool hasExtents = m_body && m_body->GetExtents(extents);
    // Without a body or its extents the axes still take effect, about the world's origin.
    m_refSystem.setCoordSystem(hasExtents ? extents.minPoint() : KvGePoint3d::kOrigin, xAxis, yAxis, zAxis);
}

bool BodyTransformer::MoveTo(const KvGePoint3d& target)
{
    KvGePoint3d reference;
    return GetRefPoint(reference) && Apply(KvGeMatrix3d::translation(target - reference));
}

bool BodyTransformer::Rotate(double angle)
{
    ZelxASingleSegment3d axis;
    return GetRefSegment(axis) && Apply(KvGeMatrix3d::rotation(angle, axis.AsVector(), axis.GetFirstPoint()));
}

bool BodyTransformer::AlignTo(const KvGePoint3d& target, const KvGeVector3d& direction)
{
    ZelxASingleSegment3d reference;
    // The move comes first, because the segment must be read where the body now stands. The
    // reference point then lies on `target`, the pivot of both turns, and stays there.
    if (!MoveTo(target) || !GetRefSegment(reference))
        return false;

    const KvGeVector3d present = reference.AsVector().normal();
    const KvGeVector3d wanted = direction.normal();
    // The move is already done, so having nothing to turn counts as success.
    if (direction.length() < ZeltGe::g_eps.Math() || present.angleTo(wanted) <= kAngleTolerance)
        return true;

    const KvGeMatrix3d turn = TurnInPlan(present, wanted, target);
    // The right-hand matrix acts first, and the tilt is measured from the vector it has already
    // turned. From +X to (0, 0.6, 0.8), the plan turn of 90° gives +Y, and the second turn raises
    // it by about 53°.
    return Apply(ShortestTurn(turn * present, wanted, target) * turn);
}

bool BodyTransformer::GetRefSegment(ZelxASingleSegment3d& segment) const
{
    // A stored segment with length wins over the box, and then neither the foothold nor a body is
    // needed.
    if (m_refSegment.GetLength() > 0.0) {
        segment = m_refSegment;
        return true;
    }

    const std::optional<detail::GridPlace> place = detail::GridPlace::Of(m_refFoothold);
    ZeltGe::BoundingBox box;
    if (!place || !m_body || !m_body->GetBoundingBox(box, m_refSystem))
        return false;

    // Both ends share one place in the width and height of the box and differ only in the last
    // share, 0 at the start and 1 at the end.
    segment.SetLineSegment(box.GetPoint(place->WidthShare(), place->HeightShare(), 0.0),
                           box.GetPoint(place->WidthShare(), place->HeightShare(), 1.0));
    return true;
}

bool BodyTransformer::GetRefPoint(KvGePoint3d& point) const
{
    const bool isEnd = m_refEdge == ZelxPosition::eUpperEnd || m_refEdge == ZelxPosition::eLowerEnd;
    ZelxASingleSegment3d segment;
    if (!isEnd || !GetRefSegment(segment))
        return false;

    point = m_refEdge == ZelxPosition::eUpperEnd ? segment.GetLastPoint() : segment.GetFirstPoint();
    return true;
}

void BodyTransformer::GetRefCoordSystem(KvGePoint3d& origin, KvGeVector3d& xAxis, KvGeVector3d& yAxis,
                                        KvGeVector3d& zAxis) const
{
    m_refSystem.getCoordSystem(origin, xAxis, yAxis, zAxis);
}

bool BodyTransformer::Apply(const KvGeMatrix3d& change)
{
    // The body goes first: if it refuses, the segment and the system stay as they were and still
    // match it. Without a body, only these two change.
    if (m_body && !Attempt([&] { m_body->Transform(change); }))
        return false;

    m_refSegment.transformBy(change);
    m_refSystem.preMultBy(change);
    return true;
}

} // namespace ZelxGe
