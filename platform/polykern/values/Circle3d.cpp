/*
 * Makes circles from an axis or from two points and a radius. Both constructors normalise the axis
 * direction, which the comparison relies on. Given two points, only the part of the normal at a
 * right angle to the chord counts, so a tilted normal still works.
 */
#include "PolykernCircle3d.h"

#include <algorithm>

namespace Polykern {

Circle3d::Circle3d(const Line3d& axisLine, double circleRadius)
    : axis(axisLine.point, axisLine.direction.normalize()), radius(circleRadius)
{}

Circle3d::Circle3d(const Point3d& start, const Point3d& end, const Vector3d& normal, double signedRadius,
                   bool isCenterOnLeft)
{
    const Vector3d halfChord = (end - start) / 2.0;
    const Vector3d left = normal.cross(halfChord).normalize();
    const Vector3d up = halfChord.cross(left).normalize();
    // A chord of 6 with radius 5 leaves an excess of 25 - 9 = 16 and an offset of 4; radius 2 is
    // raised to 3, with offset 0.
    radius = std::max(std::abs(signedRadius), halfChord.length());

    // Near a half circle the square root would blow rounding up into a visible offset.
    constexpr double kHalfCircleExcess = 1e-14;
    const double excess = radius * radius - halfChord.lengthSquared();
    const double offset = excess > kHalfCircleExcess * radius * radius ? std::sqrt(excess) : 0.0;
    axis = {start + halfChord + left * (isCenterOnLeft ? offset : -offset), signedRadius < 0.0 ? -up : up};
}

Circle3d Circle3d::reversed() const
{
    Circle3d circle = *this;
    circle.axis.direction = -axis.direction;
    return circle;
}

bool Circle3d::isValid() const
{
    return radius > gEpsAbs && std::isfinite(radius) && Plane(center(), axis.direction).isValid();
}

bool Circle3d::isEqual(const Circle3d& other, double tolerance) const
{
    // Scaled by the radius, the gap between the unit axes becomes a length that the tolerance can
    // bound.
    return std::abs(radius - other.radius) <= tolerance && center().isEqual(other.center(), tolerance) &&
           (axis.direction - other.axis.direction).length() * radius <= tolerance;
}

} // namespace Polykern
