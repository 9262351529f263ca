#include "PolykernBody.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// What one walk round a face finds.
struct FaceWalk
{
    Vector3d areaVector;    ///< As `areaVector` gives it.
    double largestDistance; ///< As `largestDistance` gives it for the face's own plane.
    bool areEdgesSound;     ///< Each half-edge lies in the face's loop and is paired up.
};

bool isPairedUp(const Edge& edge)
{
    const Edge* partner = edge.partner();
    return partner && partner->partner() == &edge && partner->vertex() == edge.next()->vertex() &&
           partner->isBridge() == edge.isBridge() && (!edge.isBridge() || partner->face() == edge.face());
}

/// Sums the area vector in the order of `areaVector`, so that it comes out the same to the bit.
FaceWalk walkRound(const Face& face)
{
    const Edge* first = face.edgeLoop();
    const Plane& plane = face.plane();
    Vector3d doubled;
    FaceWalk walk{{}, 0.0, true};
    for (const Edge* edge : EdgeLoop(face)) {
        walk.areEdgesSound =
            walk.areEdgesSound && edge->face() == &face && edge->next()->prev() == edge && isPairedUp(*edge);
        walk.largestDistance =
            std::max(walk.largestDistance, std::abs(plane.signedDistanceTo(edge->point())));
        doubled += (edge->point() - first->point()).cross(edge->vector());
    }
    walk.areaVector = doubled / 2.0;
    return walk;
}

/// A sliver as narrow as the tolerance has no reliable sense of rotation, and passes with either.
bool runsCounterClockwise(const Face& face, double area, double tolerance)
{
    if (area > 0.0)
        return true;
    double perimeter = 0.0;
    for (const Edge* edge : EdgeLoop(face))
        perimeter += edge->vector().length();
    return area > -tolerance * perimeter;
}

bool isSound(const Face& face, const FaceWalk& walk, double tolerance)
{
    return walk.areEdgesSound && face.plane().isValid() && walk.largestDistance <= tolerance &&
           runsCounterClockwise(face, walk.areaVector % face.plane().normal, tolerance);
}

void addToCheck(BodyCheck& check, const Face& face, const FaceWalk& walk, const Point3d& apex,
                double tolerance)
{
    check.volume += walk.areaVector % (face.edgeLoop()->point() - apex) / 3.0;
    check.areFacesSound = check.areFacesSound && isSound(face, walk, tolerance);
}

} // namespace

BodyCheck checkBody(const Body& body)
{
    Topology& topology = Topology::of(body);
    const Point3d apex = body.vertexList()->point();
    BodyCheck check{0.0, true};
    for (const Face& face : topology.faces())
        addToCheck(check, face, walkRound(face), apex, topology.tolerance());
    return check;
}

BodyCheck checkFaces(std::span<const Face* const> faces, const Point3d& apex, double tolerance,
                     std::span<const Vector3d> areasBeyond)
{
    BodyCheck check{0.0, true};
    for (std::size_t face = 0; face < faces.size(); ++face) {
        FaceWalk walk = walkRound(*faces[face]);
        if (!areasBeyond.empty())
            walk.areaVector += areasBeyond[face];
        addToCheck(check, *faces[face], walk, apex, tolerance);
    }
    return check;
}

bool BodyCheck::isValid() const
{
    return volume > 0.0 && std::isfinite(volume) && areFacesSound;
}

bool Body::isValid(int /*level*/) const
{
    return !isEmpty() && checkBody(*this).isValid();
}

} // namespace Polykern
