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

} // namespace

void settleMarks(Edge& edge)
{
    EdgeMarks& marks = Topology::marksOf(&edge);
    EdgeMarks& partnerMarks = Topology::marksOf(edge.partner());
    marks.isApprox = partnerMarks.isApprox = isSeam(edge);

    // A seam has no circle, and the default circle has no axis to turn.
    Circle3d& rim = marks.circle;
    rim = marks.isApprox ? Circle3d() : rimOf(edge);
    if (!marks.isApprox && (edge.point() - rim.center()).cross(edge.vector()) % rim.axis.direction < 0.0)
        rim.axis.direction = -rim.axis.direction;
    partnerMarks.circle = rim;
    partnerMarks.circle.axis.direction = -rim.axis.direction;
}

} // namespace Polykern
