#pragma once

#include "PolykernVector3d.h"

namespace Polykern {

/// A line through `point` along `direction`, which keeps the length that it was given.
struct POLYKERNLIB_EXPORT Line3d
{
    Point3d point;
    Vector3d direction;

    Line3d() = default;
    Line3d(const Point3d& start, const Vector3d& vector) : point(start), direction(vector) {}

    /// The point of the line nearest to `other`.
    Point3d project(const Point3d& other) const;
    double distanceTo(const Point3d& other) const { return project(other).distanceTo(other); }
};

/// The points p with `normal` . p + `constant` = 0. The normal is a unit vector, or null if the plane
/// was made from a null vector or from collinear points.
struct POLYKERNLIB_EXPORT Plane
{
    Vector3d normal;
    double constant = 0.0;

    Plane() = default;
    Plane(const Point3d& point, const Vector3d& direction);
    /// The points run counter-clockwise about the normal.
    Plane(const Point3d& first, const Point3d& second, const Point3d& third);

    /// The same plane facing the other way.
    Plane operator-() const;

    bool isValid() const;
    /// Positive on the side that the normal points to.
    double signedDistanceTo(const Point3d& point) const { return normal % point.asVector() + constant; }
    Point3d project(const Point3d& point) const { return point - normal * signedDistanceTo(point); }
};

} // namespace Polykern
