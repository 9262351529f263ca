#include "ZELTBaseContour.h"

#include "model/detail/ChainClearance.h"
#include "model/detail/PolylineAccess.h"
#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

/// The rounding, relative to the largest coordinate, of the host's test of two lines and of the points it
/// compares in it.
constexpr double kContactRounding = 128 * std::numeric_limits<double>::epsilon();

/// The host's tolerance, widened by the rounding of coordinates as large as `size`, and twice that for good
/// measure.
double ContactReachForSize(double size)
{
    return 2.0 * (std::max(KvGeContext::gTol.equalPoint(), 0.0) + kContactRounding * size);
}

/// The distance beyond which the host finds two of `lines` to have no point in common.
double ContactReach(const std::vector<KvGeLineSeg2d>& lines)
{
    double largest = 0.0;
    for (const KvGeLineSeg2d& line : lines) {
        for (const KvGePoint2d& point : {line.startPoint(), line.endPoint()})
            largest = std::max({largest, std::abs(point.x), std::abs(point.y)});
    }
    return ContactReachForSize(largest);
}

/// How far `end` lies from `start`, where it lies within the host's tolerance of it but not exactly on it;
/// else nothing.
std::optional<double> GapOfNearClosing(const KvGePoint2d& end, const KvGePoint2d& start)
{
    const double gap = end.distanceTo(start);
    if (gap > 0.0 && gap <= KvGeContext::gTol.equalPoint())
        return gap;
    return std::nullopt;
}

/// How far the end of the last of `lines` lies from the start of the first, where it lies within the host's
/// tolerance of it but not exactly on it; else nothing.
std::optional<double> GapOfNearClosing(const std::vector<KvGeLineSeg2d>& lines)
{
    return GapOfNearClosing(lines.back().endPoint(), lines.front().startPoint());
}

/// The distance beyond which the host finds two of `segments` to have no point in common, as for lines; a
/// point on an arc is measured with the rounding of its centre and radius.
double ContactReach(const std::vector<Segment>& segments, const std::vector<KvGeLineSeg2d>& lines)
{
    double reach = ContactReach(lines);
    for (const Segment& segment : segments) {
        if (const auto* arc = std::get_if<KvGeCircArc2d>(&segment)) {
            const double size = arc->center().asVector().length() + 2.0 * arc->radius();
            reach = std::max(reach, ContactReachForSize(size));
        }
    }
    return reach;
}

/// The sweep of `lines`. Where the chain ends within the host's tolerance of its start, the sweep runs on
/// the chain closed exactly, by moving the end of the last segment onto the start of the first, and so
/// wider by how far it moved: a pair that keeps clear of each other by that reach on the closed chain keeps
/// clear by the host's on the given one, but for the last segment with its neighbours, which the caller
/// tries in any case.
ChainClearance SweepWithClosing(const std::vector<KvGeLineSeg2d>& lines)
{
    const double reach = ContactReach(lines);
    const std::optional<double> gap = GapOfNearClosing(lines);
    if (!gap)
        return SweepChain(lines, reach);
    std::vector<KvGeLineSeg2d> closed = lines;
    closed.back() = KvGeLineSeg2d(lines.back().startPoint(), lines.front().startPoint());
    return SweepChain(closed, reach + *gap);
}

/// The sweep of the chain of `segments`, some of them arcs, whose corners are the vertices of `polyline`
/// from the first on; `lines` are the straight ones. Where it ends within the host's tolerance of its start,
/// it is swept closed exactly, as straight segments are.
ChainClearance SweepWithArcs(const KvDbPolyline& polyline, const std::vector<Segment>& segments,
                             const std::vector<KvGeLineSeg2d>& lines)
{
    std::vector<ChainPiece> pieces;
    pieces.reserve(segments.size());
    for (std::size_t segment = 0; segment < segments.size(); ++segment) {
        const auto* arc = std::get_if<KvGeCircArc2d>(&segments[segment]);
        pieces.push_back({PointAt(polyline, static_cast<int>(segment)),
                          arc ? std::optional<KvGeCircArc2d>(*arc) : std::nullopt});
    }
    const int endVertex = static_cast<int>(segments.size()) % VertexCount(polyline);
    const KvGePoint2d end = PointAt(polyline, endVertex);

    const double reach = ContactReach(segments, lines);
    const std::optional<double> gap = GapOfNearClosing(end, pieces.front().start);
    if (!gap)
        return SweepChain(pieces, end, reach);
    return SweepChain(pieces, pieces.front().start, reach + *gap);
}

