/*
 * Finds the plane in which two members meet in a mitre, starting from a given limit plane.
 * `FindMitre` picks on each member the nearest crossing face for either side, and intersects the
 * faces of equal side to get two lines. A point on each line, and a third one along the first
 * line, span the mitre. The result is dropped when it strays too far from the limit plane, and for
 * curved members it is then drawn back to where their faces reach.
 */
#include "detail/Mitre.h"

#include "ZeltGeBodyStructureIterator.h"
#include "ZeltGeConvert.h"
#include "ZeltGeFunctions.h"
#include "ZelxEpsLength.h"

#include <algorithm>

namespace {

constexpr double kLargestTurn = KvGe::kPi / 6.0;
constexpr double kSideFaceToleranceDegrees = 0.01;
constexpr double kLeastSlantDegrees = 1.5;

/// How far a face goes behind the limit plane and ahead of it.
struct Reach
{
    double behind = 0.0;
    double ahead = 0.0;
};

struct CrossingFace
{
    const Polykern::Face* face = nullptr;
    Reach reach;
};

/// One face for each side of a member.
using CrossingFaces = std::array<CrossingFace, 2>;

bool IsSideFace(const Polykern::Face& face, const MitreJoint& joint)
{
    static const double perpendicular = ZeltGe::GetDotProdEpsForDeg(kSideFaceToleranceDegrees, false);
    static const double leastSlant = ZeltGe::GetDotProdEpsForDeg(kLeastSlantDegrees, true);
    const Polykern::Vector3d& normal = face.plane().normal;
    // A side face runs along the joint, so its normal is square to the joint direction. Faces that
    // stand too nearly square to the limit plane are left out. Absolute values let the normals
    // point either way.
    return std::abs(normal % joint.direction) < perpendicular &&
           std::abs(normal % joint.limit.normal()) > leastSlant;
}

/// Measured at the corners where the loop of the face first gets across; none if it doesn't.
std::optional<Reach> ReachAcross(const Polykern::Face& face, const KvGePlane& limit)
{
    std::optional<double> behind;
    std::optional<double> ahead;
    for (const Polykern::Edge* edge : face.edges()) {
        // Each corner overwrites the last one on its side until both sides are known. Distances of
        // 40, 30 and -5 give 30 ahead and 5 behind, the two corners around the crossing.
        const double distance = limit.signedDistanceTo(edge->point());
        if (distance <= gZelxEpsLength)
            behind = std::abs(distance);
        if (distance >= -gZelxEpsLength)
            ahead = std::abs(distance);
        if (behind && ahead)
            break;
    }
    if (!behind || !ahead || *behind + *ahead <= gZelxEpsLength)
        return std::nullopt;
    return Reach{*behind, *ahead};
}

int SideOf(const Polykern::Face& face, const MitreJoint& joint)
{
    // Opposite faces of a member have opposite normals and so fall on different sides. The joint
    // is the same for both members, which makes the numbers match: with direction Z and limit
    // normal (1,-1,0), the outer faces (0,1,0) and (1,0,0) both get side 1.
    return face.plane().normal.cross(joint.limit.normal()) % joint.direction > 0.0 ? 0 : 1;
}

double DistanceFromJoint(const Polykern::Face& face, const MitreJoint& joint)
{
    return KvGeLine3d(joint.point, joint.direction)
        .distanceTo(joint.limit.closestPointTo(face.edgeLoop()->point()));
}

/// On each side of `solid`, the side face across the limit plane that is nearest to the joint.
std::optional<CrossingFaces> FindCrossingFaces(const ZeltGe::MultiBody& solid, const MitreJoint& joint)
{
    CrossingFaces faces;
    for (ZeltGe::BodyStructureIterator walk(&solid); !walk.IsEnd(); walk.NextFace()) {
        const Polykern::Face& face = *walk.GetFace();
        const std::optional<Reach> reach =
            IsSideFace(face, joint) ? ReachAcross(face, joint.limit) : std::nullopt;
        CrossingFace& nearest = faces[SideOf(face, joint)];
        // The faces are held by pointer, so the solid has to outlive the result. Of two equally
        // near faces, the one walked first stays.
        if (reach &&
            (!nearest.face || DistanceFromJoint(face, joint) < DistanceFromJoint(*nearest.face, joint)))
            nearest = {&face, *reach};
    }
    if (!faces[0].face || !faces[1].face)
        return std::nullopt;
    return faces;
}

/// The line in which two faces meet, from its point nearest to the first corner of `own`.
std::optional<KvGeLine3d> MeetingLine(const Polykern::Face& own, const Polykern::Face& partner)
{
    KvGeLine3d line;
    if (!ZeltGe::Convert(own.plane()).intersectWith(ZeltGe::Convert(partner.plane()), line))
        return std::nullopt;
    // `FindMitre` takes this starting point as a point of the mitre, so it has to lie near the
    // face and not just anywhere on the line.
    return KvGeLine3d(line.closestPointTo(KvGePoint3d(own.edgeLoop()->point())), line.direction());
}

bool IsNear(const PlanePoints& mitre, const KvGePlane& limit)
{
    const std::optional<KvGePlane> plane = PlaneThrough(mitre);
    // The turn may be up to 30 degrees, whichever way the normals look. Coinciding first points
    // span no plane and are refused here as well.
    return plane && AcuteAngle(plane->normal(), limit.normal()) < kLargestTurn &&
           limit.distanceTo(mitre[0]) < kFarthestAdjustment &&
           limit.distanceTo(mitre[1]) < kFarthestAdjustment;
}

/// Draws the first two points of `mitre` towards the limit plane until they are within reach of their faces.
void KeepWithinFaces(PlanePoints& mitre, const CrossingFaces& faces, const KvGePlane& limit)
{
    // Taken before the loop moves the first point. Setting the third point from it again keeps the
    // mitre parallel to the first meeting line.
    const KvGeVector3d alongJoint = mitre[2] - mitre[0];
    for (const std::size_t side : {0, 1}) {
        const double distance = limit.signedDistanceTo(mitre[side]);
        // With 5 behind and 8 ahead, a point at 12 moves back by 4 and one at -7 forward by 2.
        // Neither reach is negative, so the bounds are in order and the limit plane itself is
        // always allowed.
        const double allowed = std::clamp(distance, -faces[side].reach.behind, faces[side].reach.ahead);
        mitre[side] += limit.normal() * (allowed - distance);
    }
    mitre[2] = mitre[0] + alongJoint;
}

} // namespace

