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

/// Whether the points of `body` lie near enough to the origin for their coordinates to be held to the
/// flush tolerance. Farther out, from about 1.7e10, the steps between neighbouring doubles are so coarse
/// that faces less than the tolerance apart, or a vertex on a plane and one just off it, can't be told
/// apart. Looks at every vertex.
inline bool isHeldToFlushTolerance(const Body& body)
{
    double farthest = 0.0;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next()) {
        const Point3d& point = vertex->point();
        farthest = std::max({farthest, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    }
    const double step = std::nextafter(farthest, std::numeric_limits<double>::infinity()) - farthest;
    return kRoundingSteps * step <= kFlushTolerance;
}

} // namespace Polykern
