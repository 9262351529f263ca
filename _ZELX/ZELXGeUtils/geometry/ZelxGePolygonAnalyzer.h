#pragma once

#include "ZelxContour.h"

namespace ZelxGe {

/// Tests contours against one polygon. The curves of a contour count as their chords.
class ZELXGEUTILS_EXPORT PolygonAnalyzer
{
public:
    explicit PolygonAnalyzer(const ZeltGe::Polyline& polyline);
    /// A curve gives two corners: its first and its second point. Null gives an empty polygon.
    explicit PolygonAnalyzer(const std::vector<ZelxASegment2d>* segments);

    const ZeltGe::Polygon& GetPolygon() const { return m_polygon; }

    /// Whether `contour` starts inside and does not cross the boundary, which it may touch only when both
    /// flags are set. They are those of `ZeltGe::Polygon::IsPointInside`. True for an empty contour.
    bool IsInside(const ZelxContour& contour, bool boundaryCounts, bool tolerant) const;
    /// Whether `contour` starts inside or meets the boundary. True for an empty contour.
    bool IsInsideOrIntersects(const ZelxContour& contour) const;

private:
    bool IsCrossedBy(const ZelxContour& contour, bool touchingCounts) const;

    ZeltGe::Polygon m_polygon;
};

} // namespace ZelxGe
