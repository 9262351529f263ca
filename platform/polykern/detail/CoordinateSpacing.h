#pragma once

#include "PolykernBody.h"

#include "detail/Topology.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Polykern {

/// How many steps between neighbouring doubles a distance worked out from points may be off by: the
/// distance of a point to a plane sums three products and the plane's constant, each rounded.
inline constexpr double kRoundingSteps = 4.0;

/// The largest of the point's coordinates, ignoring their signs.
inline double farthestCoordinateOf(const Point3d& point)
{
    return std::max({std::abs(point.x), std::abs(point.y), std::abs(point.z)});
}

/// Whether coordinates up to `farthest` from the origin are held to the flush tolerance. Farther out, from
/// about 1.7e10, the steps between neighbouring doubles are so coarse that faces less than the tolerance
/// apart, or a vertex on a plane and one just off it, can't be told apart, and a point worked out along an
/// edge that reaches there can be off by more than the tolerance wherever it lies.
inline bool isHeldToFlushTolerance(double farthest)
{
    const double step = std::nextafter(farthest, std::numeric_limits<double>::infinity()) - farthest;
    return kRoundingSteps * step <= kFlushTolerance;
}

/// Whether every point of `body` lies near enough to the origin for its coordinates to be held to the flush
/// tolerance. Looks at every vertex.
inline bool isHeldToFlushTolerance(const Body& body)
{
    double farthest = 0.0;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        farthest = std::max(farthest, farthestCoordinateOf(vertex->point()));
    return isHeldToFlushTolerance(farthest);
}

} // namespace Polykern
