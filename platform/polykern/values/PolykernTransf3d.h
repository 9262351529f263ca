#pragma once

#include "PolykernPlane.h"

namespace Polykern {

/// An affine map, given by the images of the origin and the three axes. The default is the identity.
struct POLYKERNLIB_EXPORT Transf3d
{
    Point3d origin;
    Vector3d xAxis{1.0, 0.0, 0.0};
    Vector3d yAxis{0.0, 1.0, 0.0};
    Vector3d zAxis{0.0, 0.0, 1.0};

    Transf3d() = default;
    Transf3d(const Point3d& newOrigin, const Vector3d& newX, const Vector3d& newY, const Vector3d& newZ)
        : origin(newOrigin), xAxis(newX), yAxis(newY), zAxis(newZ)
    {}

    static Transf3d translation(const Vector3d& step);
    /// Counter-clockwise about `axis`, in radians.
    static Transf3d rotation(const Line3d& axis, double angle);

    Vector3d operator*(const Vector3d& vector) const
    {
        return xAxis * vector.x + yAxis * vector.y + zAxis * vector.z;
    }
    Point3d operator*(const Point3d& point) const { return origin + *this * point.asVector(); }
    /// The map that applies `first` and then this one.
    Transf3d operator*(const Transf3d& first) const;

    /// Negative for a mirror.
    double determinant() const { return xAxis.cross(yAxis) % zAxis; }
    /// Whether shapes keep their proportions.
    bool isUniform() const;
};

} // namespace Polykern
