#pragma once

#include "detail/FlatBox.h"
#include "detail/OrientedBox.h"
#include "detail/PlanarGeometry.h"
#include "detail/PlaneFrame.h"

#include <algorithm>

// Whether a border or a bridge blocks the way of a bridge in the plane of its face.
namespace Polykern::bridging {

/// An obstacle wholly farther than this to the side of a bridge can neither cross nor touch it: twice the
/// distance at which it touches, for rounding.
inline constexpr double kSideReach = 2.0 * gEpsAbs;

/// The box of the way between the points, wider by `kSideReach` to either side along x.
inline FlatBox wayOf(const Point2d& from, const Point2d& to)
{
    FlatBox way;
    way.add(from);
    way.add(to);
    way.low.x -= kSideReach;
    way.high.x += kSideReach;
    return way;
}

/// The box in `frame` round `box` as the frame flattens it: every way between two places within `box` lies
/// in it, so that an obstacle whose box lies apart from it by more than `kSideReach` cannot block one.
inline FlatBox flatBoundsOf(const PlaneFrame& frame, const OrientedBox& box)
{
    FlatBox bounds;
    for (const double x : {box.low.x, box.high.x}) {
        for (const double y : {box.low.y, box.high.y}) {
            for (const double z : {box.low.z, box.high.z})
                bounds.add(frame.flatten(Point3d(x, y, z)));
        }
    }
    return bounds;
}

/// Whether the obstacle from `first` to `second` crosses the way between `from` and `to`, whose box is
/// `way`, or starts on it anywhere but at its ends. One that only ends on the way is not counted: the
/// border or the bridge that follows it starts there.
inline bool blocksWay(const Point2d& from, const Point2d& to, const FlatBox& way, const Point2d& first,
                      const Point2d& second)
{
    if (std::max(first.x, second.x) < way.low.x || std::min(first.x, second.x) > way.high.x)
        return false;
    return crossingFraction(from, to, first, second, gEpsAbs) || fractionOnSegment(from, to, first, gEpsAbs);
}

} // namespace Polykern::bridging
