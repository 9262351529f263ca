/*
 * Builds, orients and transforms planes that are given by three points.
 */
#include "detail/LimitPlane.h"

#include "ZeltGeConvert.h"

std::optional<KvGePlane> PlaneThrough(const PlanePoints& points)
{
    const auto& [first, second, third] = points;
    // Equal points are caught first, because they would give the line no direction. A third point
    // equal to either of the others lies on the line and is refused too.
    if (first == second || KvGeLine3d(first, second).isOn(third))
        return std::nullopt;
    return KvGePlane(first, second, third);
}

Polykern::Plane Facing(const KvGePlane& plane, const KvGeVector3d& direction)
{
    return plane.normal().dotProduct(direction) < 0.0 ? -ZeltGe::Convert(plane) : ZeltGe::Convert(plane);
}

double AcuteAngle(const KvGeVector3d& one, const KvGeVector3d& other)
{
    // Lines have no sense of direction, so 170 degrees between the vectors counts as 10.
    const double angle = one.angleTo(other);
    return std::min(angle, KvGe::kPi - angle);
}

PlanePoints Transformed(const PlanePoints& points, const KvGeMatrix3d& xform)
{
    const auto& [first, second, third] = points;
    return {xform * first, xform * second, xform * third};
}

void TransformPlane(ZelxAAbstractPlane3d& plane, const KvGeMatrix3d& xform)
{
    plane.SetPoints(Transformed(plane.GetPoints(), xform));
}
