#include "ZELTBaseContour.h"

#include "model/detail/NearLines.h"
#include "model/detail/PolylineAccess.h"
#include "model/detail/SegmentBoxes.h"

#include <cmath>
#include <optional>
#include <variant>

using namespace ZeltShape;

namespace {

using Segment = std::variant<KvGeLineSeg2d, KvGeCircArc2d>;

/// The points that two segments have in common.
struct Contacts
{
    int count = 0;
    KvGePoint2d first;
    KvGePoint2d second;
};

/// Nothing when one of the segments is neither a line nor an arc.
std::optional<std::vector<Segment>> ReadSegments(const KvDbPolyline& polyline, int count)
{
    std::vector<Segment> segments;
    for (int index = 0; index < count; ++index) {
        if (KvGeLineSeg2d line; polyline.getLineSegAt(index, line) == Kvad::eOk)
            segments.emplace_back(line);
        else if (KvGeCircArc2d arc; polyline.getArcSegAt(index, arc) == Kvad::eOk)
            segments.emplace_back(arc);
        else
            return std::nullopt;
    }
    return segments;
}

struct FindContacts
{
    Contacts operator()(const KvGeLineSeg2d& line, const KvGeLineSeg2d& other) const
    {
        Contacts contacts;
        contacts.count = line.intersectWith(other, contacts.first) ? 1 : 0;
        return contacts;
    }

    Contacts operator()(const KvGeLineSeg2d& line, const KvGeCircArc2d& arc) const
    {
        return (*this)(arc, line);
    }

    template <class Other>
    Contacts operator()(const KvGeCircArc2d& arc, const Other& other) const
    {
        Contacts contacts;
        arc.intersectWith(other, contacts.count, contacts.first, contacts.second);
        return contacts;
    }
};

/// The largest coordinate that a sweep takes: the products of differences of such stay finite.
constexpr double kLargestSweptCoordinate = 1e100;

/// The straight segments, or nothing when one is an arc or has a coordinate beyond those a sweep takes.
std::optional<std::vector<KvGeLineSeg2d>> SweepableLines(const std::vector<Segment>& segments)
{
    std::vector<KvGeLineSeg2d> lines;
    lines.reserve(segments.size());
    for (const Segment& segment : segments) {
        const KvGeLineSeg2d* line = std::get_if<KvGeLineSeg2d>(&segment);
        if (!line)
            return std::nullopt;
        for (const KvGePoint2d& end : {line->startPoint(), line->endPoint()}) {
            const bool isSweptCoordinate =
                std::abs(end.x) <= kLargestSweptCoordinate && std::abs(end.y) <= kLargestSweptCoordinate;
            if (!isSweptCoordinate)
                return std::nullopt;
        }
        lines.push_back(*line);
    }
    return lines;
}

/// Beyond this many pairs of meeting boxes for each segment, straight segments are paired by a sweep.
constexpr std::size_t kBoxPairsForEach = 8;

/// The segments and their boxes, grown by the margin of the point tolerance, whose pairs a rule judges.
class SegmentPairs
{
public:
    explicit SegmentPairs(std::vector<Segment> segments) : m_segments(std::move(segments))
    {
        std::vector<SegmentBox> boxes;
        boxes.reserve(m_segments.size());
        for (const Segment& segment : m_segments)
            boxes.push_back(std::visit([](const auto& piece) { return BoxOf(piece); }, segment));
        m_margin = MarginFor(KvGeContext::gTol.equalPoint(), boxes);
        for (SegmentBox& box : boxes)
            box = box.grownBy(m_margin);
        m_boxes = std::move(boxes);
    }

    /// True when `accepts(earlier, later, contacts)` holds for every pair that has a point in common. Only
    /// pairs whose boxes meet can have one; where most boxes meet, straight segments are swept.
    template <class Rule>
    bool allPass(Rule accepts) const
    {
        std::optional<std::vector<std::pair<int, int>>> pairs =
            MeetingPairsUpTo(m_boxes, kBoxPairsForEach * m_boxes.size());
        if (!pairs) {
            if (const std::optional<bool> passes = allPassBySweep(accepts))
                return *passes;
            pairs = MeetingPairs(m_boxes);
        }
        for (const auto& [earlier, later] : *pairs) {
            if (!passes(earlier, later, accepts))
                return false;
        }
        return true;
    }

private:
    template <class Rule>
    bool passes(int earlier, int later, Rule accepts) const
    {
        const Contacts contacts = std::visit(FindContacts{}, m_segments[later], m_segments[earlier]);
        return contacts.count == 0 || accepts(earlier, later, contacts);
    }

    /// The same answer for straight segments, which can have a point in common only where they come
    /// within the margin: the joints of the polyline are judged, and any other pair that the sweep finds
    /// that near. Nothing when there are arcs, or the pair found is not one that fails: the sweep then
    /// cannot say that no other comes near.
    template <class Rule>
    std::optional<bool> allPassBySweep(Rule accepts) const
    {
        const std::optional<std::vector<KvGeLineSeg2d>> lines = SweepableLines(m_segments);
        if (!lines)
            return std::nullopt;
        if (const std::optional<std::pair<int, int>> near = NearPairBesidesJoints(*lines, m_margin)) {
            const auto [earlier, later] = *near;
            if (m_boxes[earlier].meets(m_boxes[later]) && !passes(earlier, later, accepts))
                return false;
            return std::nullopt;
        }

        const int last = static_cast<int>(m_segments.size()) - 1;
        for (int earlier = 0; earlier < last; ++earlier) {
            if (!jointPasses(earlier, earlier + 1, accepts))
                return false;
        }
        return last < 2 || jointPasses(0, last, accepts);
    }

