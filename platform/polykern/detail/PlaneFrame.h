#pragma once

#include "PolykernPlane.h"
#include "PolykernPoint2d.h"

namespace Polykern {

/// Coordinates on a plane, right-handed about its normal, with the origin below a point of interest.
struct PlaneFrame
{
    Point3d origin;
    Vector3d xAxis;
    Vector3d yAxis;

    PlaneFrame(const Plane& plane, const Point3d& near)
        : origin(plane.project(near)), xAxis(plane.normal.perpendicular()), yAxis(plane.normal.cross(xAxis))
    {}

    Point2d flatten(const Point3d& point) const
    {
        const Vector3d offset = point - origin;
        return {offset % xAxis, offset % yAxis};
    }
    Point3d lift(const Point2d& point) const { return origin + (xAxis * point.x + yAxis * point.y); }
};

} // namespace Polykern
