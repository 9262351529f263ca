#pragma once

#include "PolykernPoint2d.h"

#include <algorithm>
#include <optional>

namespace Polykern {

/// What the segment adds to the winding number of its loop round `point`.
inline int windingStep(const Point2d& from, const Point2d& to, const Point2d& point)
{
    const bool startsAbove = from.y > point.y;
    if (startsAbove == (to.y > point.y))
        return 0;
    const double side = (to - from).cross(point - from);
    if (startsAbove)
        return side > 0.0 ? 1 : 0;
    return side < 0.0 ? -1 : 0;
}

/// The square of the distance from `point` to the straight segment from `from` to `to`, or to `from` where
/// the segment has no length.
inline double squaredDistanceToSegment(const Point2d& point, const Point2d& from, const Point2d& to)
{
    const Point2d step = to - from;
    const double length = step.lengthSquared();
    const double fraction = length > 0.0 ? std::clamp((point - from) % step / length, 0.0, 1.0) : 0.0;
    return (point - (from + step * fraction)).lengthSquared();
}

/// The fraction of the segment at which `point` lies, if it is between the ends and within `tolerance`.
/// For points of the plane and of space.
template <class Point>
std::optional<double> fractionOnSegment(const Point& from, const Point& to, const Point& point,
                                        double tolerance)
{
    const auto step = to - from;
    const auto offset = point - from;
    const double fraction = (offset % step) / step.lengthSquared();
    if (fraction > 0.0 && fraction < 1.0 &&
        (offset - step * fraction).lengthSquared() <= tolerance * tolerance)
        return fraction;
    return std::nullopt;
}

/// The fraction of the first segment at which the second crosses it. Segments that only touch don't
/// cross, nor do those that run within `collinearWidth` of one line.
inline std::optional<double> crossingFraction(const Point2d& from, const Point2d& to,
                                              const Point2d& otherFrom, const Point2d& otherTo,
                                              double collinearWidth)
{
    const Point2d step = to - from;
    const double otherStartSide = step.cross(otherFrom - from);
    const double otherEndSide = step.cross(otherTo - from);
    if (otherStartSide * otherEndSide >= 0.0)
        return std::nullopt;

    const Point2d otherStep = otherTo - otherFrom;
    const double startSide = otherStep.cross(from - otherFrom);
    const double endSide = otherStep.cross(to - otherFrom);
    if (startSide * endSide >= 0.0 ||
        std::abs(otherStartSide - otherEndSide) < collinearWidth * step.length())
        return std::nullopt;
    return startSide / (startSide - endSide);
}

} // namespace Polykern
