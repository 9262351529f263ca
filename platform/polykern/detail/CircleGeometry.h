#pragma once

#include "PolykernCircle3d.h"

#include <numbers>

namespace Polykern {

inline constexpr double kFullTurn = 2.0 * std::numbers::pi;

inline bool liesOn(const Circle3d& circle, const Point3d& point)
{
    constexpr double kTolerance = 100.0 * gEpsAbs;
    const Vector3d spoke = point - circle.center();
    return std::abs(spoke % circle.axis.direction) <= kTolerance &&
           std::abs(spoke.length() - circle.radius) <= kTolerance;
}

/// The counter-clockwise angle from one vector to the other: above 0, and at most a full turn.
inline double turnAbout(const Vector3d& from, const Vector3d& to, const Vector3d& axis)
{
    const double angle = from.angleAbout(to, axis);
    return angle > 0.0 ? angle : angle + kFullTurn;
}

} // namespace Polykern
