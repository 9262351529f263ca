#pragma once

#include "PolykernPoint2d.h"

#include <algorithm>
#include <limits>

namespace Polykern {

/// A box round points in a plane, with its sides along the axes. A new box holds nothing.
struct FlatBox
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Point2d low{kFar, kFar};
    Point2d high{-kFar, -kFar};

    void add(const Point2d& point)
    {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }

    void add(const FlatBox& other)
    {
        add(other.low);
        add(other.high);
    }

    /// Moves each side out by `margin`.
    void widen(double margin)
    {
        low = low - Point2d{margin, margin};
        high = high + Point2d{margin, margin};
    }

    bool holds(const Point2d& point) const
    {
        return low.x <= point.x && point.x <= high.x && low.y <= point.y && point.y <= high.y;
    }

    /// Whether the boxes share a point; boxes that only touch do.
    bool overlaps(const FlatBox& other) const
    {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y;
    }
};

} // namespace Polykern
