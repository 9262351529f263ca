/*
 * Finds the face that a ray meets first by crossing its line with every face in turn. `CrossingOf`
 * treats the line as endless and reports a signed distance, so `GetIntersectedFace` has to drop
 * what lies behind the start. `ComesBefore` then ranks the rest.
 */
#include "ZeltGeRayCast.h"

#include "KvGe.h"
#include "PolykernFaults.h"
#include "ZeltGeEpsilon.h"
#include "detail/FaceCrossing.h"

namespace ZeltGe {
namespace {

// An edge that starts at the point wins over one that merely passes it, and among those that start
// there a bridge is kept only until another edge turns up.
Polykern::Edge* EdgeAt(const Polykern::Face& face, const Polykern::Point3d& point)
{
    Polykern::Edge* fromVertex = nullptr;
    Polykern::Edge* passing = nullptr;
    for (Polykern::Edge* edge : face.edges()) {
        if (edge->point().isEqual(point, g_eps.LengthMM()) && (!fromVertex || fromVertex->isBridge()))
            fromVertex = edge;

        const KvGeLineSeg3d line(KvGePoint3d(edge->point()), KvGePoint3d(edge->endPoint()));
        if (!edge->isBridge() && line.distanceTo(KvGePoint3d(point)) <= g_eps.LengthMM())
            passing = edge;
    }
    return fromVertex ? fromVertex : passing;
}

bool ComesBefore(const FaceCrossing& one, const FaceCrossing& other, const Polykern::Vector3d& direction)
{
    if (std::abs(one.distance - other.distance) > g_eps.LengthMM())
        return one.distance < other.distance;
    // The more a normal opposes the ray, the smaller the product: -1 for a face met head-on, about
    // -0.7 at 45°, and positive for one that the ray leaves.
    return one.face->plane().normal % direction < other.face->plane().normal % direction;
}

} // namespace

std::optional<FaceCrossing> CrossingOf(const Polykern::Line3d& line, Polykern::Face& face)
{
    const Polykern::Vector3d direction = line.direction.normalize();
    const double slope = face.plane().normal % direction;
    if (std::abs(slope) < g_eps.General())
        return std::nullopt;

    const double distance = -face.plane().signedDistanceTo(line.point) / slope;
    const Polykern::Point3d point = line.point + direction * distance;
    // The border is tried first, so a point just outside the face still counts when it is within
    // tolerance of an edge.
    Polykern::Edge* edge = EdgeAt(face, point);
    if (!edge && !face.contains(point))
        return std::nullopt;
    return FaceCrossing{&face, distance, edge};
}

Polykern::Face* GetIntersectedFace(const Polykern::Body& body, const Polykern::Line3d& ray,
                                   Polykern::Edge*& edge)
{
    Polykern::faults::countCall();
    FaceCrossing first;
    for (Polykern::Face* face = body.faceList(); face; face = face->next()) {
        const std::optional<FaceCrossing> crossing = CrossingOf(ray, *face);
        // The small negative allowance keeps a face on which the ray starts.
        const bool isAhead = crossing && crossing->distance >= -g_eps.Length();
        if (isAhead && (!first.face || ComesBefore(*crossing, first, ray.direction)))
            first = *crossing;
    }
    edge = first.edge;
    return first.face;
}

} // namespace ZeltGe
