/*
 * Defines the constant vectors and the operations that need a root or an angle. The angles use
 * atan2 of sine and cosine parts, which stays accurate near 0 and pi and needs no unit vectors.
 */
#include "PolykernVector3d.h"

namespace Polykern {

const Vector3d Vector3d::kNull;
const Vector3d Vector3d::kXDir(1.0, 0.0, 0.0);
const Vector3d Vector3d::kYDir(0.0, 1.0, 0.0);
const Vector3d Vector3d::kZDir(0.0, 0.0, 1.0);
const Point3d Point3d::kNull;

Vector3d Vector3d::normalize() const
{
    const double size = length();
    return size > 0.0 ? *this / size : *this;
}

Vector3d Vector3d::perpendicular() const
{
    // Crossing with Z would give null for a vector along Z, so steep ones are crossed with Y.
    const bool isSteep = z * z > x * x + y * y;
    return (isSteep ? kYDir : kZDir).cross(*this).normalize();
}

double Vector3d::angle(const Vector3d& other) const
{
    return std::atan2(cross(other).length(), *this % other);
}

double Vector3d::angleAbout(const Vector3d& other, const Vector3d& axis) const
{
    // Taking out the parts along the axis measures the angle between the projections across it.
    return std::atan2(cross(other) % axis, *this % other - (*this % axis) * (other % axis));
}

} // namespace Polykern