    template <class Rule>
    bool jointPasses(int earlier, int later, Rule accepts) const
    {
        return !m_boxes[earlier].meets(m_boxes[later]) || passes(earlier, later, accepts);
    }

    std::vector<Segment> m_segments;
    std::vector<SegmentBox> m_boxes;
    double m_margin = 0.0;
};

/// True when `accepts(earlier, later, contacts)` holds for every pair among the first `count` segments
/// that have a point in common.
template <class Rule>
bool AllPairsPass(const KvDbPolyline& polyline, int count, Rule accepts)
{
    if (count < 2)
        return true;
    std::optional<std::vector<Segment>> segments = ReadSegments(polyline, count);
    if (!segments)
        return false;
    return SegmentPairs(std::move(*segments)).allPass(accepts);
}

bool IsClosedByPoints(const KvDbPolyline& polyline)
{
    const int last = VertexCount(polyline) - 1;
    return last >= 1 && PointAt(polyline, 0) == PointAt(polyline, last);
}

bool AreEndsOfSegment(const Contacts& contacts, const KvDbPolyline& polyline, int segment)
{
    const KvGePoint2d start = PointAt(polyline, segment);
    const KvGePoint2d end = PointAt(polyline, segment + 1);
    return (contacts.first == start && contacts.second == end) ||
           (contacts.first == end && contacts.second == start);
}

template <class Arc, class Point>
bool IsChainOfOneCircle(const KvDbPolyline& polyline, Point& centre, double& radius, const KvGeTol& tolerance)
{
    const int last = VertexCount(polyline) - 1;
    if (last < 2 || !PointAt<Point>(polyline, 0).isEqualTo(PointAt<Point>(polyline, last), tolerance))
        return false;

    constexpr double kUnknownRadius = -1.0;
    radius = kUnknownRadius;
    for (int segment = last - 1; segment >= 0; --segment) {
        Arc arc;
        if (polyline.getArcSegAt(segment, arc) != Kvad::eOk)
            return false;
        if (radius == kUnknownRadius) {
            centre = arc.center();
            radius = arc.radius();
        }
        const bool sameRadius = std::abs(arc.radius() - radius) <= tolerance.equalPoint();
        if (!sameRadius || !arc.center().isEqualTo(centre, tolerance))
            return false;
    }
    return true;
}

} // namespace

int ZELTBaseContour::isPolyValid(const KvDbPolyline* polyline)
{
    if (!polyline || VertexCount(*polyline) < 2)
        return kPolyValid;
    const bool closedByPoints = IsClosedByPoints(*polyline);
    if (!closedByPoints && !polyline->isClosed())
        return kPolyNotClosed;

    const int vertexCount = VertexCount(*polyline);
    const int segmentCount = closedByPoints ? vertexCount - 1 : vertexCount;
    const auto isJoint = [&](int earlier, int later, const Contacts& contacts) {
        if (contacts.count > 1)
            return vertexCount == 3 && AreEndsOfSegment(contacts, *polyline, earlier);
        return later == earlier + 1 || (earlier == 0 && later == segmentCount - 1);
    };
    return AllPairsPass(*polyline, segmentCount, isJoint) ? kPolyValid : kPolySelfIntersecting;
}

bool ZELTBaseContour::checkPolyline(const KvDbPolyline& polyline)
{
    const auto isJoint = [](int earlier, int later, const Contacts& contacts) {
        return contacts.count == 1 && later == earlier + 1;
    };
    return AllPairsPass(polyline, VertexCount(polyline) - 1, isJoint);
}

bool ZELTBaseContour::isReallyClosed() const
{
    return m_polyline && IsClosedByPoints(*m_polyline);
}

bool ZELTBaseContour::closeContour(bool straight)
{
    if (numVerts() < 2 || isReallyClosed())
        return false;

    KvDbPolyline& polyline = ownPolyline();
    if (straight)
        polyline.setBulgeAt(numVerts() - 1, 0.0);
    AppendVertex(polyline, PointAt(polyline, 0));
    return true;
}

bool ZELTBaseContour::hasArcs() const
{
    return m_polyline && m_polyline->hasBulges();
}

bool ZELTBaseContour::isFullCircle(const KvDbPolyline& polyline, const KvGeTol& tolerance)
{
    KvGePoint2d centre;
    double radius = 0.0;
    return isFullCircle(polyline, centre, radius, tolerance);
}

bool ZELTBaseContour::isFullCircle(const KvDbPolyline& polyline, KvGePoint2d& centre, double& radius,
                                   const KvGeTol& tolerance)
{
    return IsChainOfOneCircle<KvGeCircArc2d>(polyline, centre, radius, tolerance);
}

bool ZELTBaseContour::isFullCircle(const KvDbPolyline& polyline, KvGePoint3d& centre, double& radius,
                                   const KvGeTol& tolerance)
{
    return IsChainOfOneCircle<KvGeCircArc3d>(polyline, centre, radius, tolerance);
}

bool ZELTBaseContour::isFullCircle(const KvGeTol& tolerance) const
{
    return m_polyline && isFullCircle(*m_polyline, tolerance);
}

bool ZELTBaseContour::isFullCircle(KvGePoint2d& centre, double& radius, const KvGeTol& tolerance) const
{
    return m_polyline && isFullCircle(*m_polyline, centre, radius, tolerance);
}

bool ZELTBaseContour::isFullCircle(KvGePoint3d& centre, double& radius, const KvGeTol& tolerance) const
{
    return m_polyline && isFullCircle(*m_polyline, centre, radius, tolerance);
}
