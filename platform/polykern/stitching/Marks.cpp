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

/// The circle of which `edge` is a chord because its face is a facet of a cylinder, cut square by the
/// face beyond.
Circle3d rimOfCylinder(const Edge& edge)
{
    const Surface* surface = edge.face()->surface();
    if (!surface || surface->kind != Surface::kCylinder)
        return {};
    const Circle3d rim({surface->axis.project(edge.point()), surface->axis.direction}, surface->radius);
    const bool isSquare = edge.partner()->plane().normal.cross(rim.axis.direction).length() <= gEpsAbs;
    return isSquare && liesOn(rim, edge.point()) && liesOn(rim, edge.endPoint()) ? rim : Circle3d();
}

Circle3d rimOf(const Edge& edge)
{
    if (edge.isOnCircle())
        return edge.circle();
    if (edge.partner()->isOnCircle())
        return edge.partner()->circle();
    const Circle3d rim = rimOfCylinder(edge);
    return rim.radius > 0.0 ? rim : rimOfCylinder(*edge.partner());
}

/// What settling the marks of an edge gives: the seam flag of both halves, and the circle of `edge`.
struct SettledMarks
{
    bool isApprox;
    Circle3d rim;
};

SettledMarks settledMarksOf(const Edge& edge)
{
    const bool isApprox = isSeam(edge);
    // A seam has no circle, and the default circle has no axis to turn.
    Circle3d rim = isApprox ? Circle3d() : rimOf(edge);
    if (!isApprox && (edge.point() - rim.center()).cross(edge.vector()) % rim.axis.direction < 0.0)
        rim.axis.direction = -rim.axis.direction;
    return {isApprox, rim};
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

bool isSameCircle(const Circle3d& one, const Circle3d& other)
{
    return one.radius == other.radius && isSame(one.axis.point.asVector(), other.axis.point.asVector()) &&
           isSame(one.axis.direction, other.axis.direction);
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
    const SettledMarks settled = settledMarksOf(edge);
    const Edge& partner = *edge.partner();
    return edge.isApprox() == settled.isApprox && partner.isApprox() == settled.isApprox &&
           isSameCircle(edge.circle(), settled.rim) &&
           isSameCircle(partner.circle(), partnerRimOf(settled.rim));
}

} // namespace Polykern
