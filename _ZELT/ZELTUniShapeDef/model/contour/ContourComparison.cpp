#include "ZELTBaseContour.h"

#include "KvGeBulge.h"
#include "model/detail/ContourPlaces.h"
#include "model/detail/Lists.h"
#include "model/detail/PointGrid.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ZeltShape;

namespace {

/// A straight or curved segment, taken without its direction.
struct Segment
{
    bool isArc;
    KvGePoint2d start;
    KvGePoint2d middle;
    KvGePoint2d end;

    bool isEqualTo(const Segment& other, const KvGeTol& tolerance) const
    {
        if (isArc != other.isArc || (isArc && !middle.isEqualTo(other.middle, tolerance)))
            return false;
        return (start.isEqualTo(other.start, tolerance) && end.isEqualTo(other.end, tolerance)) ||
               (start.isEqualTo(other.end, tolerance) && end.isEqualTo(other.start, tolerance));
    }
};

/// The segments that have a length, last first.
std::vector<Segment> SegmentsOf(const KvDbPolyline& polyline)
{
    std::vector<Segment> segments;
    for (int index = VertexCount(polyline) - 2; index >= 0; --index) {
        const KvDbPolyline::SegType type = polyline.segType(index);
        if (type != KvDbPolyline::kLine && type != KvDbPolyline::kArc)
            continue;
        const Vertex start = VertexAt(polyline, index);
        const KvGePoint2d end = PointAt(polyline, index + 1);
        segments.push_back({type == KvDbPolyline::kArc, start.point,
                            KvGe::middleOfSegment(start.point, end, start.bulge), end});
    }
    return segments;
}

bool IsSameVertex(const Vertex& first, const Vertex& second)
{
    return first.point == second.point && first.bulge == second.bulge;
}

} // namespace

namespace ZeltShape {

std::optional<KvGePoint2d> LowestSegmentEnd(const KvDbPolyline* polyline)
{
    if (!polyline)
        return std::nullopt;
    const std::vector<Segment> segments = SegmentsOf(*polyline);
    if (segments.empty())
        return std::nullopt;

    KvGePoint2d lowest = segments.front().start;
    for (const Segment& segment : segments) {
        for (const KvGePoint2d& end : {segment.start, segment.end}) {
            if (std::isnan(end.x) || std::isnan(end.y))
                return std::nullopt;
            lowest.x = std::min(lowest.x, end.x);
            lowest.y = std::min(lowest.y, end.y);
        }
    }
    return lowest;
}

ContourPlaces::ContourPlaces(const std::vector<const KvDbPolyline*>& outlines, double tolerance)
    : m_count(static_cast<int>(outlines.size())), m_placed(tolerance)
{
    for (int index = 0; index < m_count; ++index) {
        if (const std::optional<KvGePoint2d> place = LowestSegmentEnd(outlines[index]))
            m_placed.add(*place, index);
        else
            m_unplaced.push_back(index);
    }
}

void ContourPlaces::addCandidates(const KvDbPolyline* outline, std::vector<int>& candidates) const
{
    const std::optional<KvGePoint2d> place = LowestSegmentEnd(outline);
    if (!place) {
        for (int index = 0; index < m_count; ++index)
            candidates.push_back(index);
        return;
    }
    m_placed.forEachNear(*place, [&](int index) { candidates.push_back(index); });
    candidates.insert(candidates.end(), m_unplaced.begin(), m_unplaced.end());
}

} // namespace ZeltShape

bool ZELTBaseContour::operator==(const ZELTBaseContour& other) const
{
    return m_isHole == other.m_isHole && !m_polyline == !other.m_polyline &&
           std::ranges::equal(VerticesOf(m_polyline.get()), VerticesOf(other.m_polyline.get()), IsSameVertex);
}

bool ZELTBaseContour::isEqualTo(const ZELTBaseContour& other, const KvGeTol& tolerance) const
{
    if (m_isHole != other.m_isHole)
        return false;
    if (m_polyline == other.m_polyline)
        return true;
    if (!m_polyline || !other.m_polyline || numVerts() != other.numVerts())
        return false;
    const std::vector<Segment> own = SegmentsOf(*m_polyline);
    const std::vector<Segment> others = SegmentsOf(*other.m_polyline);

    // A segment that equals another starts where that starts or ends.
    std::optional<PointGrid> ends;
    return PairOff(own, others, tolerance, [&](const Segment& segment, std::vector<int>& candidates) {
        if (!ends) {
            ends.emplace(tolerance.equalPoint());
            for (int index = 0; index < static_cast<int>(others.size()); ++index) {
                ends->add(others[index].start, index);
                ends->add(others[index].end, index);
            }
        }
        ends->forEachNear(segment.start, [&](int index) { candidates.push_back(index); });
    });
}
