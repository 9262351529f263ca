/*
 * Decides whether two contours are the same, in two ways, and helps to find which contours are
 * worth comparing. operator== walks the vertices in order, while isEqualTo breaks both outlines
 * into segments without direction and pairs these off within a tolerance, so start vertex and
 * direction do not matter. For the search, SegmentEndsOf gives the box of an outline's segment
 * ends, and ContourPlaces files such boxes in a grid and answers the indices of those near a given
 * one. An outline without a usable box stays a candidate for every query.
 */
#include "ZELTBaseContour.h"

#include "KvGeBulge.h"
#include "model/detail/ContourPlaces.h"
#include "model/detail/Lists.h"
#include "model/detail/PointPairGrid.h"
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
        // Arcs with the same ends can bulge by different amounts or to opposite sides, which only
        // the middle tells apart; a line's middle follows from its ends.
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
    // Four vertices give the segments 2, 1 and 0; fewer than two vertices give none. No segment is
    // made from the last vertex back to the first.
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

std::optional<SegmentEnds> SegmentEndsOf(const KvDbPolyline* polyline)
{
    if (!polyline)
        return std::nullopt;
    const std::vector<Segment> segments = SegmentsOf(*polyline);
    if (segments.empty())
        return std::nullopt;

    // Starts from a real end point, so the box never includes a place the outline does not touch.
    // Only ends count: the bulge of an arc may reach beyond the box.
    SegmentEnds ends{segments.front().start, segments.front().start};
    for (const Segment& segment : segments) {
        for (const KvGePoint2d& end : {segment.start, segment.end}) {
            // std::min and std::max can pass over a NaN without a trace, which would leave a box
            // that looks valid, so the outline gets no box at all.
            if (std::isnan(end.x) || std::isnan(end.y))
                return std::nullopt;
            ends.lowest.x = std::min(ends.lowest.x, end.x);
            ends.lowest.y = std::min(ends.lowest.y, end.y);
            ends.highest.x = std::max(ends.highest.x, end.x);
            ends.highest.y = std::max(ends.highest.y, end.y);
        }
    }
    return ends;
}

std::optional<SegmentEnds> SegmentEndsOf(const std::vector<const KvDbPolyline*>& outlines)
{
    std::optional<SegmentEnds> all;
    for (const KvDbPolyline* outline : outlines) {
        const std::optional<SegmentEnds> ends = SegmentEndsOf(outline);
        // One outline without a box leaves the whole group without one, since a box of the rest
        // would be too small. An empty list gives none either.
        if (!ends)
            return std::nullopt;
        if (!all) {
            all = ends;
            continue;
        }
        all->lowest.x = std::min(all->lowest.x, ends->lowest.x);
        all->lowest.y = std::min(all->lowest.y, ends->lowest.y);
        all->highest.x = std::max(all->highest.x, ends->highest.x);
        all->highest.y = std::max(all->highest.y, ends->highest.y);
    }
    return all;
}

ContourPlaces::ContourPlaces(const std::vector<std::optional<SegmentEnds>>& places, double tolerance)
    : m_count(static_cast<int>(places.size())), m_placed(tolerance)
{
    for (int index = 0; index < m_count; ++index) {
        if (const std::optional<SegmentEnds>& place = places[index])
            m_placed.add(place->lowest, place->highest, index);
        else
            m_unplaced.push_back(index);
    }
}

void ContourPlaces::addCandidates(const std::optional<SegmentEnds>& place, std::vector<int>& candidates) const
{
    // Without a place nothing can be ruled out, so every index is offered.
    if (!place) {
        for (int index = 0; index < m_count; ++index)
            candidates.push_back(index);
        return;
    }
    m_placed.forEachNear(place->lowest, place->highest, [&](int index) { candidates.push_back(index); });
    // The unplaced ones follow the placed ones whatever their index, so the list is not in index
    // order.
    candidates.insert(candidates.end(), m_unplaced.begin(), m_unplaced.end());
}

} // namespace ZeltShape

bool ZELTBaseContour::operator==(const ZELTBaseContour& other) const
{
    // The negations compare whether each contour has a polyline, so a missing one differs from one
    // without vertices.
    return m_isHole == other.m_isHole && !m_polyline == !other.m_polyline &&
           std::ranges::equal(VerticesOf(m_polyline.get()), VerticesOf(other.m_polyline.get()), IsSameVertex);
}

bool ZELTBaseContour::isEqualTo(const ZELTBaseContour& other, const KvGeTol& tolerance) const
{
    if (m_isHole != other.m_isHole)
        return false;
    // Also true when both have no polyline, so the next test need only refuse where one is
    // missing.
    if (m_polyline == other.m_polyline)
        return true;
    // Vertices count even where they add no segment: a square of five vertices differs from the
    // same square with one vertex repeated.
    if (!m_polyline || !other.m_polyline || numVerts() != other.numVerts())
        return false;
    const std::vector<Segment> own = SegmentsOf(*m_polyline);
    const std::vector<Segment> others = SegmentsOf(*other.m_polyline);

    // A segment that equals another starts where that starts or ends, and ends at its other end.
    std::optional<PointPairGrid> ends;
    return PairOff(own, others, tolerance, [&](const Segment& segment, std::vector<int>& candidates) {
        if (!ends) {
            // The grid is built at the first request for candidates and then serves all later
            // segments.
            ends.emplace(tolerance.equalPoint());
            for (int index = 0; index < static_cast<int>(others.size()); ++index) {
                // Filed both ways round, so that a segment from (10, 0) to (0, 0) finds one from
                // (0, 0) to (10, 0) with a single lookup.
                ends->add(others[index].start, others[index].end, index);
                ends->add(others[index].end, others[index].start, index);
            }
        }
        ends->forEachNear(segment.start, segment.end, [&](int index) { candidates.push_back(index); });
    });
}
