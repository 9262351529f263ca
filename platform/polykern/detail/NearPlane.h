#pragma once

#include "PolykernPlane.h"

#include "detail/OrientedBox.h"
#include "detail/RoundingShare.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Polykern {

/// Of the coordinates' size: how much a search for what lies near a plane is widened against rounding, so
/// that it misses nothing within its margin.
inline constexpr double kSearchRoundingSlack = 1e-9;

/// How far the square of a plane's normal may be from 1 for a search to measure its margin along it.
inline constexpr double kUnitNormalSlack = 1e-9;

/// Whether distances along `normal` are lengths, as a search for what lies near a plane needs: one whose
/// plane's normal is not gives every item.
inline bool isUnitNormal(const Vector3d& normal)
{
    return std::abs(normal.lengthSquared() - 1.0) <= kUnitNormalSlack;
}

/// The largest magnitude of a coordinate, to which rounding is in proportion.
inline double largestMagnitude(const Vector3d& vector)
{
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

/// How much a search widens its test of `box` against rounding at the box's corners.
inline double roundingSlackOf(const OrientedBox& box)
{
    return kSearchRoundingSlack * (largestMagnitude(box.low) + largestMagnitude(box.high));
}

/// A box as a search tests it against planes: its middle, its half size along each axis, and its
/// `roundingSlackOf`.
struct CentredBox
{
    Vector3d middle;
    Vector3d half;
    double slack = 0.0;

    static CentredBox of(const OrientedBox& box)
    {
        return {(box.low + box.high) * 0.5, (box.high - box.low) * 0.5, roundingSlackOf(box)};
    }

    /// The same for `box`, a box round others, its slack widened so that a plane's reach (`PlaneReach`) that
    /// finds it beyond finds each of the others beyond as well. The slack of a box within is at most twice
    /// that of a box round it, and the rounding of the two boxes' middles and halves, and of their distances
    /// from a plane that passes near, whose constant is then no larger than their coordinates, is far less
    /// than either slack: four times the slack leaves room for all. A box too large to be measured is never
    /// beyond.
    static CentredBox ofBoxRoundOthers(const OrientedBox& box)
    {
        constexpr double kSlackWidening = 4.0;
        CentredBox round = of(box);
        const bool isMeasured =
            round.middle.isFinite() && round.half.isFinite() && std::isfinite(round.slack);
        round.slack = isMeasured ? kSlackWidening * round.slack : std::numeric_limits<double>::infinity();
        return round;
    }
};

/// The test of boxes against what lies within `margin` of `plane`, whose normal must be a unit vector
/// (`isUnitNormal`) or null, as that of a face without area, which leaves no box beyond the plane.
class PlaneReach
{
public:
    PlaneReach(const Plane& plane, double margin)
        : m_plane(plane),
          m_spreads(std::abs(plane.normal.x), std::abs(plane.normal.y), std::abs(plane.normal.z)),
          m_reach(margin + kSearchRoundingSlack * std::abs(plane.constant)), m_margin(margin)
    {}

    /// Whether all that `box` holds lies farther than the margin from the plane: the distance of its middle
    /// is more than the box's spread along the normal, widened by its slack. Where that can't be told, as
    /// where a number is not one, the box is not beyond.
    bool isBeyond(const CentredBox& box) const
    {
        const double distance = m_plane.signedDistanceTo(Point3d() + box.middle);
        return std::abs(distance) > m_spreads % box.half + box.slack + m_reach;
    }

    /// Whether every point that `box` holds, as measured from the plane, lies nearer it than the margin, on
    /// either side. Only rounding is allowed for, not the box's slack. Where that can't be told, as where a
    /// number is not one, the box is not within.
    bool isWithin(const CentredBox& box) const
    {
        const double distance = m_plane.signedDistanceTo(Point3d() + box.middle);
        const double rounding =
            kCoordinateRoundingShare *
            (largestMagnitude(box.middle) + largestMagnitude(box.half) + std::abs(m_plane.constant));
        return std::abs(distance) + m_spreads % box.half + rounding < m_margin;
    }

    double margin() const { return m_margin; }

private:
    Plane m_plane;
    Vector3d m_spreads; ///< How far a box's half size along each axis reaches along the normal.
    double m_reach;
    double m_margin;
};

} // namespace Polykern
