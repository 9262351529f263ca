#pragma once

#include "ZeltGeBasicSegment.h"

#include <memory>
#include <vector>

namespace ZeltGe {

/// A link of a chain in the plane.
class ZAVEZUDO_EXPORT Segment2d : public BasicSegment<KvGe::Space2d>
{};

/// A link of a chain in space.
class ZAVEZUDO_EXPORT Segment3d : public BasicSegment<KvGe::Space3d>
{
public:
    /// Takes the stored type and the points, at height 0.
    Segment3d& operator=(const Segment2d& segment);

    /// Becomes the arc that runs counter-clockwise about `axis`, or the circle when the ends are equal.
    /// False, with nothing changed, when `start` lies on the axis or `end` misses the circle by more
    /// than `slack` beyond the tolerance.
    bool SetArcSegment(const KvGePoint3d& start, const KvGePoint3d& end, const KvGeLine3d& axis,
                       double slack);

    /// A strict order by real type and points, in which coordinates count to six decimals and the
    /// second point of a line does not count.
    bool operator<(const Segment3d& other) const;
};

/// A segment that stands alone: a line ends at its own third point. `Plain` is a virtual base, so
/// that a class can derive from this and from another kind of `Plain` and be one segment.
template <class Plain>
class ZAVEZUDO_EXPORT BasicSingleSegment : public virtual Plain
{
public:
    using Point = typename Plain::Point;
    using Vector = typename Plain::Vector;

    BasicSingleSegment() = default;
    BasicSingleSegment(const BasicSingleSegment&) = default;
    BasicSingleSegment& operator=(const BasicSingleSegment&) = default;

    /// The third point, of a circle too.
    const Point& GetLastPoint() const { return this->GetCircleThirdPoint(); }
    void SetLastPoint(const Point& last) { this->SetPoint(eCircleThirdPoint, last); }
    using Plain::SetLineSegment;
    void SetLineSegment(const Point& first, const Point& last);
    /// Becomes the link `segment` of a chain in which `next` is the following vertex.
    void SetFromChain(const Plain& segment, const Point& next);
    /// Swaps the first and the last point.
    void SetReverse();

    using Plain::GetLength;
    double GetLength() const { return GetCurve()->length(); }
    /// From the first to the last point.
    Vector AsVector() const { return GetLastPoint() - this->GetFirstPoint(); }
    /// The unit tangent at the first point; zero for a line without length.
    Vector StartDir() const { return GetCurve()->firstDerivative(0.0).normal(); }

protected:
    /// The host curve, whose parameter starts at 0.
    std::unique_ptr<typename Plain::Curve> GetCurve() const;
};

ZAVEZUDO_EXTERN_TEMPLATE(BasicSingleSegment<Segment2d>);
ZAVEZUDO_EXTERN_TEMPLATE(BasicSingleSegment<Segment3d>);

/// A line, an arc or a circle in the plane. An offset is a distance along it from its first point.
class ZAVEZUDO_EXPORT SingleSegment2d : public BasicSingleSegment<Segment2d>
{
public:
    SingleSegment2d() = default;
    SingleSegment2d(const KvGePoint2d& first, const KvGePoint2d& last) { SetLineSegment(first, last); }
    SingleSegment2d(const Segment2d& segment, const KvGePoint2d& next) { SetFromChain(segment, next); }

    /// An offset beyond an end gives a point of the continued line or circle.
    KvGePoint2d GetPointAt(double offset) const;
    /// With `extended`, the segment is continued beyond its ends.
    KvGePoint2d GetClosestPoint(const KvGePoint2d& point, bool extended) const;
    double GetClosestPointOffset(const KvGePoint2d& point, bool extended) const;
    /// The unit tangent where the continued segment is nearest to `point`.
    KvGeVector2d GetTangent(const KvGePoint2d& point) const;
    /// The unit normals to the left at the start, the middle and the end.
    void GetPerpVectors(KvGeVector2d& start, KvGeVector2d& middle, KvGeVector2d& end) const;

    /// The number of points, at most two, shared with `other`; with `extended` both are continued.
    int IntersectWith(const SingleSegment2d& other, KvGePoint2d& first, KvGePoint2d& second,
                      bool extended) const;
    /// `count` equal pieces, in order.
    std::vector<SingleSegment2d> Divide(int count) const;

    /// Lengthens both ends. An arc that would reach round becomes its circle if it `mayClose`, and
    /// otherwise stays as it is and answers false. A circle stays as it is.
    bool Extend(double atStart, double atEnd, bool mayClose);

private:
    SingleSegment2d Piece(double fromOffset, double toOffset) const;
};

/// A line, an arc or a circle in space.
class ZAVEZUDO_EXPORT SingleSegment3d : public BasicSingleSegment<Segment3d>
{
public:
    SingleSegment3d() = default;
    SingleSegment3d(const KvGePoint3d& first, const KvGePoint3d& last) { SetLineSegment(first, last); }
    SingleSegment3d(const Segment3d& segment, const KvGePoint3d& next) { SetFromChain(segment, next); }

    /// Lengthens a line at its start or its end up to `plane`. False, with nothing changed, for a
    /// curve and when the plane does not lie beyond that end.
    bool Extend(bool atStart, const KvGePlane& plane);
};

} // namespace ZeltGe
