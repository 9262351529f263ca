#pragma once

#include "PolykernVector3d.h"

#include <algorithm>
#include <limits>

namespace Polykern {

/// A box round points that are given by their coordinates in some frame.
struct OrientedBox
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Vector3d low{kFar, kFar, kFar};
    Vector3d high{-kFar, -kFar, -kFar};

    void add(const Vector3d& place)
    {
        low = {std::min(low.x, place.x), std::min(low.y, place.y), std::min(low.z, place.z)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y), std::max(high.z, place.z)};
    }

    /// Whether the box holds no point: nothing was added to it, or only what is not a number.
    bool isEmpty() const { return low.x > high.x; }

    /// The widest gap to `other` along an axis; negative if the boxes overlap.
    double gapTo(const OrientedBox& other) const
    {
        const Vector3d above = other.low - high;
        const Vector3d below = low - other.high;
        return std::max({above.x, above.y, above.z, below.x, below.y, below.z});
    }

    /// Whether `gapTo(other)` is wider than `gap`, found axis by axis and given at the first that tells.
    bool isApartFrom(const OrientedBox& other, double gap) const
    {
        return other.low.x - high.x > gap || low.x - other.high.x > gap || other.low.y - high.y > gap ||
               low.y - other.high.y > gap || other.low.z - high.z > gap || low.z - other.high.z > gap;
    }

    /// Whether `place` lies apart from this box as `isApartFrom` tells of a box round it alone.
    bool isApartFromPlace(const Vector3d& place, double gap) const
    {
        return low.x - place.x > gap || place.x - high.x > gap || low.y - place.y > gap ||
               place.y - high.y > gap || low.z - place.z > gap || place.z - high.z > gap;
    }

    /// Whether this box, widened by `margin` on every side, holds `inner`.
    bool holds(const OrientedBox& inner, double margin = 0.0) const
    {
        const Vector3d widening(margin, margin, margin);
        const Vector3d above = inner.low - (low - widening);
        const Vector3d below = (high + widening) - inner.high;
        return std::min({above.x, above.y, above.z, below.x, below.y, below.z}) >= 0.0;
    }

    /// Whether the box of the segment from `start` to `end` is apart from this one as `isApartFrom` tells,
    /// without making that box.
    bool isApartFromSegment(const Vector3d& start, const Vector3d& end, double gap) const
    {
        const auto isApartAlong = [gap](double one, double other, double lowest, double highest) {
            return lowest - std::max(one, other) > gap || std::min(one, other) - highest > gap;
        };
        return isApartAlong(start.x, end.x, low.x, high.x) || isApartAlong(start.y, end.y, low.y, high.y) ||
               isApartAlong(start.z, end.z, low.z, high.z);
    }
};

/// The box round both.
inline OrientedBox joined(OrientedBox box, const OrientedBox& other)
{
    box.add(other.low);
    box.add(other.high);
    return box;
}

/// The box widened by `margin` on every side.
inline OrientedBox widened(OrientedBox box, double margin)
{
    const Vector3d offset(margin, margin, margin);
    box.low = box.low - offset;
    box.high = box.high + offset;
    return box;
}

/// How many corners a box has, numbered as `cornerOf` takes them.
constexpr int kBoxCorners = 8;

/// The corner of `box` that lies at its high side along x, y and z where `sides` has the bit 1, 2 and 4.
inline Point3d cornerOf(const OrientedBox& box, int sides)
{
    return {(sides & 1) != 0 ? box.high.x : box.low.x, (sides & 2) != 0 ? box.high.y : box.low.y,
            (sides & 4) != 0 ? box.high.z : box.low.z};
}

/// The sum of the box's sides, to which the chance that a box or a plane meets it is nearly in proportion.
inline double breadthOf(const OrientedBox& box)
{
    const Vector3d size = box.high - box.low;
    return size.x + size.y + size.z;
}

} // namespace Polykern