/// The sweep of `segments`, the first `segments.size()` of `polyline`.
ChainClearance SweepSegments(const KvDbPolyline& polyline, const std::vector<Segment>& segments)
{
    std::vector<KvGeLineSeg2d> lines;
    lines.reserve(segments.size());
    for (const Segment& segment : segments) {
        if (const auto* line = std::get_if<KvGeLineSeg2d>(&segment))
            lines.push_back(*line);
    }
    if (lines.size() == segments.size())
        return SweepWithClosing(lines);
    return SweepWithArcs(polyline, segments, lines);
}

/// The answer of `passes` for every pair of meeting boxes among the first `segments.size()` of `polyline`,
/// found by a sweep. Where the sweep finds the segments clear of each other but at their shared corners,
/// only those that share a corner, the last with the first, and the pairs it leaves to the caller, can
/// have a point in common; where it suspects a pair, that pair is tried. Nothing where it cannot tell.
template <class Passes>
std::optional<bool> AnswerBySweep(const KvDbPolyline& polyline, const std::vector<Segment>& segments,
                                  const std::vector<SegmentBox>& boxes, Passes passes)
{
    const auto pairPasses = [&](int earlier, int later) {
        return !boxes[earlier].meets(boxes[later]) || passes(earlier, later);
    };

    const ChainClearance clearance = SweepSegments(polyline, segments);
    switch (clearance.verdict) {
    case ChainClearance::Verdict::kClear: {
        const int last = static_cast<int>(segments.size()) - 1;
        bool allPass = pairPasses(0, last);
        for (int segment = 0; allPass && segment < last; ++segment)
            allPass = pairPasses(segment, segment + 1);
        return allPass && std::ranges::all_of(clearance.beside, [&](const std::pair<int, int>& pair) {
                   return pairPasses(pair.first, pair.second);
               });
    }
    case ChainClearance::Verdict::kSuspect:
        for (const auto& [earlier, later] : clearance.suspects) {
            if (!pairPasses(earlier, later))
                return false;
        }
        return std::nullopt;
    case ChainClearance::Verdict::kUndecided:
        break;
    }
    return std::nullopt;
}

/// Where the boxes are crowded, the pairs of meeting boxes are tried while they are no more than this many
/// for each segment; beyond them, a sweep across the segments may tell at less cost.
constexpr std::size_t kPairsForEachBeforeSweep = 8;

/// Where the boxes lie side by side and so deep over the box round them all, on average, the search for
/// the pairs gives up at once, as it would once it had found too many.
constexpr double kDepthBeforeSweep = 2.0 * kPairsForEachBeforeSweep;

/// Whether segments `earlier` and `later` of `segments` are straight and in a row: the host finds two
/// lines to have one point in common at most, which every rule here accepts of segments in a row.
bool AreStraightInARow(const std::vector<Segment>& segments, int earlier, int later)
{
    return later == earlier + 1 && std::holds_alternative<KvGeLineSeg2d>(segments[earlier]) &&
           std::holds_alternative<KvGeLineSeg2d>(segments[later]);
}

/// True when `accepts(earlier, later, contacts)` holds for every pair among the first `count` segments
/// that have a point in common. Only pairs whose boxes meet can have one; where they are many, a sweep
/// across the segments may tell at less cost. `accepts` must hold for one point that two segments in a
/// row have in common, so that two straight ones in a row are not tried.
template <class Rule>
bool AllPairsPass(const KvDbPolyline& polyline, int count, Rule accepts)
{
    if (count < 2)
        return true;
    const std::optional<std::vector<Segment>> segments = ReadSegments(polyline, count);
    if (!segments)
        return false;

    std::vector<SegmentBox> boxes;
    boxes.reserve(segments->size());
    for (const Segment& segment : *segments)
        boxes.push_back(std::visit([](const auto& piece) { return BoxOf(piece); }, segment));
    const std::vector<SegmentBox> grown = Grown(std::move(boxes), KvGeContext::gTol.equalPoint());

    const auto passes = [&](int earlier, int later) {
        if (AreStraightInARow(*segments, earlier, later))
            return true;
        const Contacts contacts = std::visit(FindContacts{}, (*segments)[later], (*segments)[earlier]);
        return contacts.count == 0 || accepts(earlier, later, contacts);
    };
    std::optional<std::vector<std::pair<int, int>>> pairs =
        MeetingPairs(grown, kPairsForEachBeforeSweep * grown.size(), kDepthBeforeSweep);
    if (!pairs) {
        if (const std::optional<bool> answer = AnswerBySweep(polyline, *segments, grown, passes))
            return *answer;
        pairs = MeetingPairs(grown);
    }
    for (const auto& [earlier, later] : *pairs) {
        if (!passes(earlier, later))
            return false;
    }
    return true;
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
