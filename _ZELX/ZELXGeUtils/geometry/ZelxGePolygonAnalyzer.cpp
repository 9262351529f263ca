#include "ZelxGePolygonAnalyzer.h"

#include "detail/SegmentChain.h"

namespace ZelxGe {
namespace {

ZeltGe::Polyline PolylineThrough(const std::vector<ZelxASegment2d>& segments)
{
    ZeltGe::Polyline polyline;
    for (const ZelxASegment2d& segment : segments) {
        if (segment.IsLineSegment() || IsCurve(segment))
            polyline.Points().push_back(segment.GetFirstPoint());
        if (IsCurve(segment))
            polyline.Points().push_back(segment.GetCurveSecondPoint());
    }
    return polyline;
}

} // namespace

PolygonAnalyzer::PolygonAnalyzer(const ZeltGe::Polyline& polyline) : m_polygon(polyline, true) {}

PolygonAnalyzer::PolygonAnalyzer(const std::vector<ZelxASegment2d>* segments)
    : PolygonAnalyzer(segments ? PolylineThrough(*segments) : ZeltGe::Polyline())
{}

bool PolygonAnalyzer::IsInside(const ZelxContour& contour, bool boundaryCounts, bool tolerant) const
{
    if (contour.empty())
        return true;

    const bool mayTouch = boundaryCounts && tolerant;
    return m_polygon.IsPointInside(contour.front().GetFirstPoint(), boundaryCounts, tolerant) &&
           !IsCrossedBy(contour, !mayTouch);
}

bool PolygonAnalyzer::IsInsideOrIntersects(const ZelxContour& contour) const
{
    return contour.empty() || IsCrossedBy(contour, true) ||
           m_polygon.IsPointInside(contour.front().GetFirstPoint(), true, true);
}

bool PolygonAnalyzer::IsCrossedBy(const ZelxContour& contour, bool touchingCounts) const
{
    if (contour.size() < 2)
        return false;

    for (const ZeltGe::Segment& side : m_polygon.GetPolyline().GetSegments()) {
        for (std::size_t index = 0; index < contour.size(); ++index) {
            const ZeltGe::Segment chord(contour[index].GetFirstPoint(), NextVertex(contour, index));
            if (side.Intersects(chord, touchingCounts) == ZeltGe::Segment::eCrossing)
                return true;
        }
    }
    return false;
}

} // namespace ZelxGe
