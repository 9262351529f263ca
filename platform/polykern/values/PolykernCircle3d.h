#pragma once

#include "PolykernPlane.h"

namespace Polykern {

/// A circle about `axis`, whose point is the centre and whose direction is a unit vector. Arcs on it
/// run counter-clockwise about the axis. The default circle, of radius 0, stands for none.
struct POLYKERNLIB_EXPORT Circle3d
{
    Line3d axis;
    double radius = 0.0;

    Circle3d() = default;
    Circle3d(const Line3d& axisLine, double circleRadius);
    /// The circle through `start` and `end` across `normal`, its centre to the left or the right of that
    /// chord. A negative radius reverses the axis. A radius too small for the chord gives the smallest
    /// circle through both points.
    Circle3d(const Point3d& start, const Point3d& end, const Vector3d& normal, double signedRadius,
             bool isCenterOnLeft);

    const Point3d& center() const { return axis.point; }
    Circle3d reversed() const;

    bool isValid() const;
    /// Circles with opposite axes differ.
    bool isEqual(const Circle3d& other, double tolerance = 10.0 * gEpsAbs) const;
};

} // namespace Polykern
