// The stretch of a ray in a plane that may meet the sections of one face.

#include "detail/RayNearFace.h"

#include "detail/NearPlane.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// How much the height over the face's plane must change along the ray, for each unit of its length, for
/// the stretch near the face to be told: nearer parallel, the whole ray is taken.
constexpr double kLeastSlope = 1e-3;

} // namespace

std::optional<std::pair<double, double>> stretchOfRayNearFace(const PlaneFrame& frame, const FlatRay& ray,
                                                              const Plane& facePlane, double faceReach,
                                                              double margin)
{
    const std::pair<double, double> whole{0.0, ray.length};
    const Point3d start = frame.lift(ray.start);
    const Vector3d direction = frame.xAxis * ray.direction.x + frame.yAxis * ray.direction.y;
    const double height = facePlane.signedDistanceTo(start);
    const double slope = facePlane.normal % direction;
    // A point of the plane within `margin` of the ray's point lies within `margin` of the face's plane
    // farther or nearer than that point does.
    const double rounding =
        kSearchRoundingSlack * (largestMagnitude(start.asVector()) + std::abs(facePlane.constant) +
                                std::abs(ray.length) + faceReach);
    const double near = faceReach + margin + rounding;
    if (!isUnitNormal(facePlane.normal) || !std::isfinite(height) || !std::isfinite(near) ||
        !(std::abs(slope) >= kLeastSlope) || !std::isfinite(ray.length))
        return whole;
    const double one = (-near - height) / slope;
    const double other = (near - height) / slope;
    const double first = std::max(0.0, std::min(one, other));
    const double last = std::min(ray.length, std::max(one, other));
    if (first > last)
        return std::nullopt;
    return std::pair(first, last);
}

} // namespace Polykern
