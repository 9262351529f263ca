#include "detail/CircleGeometry.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

namespace Polykern {
namespace {

bool isSeam(const Edge& edge)
{
    const Edge& partner = *edge.partner();
    if (edge.marks().isKeptSharp || partner.marks().isKeptSharp)
        return false;
    const Surface* surface = edge.face()->surface();
    const Surface* otherSurface = partner.face()->surface();
    if (surface && otherSurface)
        return surface->isEqual(*otherSurface);
    return !surface && !otherSurface && edge.isApprox() && partner.isApprox();
}

bool isOnCylinder(const Face& face)
{
    return face.surface() && face.surface()->kind == Surface::kCylinder;
}

/// The circle of which `edge` is a chord because its face is a facet of a cylinder, cut square by the
/// face beyond.
Circle3d rimOfCylinder(const Edge& edge)
{
    if (!isOnCylinder(*edge.face()))
        return {};
    const Surface* surface = edge.face()->surface();
    const Circle3d rim({surface->axis.project(edge.point()), surface->axis.direction}, surface->radius);
    const bool isSquare = edge.partner()->plane().normal.cross(rim.axis.direction).length() <= gEpsAbs;
    return isSquare && liesOn(rim, edge.point()) && liesOn(rim, edge.endPoint()) ? rim : Circle3d();
}

/// Whether neither half of `edge` lies on a circle, nor on a facet of a cylinder, as most edges do: the
/// circle that settling gives them is the default one.
inline bool hasNoRim(const Edge& edge)
{
    const Edge& partner = *edge.partner();
    return !edge.isOnCircle() && !partner.isOnCircle() && !isOnCylinder(*edge.face()) &&
           !isOnCylinder(*partner.face());
}

/// The circle that settling gives an edge that is no seam, before it is turned to run with the edge: the
/// circle of either half where it has one, or else the rim of the cylinder that either face is a facet of,
/// worked out into `found`.
const Circle3d& rimOf(const Edge& edge, Circle3d& found)
{
    if (edge.isOnCircle())
        return edge.circle();
    if (edge.partner()->isOnCircle())
        return edge.partner()->circle();
    found = rimOfCylinder(edge);
    if (!(found.radius > 0.0))
        found = rimOfCylinder(*edge.partner());
    return found;
}

/// Whether `edge` runs clockwise about the axis of `rim`, so that its settled circle is `rim` turned.
bool runsAgainst(const Edge& edge, const Circle3d& rim)
{
    return (edge.point() - rim.center()).cross(edge.vector()) % rim.axis.direction < 0.0;
}

/// What settling the marks of an edge gives: the seam flag of both halves, and the circle of `edge`.
struct SettledMarks
{
    bool isApprox;
    Circle3d rim;
};

SettledMarks settledMarksOf(const Edge& edge)
{
    // A seam has no circle, and the default circle has no axis to turn.
    if (isSeam(edge))
        return {true, Circle3d()};
    if (hasNoRim(edge))
        return {false, Circle3d()};
    Circle3d found;
    Circle3d rim = rimOf(edge, found);
    if (runsAgainst(edge, rim))
        rim.axis.direction = -rim.axis.direction;
    return {false, rim};
}

/// The circle of the partner of the half-edge that runs on `rim`.
Circle3d partnerRimOf(const Circle3d& rim)
{
    Circle3d partnerRim = rim;
    partnerRim.axis.direction = -rim.axis.direction;
    return partnerRim;
}

/// Compares by value: -0.0 and 0.0 count as the same.
bool isSame(const Vector3d& one, const Vector3d& other)
{
    return one.x == other.x && one.y == other.y && one.z == other.z;
}

/// Whether `circle` is `rim`, by value, with the direction of its axis turned where `isTurned`.
bool isSameCircle(const Circle3d& circle, const Circle3d& rim, bool isTurned)
{
    const Vector3d direction = isTurned ? -rim.axis.direction : rim.axis.direction;
    return circle.radius == rim.radius && isSame(circle.axis.point.asVector(), rim.axis.point.asVector()) &&
           isSame(circle.axis.direction, direction);
}

} // namespace

void settleMarks(Edge& edge)
{
    const SettledMarks settled = settledMarksOf(edge);
    EdgeMarks& marks = Topology::marksOf(&edge);
    EdgeMarks& partnerMarks = Topology::marksOf(edge.partner());
    marks.isApprox = partnerMarks.isApprox = settled.isApprox;
    marks.circle = settled.rim;
    partnerMarks.circle = partnerRimOf(settled.rim);
}

bool hasSettledMarks(const Edge& edge)
{
    const Edge& partner = *edge.partner();
    const bool isApprox = isSeam(edge);
    if (edge.isApprox() != isApprox || partner.isApprox() != isApprox)
        return false;
    if (!isApprox && !hasNoRim(edge)) {
        // Compared where the circles lie, without copying them.
        Circle3d found;
        const Circle3d& rim = rimOf(edge, found);
        const bool isTurned = runsAgainst(edge, rim);
        return isSameCircle(edge.circle(), rim, isTurned) && isSameCircle(partner.circle(), rim, !isTurned);
    }
    // A seam settles to the default circle, as do most edges, which lie on no circle nor on a facet of a
    // cylinder: its axis has no direction to turn.
    const Circle3d none;
    return isSameCircle(edge.circle(), none, false) && isSameCircle(partner.circle(), none, false);
}

} // namespace Polykern
