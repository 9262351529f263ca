/*
 * Builds and combines affine maps by working out where the origin and the three axes go. Points
 * pick up the origin of a map while vectors don't, and both the rotation and the product depend on
 * that difference.
 */
#include "PolykernTransf3d.h"

#include <algorithm>

namespace Polykern {

Transf3d Transf3d::translation(const Vector3d& step)
{
    Transf3d shift;
    shift.origin = Point3d::kNull + step;
    return shift;
}

Transf3d Transf3d::rotation(const Line3d& axis, double angle)
{
    const Vector3d unit = axis.direction.normalize();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // The part along the axis stays, and the rest turns in the plane across it: X about Z by 90
    // degrees gives Y.
    const auto turned = [&](const Vector3d& vector) {
        const Vector3d along = unit * (vector % unit);
        return along + (vector - along) * cosine + unit.cross(vector) * sine;
    };
    // This origin makes the points of the axis stay where they are, even when it misses the world
    // origin.
    return {axis.point - turned(axis.point.asVector()), turned(Vector3d::kXDir), turned(Vector3d::kYDir),
            turned(Vector3d::kZDir)};
}

Transf3d Transf3d::operator*(const Transf3d& first) const
{
    return {*this * first.origin, *this * first.xAxis, *this * first.yAxis, *this * first.zAxis};
}

bool Transf3d::isUniform() const
{
    constexpr double kRelativeTolerance = 1e-9;
    const double scale = xAxis.lengthSquared();
    const double distortion =
        std::max({std::abs(yAxis.lengthSquared() - scale), std::abs(zAxis.lengthSquared() - scale),
                  std::abs(xAxis % yAxis), std::abs(yAxis % zAxis), std::abs(zAxis % xAxis)});
    // Squared lengths and scalar products grow alike with the scale, so the bound is relative.
    // Mirrors pass.
    return distortion <= kRelativeTolerance * scale;
}

} // namespace Polykern