std::optional<PlanePoints> FindMitre(const MitreJoint& joint, const MitreMember& own,
                                     const MitreMember& partner)
{
    const std::optional<CrossingFaces> ownFaces = FindCrossingFaces(own.solid, joint);
    const std::optional<CrossingFaces> partnerFaces = FindCrossingFaces(partner.solid, joint);
    if (!ownFaces || !partnerFaces)
        return std::nullopt;

    const std::optional<KvGeLine3d> firstLine =
        MeetingLine(*ownFaces->front().face, *partnerFaces->front().face);
    const std::optional<KvGeLine3d> secondLine =
        MeetingLine(*ownFaces->back().face, *partnerFaces->back().face);
    if (!firstLine || !secondLine)
        return std::nullopt;

    const KvGePoint3d first = firstLine->pointOnLine();
    const KvGePoint3d second = secondLine->pointOnLine();
    PlanePoints mitre = {first, second, first + firstLine->direction() * first.distanceTo(second)};
    if (!IsNear(mitre, joint.limit))
        return std::nullopt;

    // Both ranges include the limit plane and points move only towards it, so the second call
    // can't take a point out of the range set by the first.
    if (own.isCurved)
        KeepWithinFaces(mitre, *ownFaces, joint.limit);
    if (partner.isCurved)
        KeepWithinFaces(mitre, *partnerFaces, joint.limit);
    return mitre;
}
