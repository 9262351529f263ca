#pragma once

#include "ZeltGeSegments.h"

namespace ZeltGe {

/// An edge of a polyline: two points, a bulge (the tangent of a quarter of the sweep, negative when
/// clockwise) and the caller's attribute.
class ZAVEZUDO_EXPORT Segment
{
public:
    /// The answers of `Intersects`.
    enum Contact : int
    {
        eApart = 0,
        eCrossing = 1,
    };

    Segment(const KvGePoint2d& start, const KvGePoint2d& end, double bulge = 0.0, long attribute = 0);
    /// A circle stays whole: its points and bulge are then those of its first half.
    Segment(const SingleSegment2d& segment);

    const KvGePoint2d& StartPoint() const { return m_start; }
    const KvGePoint2d& EndPoint() const { return m_end; }
    double Bulge() const { return m_bulge; }
    long Attribute() const { return m_attribute; }
    bool IsCircle() const { return m_isCircle; }
    SingleSegment2d AsSingleSegment() const;

    double Length() const { return AsSingleSegment().GetLength(); }
    double DistanceTo(const KvGePoint2d& point) const;

    /// Whether the two cross. Contact at an end of either, along a stretch or as a tangent counts
    /// only with `touchingCounts`.
    Contact Intersects(const Segment& other, bool touchingCounts) const;
    /// The same for the chord between two points.
    Contact Intersects(const KvGePoint2d& from, const KvGePoint2d& to, bool touchingCounts) const;

    /// Whether `other` lies on the same line or circle, within `tolerance` (`LengthMM` if negative),
    /// and shares at least `minLength` with this segment.
    bool IsPartiallyOverlappedBy(const Segment& other, double minLength, double tolerance) const;

private:
    KvGePoint2d m_start;
    KvGePoint2d m_end;
    double m_bulge = 0.0;
    long m_attribute = 0;
    bool m_isCircle = false;
};

} // namespace ZeltGe
