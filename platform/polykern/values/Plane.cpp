/*
 * Projects points onto lines and makes planes from a normal brought to unit length, so that signed
 * distances come out in true lengths.
 */
#include "PolykernPlane.h"

namespace Polykern {

Point3d Line3d::project(const Point3d& other) const
{
    const Vector3d unit = direction.normalize();
    return point + unit * ((other - point) % unit);
}

// The constant is worked out from the finished normal, so `normal` must stay declared before
// `constant`.
Plane::Plane(const Point3d& point, const Vector3d& direction)
    : normal(direction.normalize()), constant(-(normal % point.asVector()))
{}

Plane::Plane(const Point3d& first, const Point3d& second, const Point3d& third)
    : Plane(first, (second - first).cross(third - first))
{}

Plane Plane::operator-() const
{
    Plane reversed;
    reversed.normal = -normal;
    reversed.constant = -constant;
    return reversed;
}

bool Plane::isValid() const
{
    // A null normal fails here, being 1 off, and so does one with a NaN.
    return std::abs(normal.lengthSquared() - 1.0) < gEpsAbs && std::isfinite(constant);
}

} // namespace Polykern
