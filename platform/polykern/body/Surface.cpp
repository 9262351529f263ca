/*
 * Compares two curved surfaces by kind, radii and axis within a tolerance; axes that point
 * opposite ways still match.
 */
#include "PolykernSurface.h"

namespace Polykern {

bool Surface::isEqual(const Surface& other) const
{
    constexpr double kTolerance = 100.0 * gEpsAbs;
    if (kind != other.kind || std::abs(radius - other.radius) > kTolerance ||
        std::abs(tubeRadius - other.tubeRadius) > kTolerance ||
        axis.direction.cross(other.axis.direction).length() > gEpsAbs)
        return false;

    const Vector3d offset = other.axis.point - axis.point;
    // A cylinder's axis point may slide along the axis.
    return (kind == kCylinder ? offset.cross(axis.direction) : offset).length() <= kTolerance;
}

} // namespace Polykern
