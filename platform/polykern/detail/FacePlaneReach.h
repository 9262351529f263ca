#pragma once

#include "PolykernPlane.h"

#include "detail/NearPlane.h"

#include <cmath>

namespace Polykern {

/// The test of boxes round points of one face against what lies within `margin` of `plane`, where those
/// points are known to lie within a reach of the face's plane. A box along the axes round a stretch of a
/// face aslant to them reaches far off the face's plane, so `PlaneReach` finds few such boxes beyond a plane
/// parallel to the face; here only the part of the box's spread across the face counts, and along the
/// face's normal the reach. Both normals must be unit vectors (`isUnitNormal`); where either is not, or a
/// number is not one, no box is beyond or within.
class FacePlaneReach
{
public:
    FacePlaneReach(const Plane& plane, double margin, const Plane& facePlane)
        : m_plane(plane), m_facePlane(facePlane), m_share(plane.normal % facePlane.normal),
          m_acrossFace(plane.normal - facePlane.normal * m_share),
          m_spreads(std::abs(m_acrossFace.x), std::abs(m_acrossFace.y), std::abs(m_acrossFace.z)),
          m_margin(margin),
          m_isMeasured(isUnitNormal(plane.normal) && isUnitNormal(facePlane.normal) && std::isfinite(m_share))
    {}

    /// Whether every point that `box` holds, and that lies within `faceReach` of the face's plane, lies
    /// farther than the margin from the plane, all on one side, with the room for rounding and the box's
    /// slack that `PlaneReach::isBeyond` leaves.
    bool isBeyond(const CentredBox& box, double faceReach) const
    {
        const double rounding = kSearchRoundingSlack * magnitudeOf(box, faceReach);
        return m_isMeasured &&
               std::abs(distanceOf(box)) > spreadOf(box, faceReach) + 2.0 * box.slack + rounding + m_margin;
    }

    /// Whether every point that `box` holds, and that lies within `faceReach` of the face's plane, lies
    /// nearer the plane than the margin, on either side. As for `PlaneReach::isWithin`, only rounding is
    /// allowed for, not the box's slack, so the box must be the one round the points, or round boxes that
    /// are; the rounding of the middles and halves of such boxes is far less than that allowed.
    bool isWithin(const CentredBox& box, double faceReach) const
    {
        constexpr double kRoundingOfBoxesWithin = 4.0;
        const double rounding =
            kRoundingOfBoxesWithin * kCoordinateRoundingShare * magnitudeOf(box, faceReach);
        return m_isMeasured && std::abs(distanceOf(box)) + spreadOf(box, faceReach) + rounding < m_margin;
    }

private:
    /// The distance from the plane of the point of the face's plane nearest the box's middle.
    double distanceOf(const CentredBox& box) const
    {
        const Point3d middle = Point3d() + box.middle;
        return m_plane.signedDistanceTo(middle) - m_share * m_facePlane.signedDistanceTo(middle);
    }

    /// How far the points in question may lie from that distance, but for rounding.
    double spreadOf(const CentredBox& box, double faceReach) const
    {
        return std::abs(m_share) * faceReach + m_spreads % box.half;
    }

    /// The size of the numbers that those two sum, to which their rounding is in proportion.
    double magnitudeOf(const CentredBox& box, double faceReach) const
    {
        return largestMagnitude(box.middle) + largestMagnitude(box.half) + std::abs(m_plane.constant) +
               std::abs(m_facePlane.constant) + faceReach;
    }

    Plane m_plane;
    Plane m_facePlane;
    double m_share;        ///< Of the plane's normal along the face's.
    Vector3d m_acrossFace; ///< The rest of the plane's normal, across the face's.
    Vector3d m_spreads;    ///< How far a box's half size along each axis reaches along that rest.
    double m_margin;
    bool m_isMeasured;
};

} // namespace Polykern
