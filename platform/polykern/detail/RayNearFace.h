#pragma once

#include "PolykernPlane.h"
#include "PolykernPoint2d.h"

#include "detail/PlaneFrame.h"

#include <optional>
#include <utility>

namespace Polykern {

/// A ray in a plane, from `start` along `direction`, a unit vector, as far as `length`, both in `frame`.
struct FlatRay
{
    Point2d start;
    Point2d direction;
    double length;
};

/// How far along `ray` the stretch lies that passes within `margin` of any point of the ray's plane that
/// lies within `faceReach` of `facePlane`, as the distances from the start of its ends, clipped to the ray:
/// only there can the ray meet a section of a face in `facePlane` whose points lie so near it. Nothing
/// where no part of the ray does. Where the planes lie too near parallel to tell, or a number is not one,
/// the whole ray.
POLYKERNLIB_EXPORT std::optional<std::pair<double, double>>
stretchOfRayNearFace(const PlaneFrame& frame, const FlatRay& ray, const Plane& facePlane, double faceReach,
                     double margin);

} // namespace Polykern
