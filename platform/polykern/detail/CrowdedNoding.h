#pragma once

#include "PolykernOverlay.h"
#include "detail/OverlayArcs.h"
#include "detail/PointSweep.h"

#include <vector>

namespace Polykern {

/// The interval that a segment covers along the noding's sweep. Spans that begin at the same place are taken
/// in the order of their segments.
struct SweepSpan
{
    double low;
    double high;
    int segment;
    bool isStraight;
};

/// A place at which the noding cuts a segment.
struct Cut
{
    int segment;
    PointOnSegment place;
};

/// Disjoint pieces of one line cross by rounding; this part of the tolerance tells them from real crossings.
inline constexpr double kCollinearFraction = 1e-3;

// The two tests of a pair have internal linkage, so that each file's own copy is inlined into the one loop
// that calls it: the sweep tests many pairs for each segment.

/// Adds the point where two straight segments cross, if they do, and the cuts there.
static inline void cutIfCrossing(OverlayInput& graph, int first, int second, double tolerance,
                                 std::vector<Cut>& cuts)
{
    const Point2d from = graph.points[graph.segments[first].from];
    const Point2d to = graph.points[graph.segments[first].to];
    const Point2d otherFrom = graph.points[graph.segments[second].from];
    const Point2d otherTo = graph.points[graph.segments[second].to];
    const auto fraction = crossingFraction(from, to, otherFrom, otherTo, kCollinearFraction * tolerance);
    if (!fraction)
        return;

    const Point2d crossing = from + (to - from) * *fraction;
    const Point2d otherStep = otherTo - otherFrom;
    const int point = graph.addPoint(crossing);
    cuts.push_back({first, {*fraction, point}});
    cuts.push_back({second, {(crossing - otherFrom) % otherStep / otherStep.lengthSquared(), point}});
}

/// Adds the points where two segments meet, one of them curved, and the cuts there.
static inline void cutIfArcsMeet(OverlayInput& graph, int first, int second, double tolerance,
                                 std::vector<Cut>& cuts)
{
    const Arc2d arc = arcOf(graph, graph.segments[first]);
    const Arc2d other = arcOf(graph, graph.segments[second]);
    for (const Point2d& crossing : crossingsOf(arc, other, tolerance)) {
        const int point = graph.addPoint(crossing);
        cuts.push_back({first, {arc.fractionOf(crossing), point}});
        cuts.push_back({second, {other.fractionOf(crossing), point}});
    }
}

/// Tests one pair of spans that the sweep meets.
static inline void cutIfMeeting(OverlayInput& graph, const SweepSpan& span, const SweepSpan& other,
                                double tolerance, std::vector<Cut>& cuts)
{
    if (span.isStraight && other.isStraight)
        cutIfCrossing(graph, span.segment, other.segment, tolerance, cuts);
    else
        cutIfArcsMeet(graph, span.segment, other.segment, tolerance, cuts);
}

/// Whether the sweep over the segments' ends would look at many points for each segment, as across rows of
/// loops. Only a graph of many segments is measured.
bool isCrowded(const OverlayInput& graph, const PointSweep<Point2d>& sweep, double tolerance);

/// The cuts at the points within the tolerance of each segment, from a grid of the ends: the same, in the
/// same order, as the sweep finds.
std::vector<Cut> cutsAtPointsFromGrid(const OverlayInput& graph, const PointSweep<Point2d>& sweep,
                                      double tolerance);

/// Whether the sweep of the spans, sorted, would pair each with many others. Only many spans are measured.
bool isCrowded(const std::vector<SweepSpan>& spans);

/// Whether the sweep of the spans, sorted, would pair each with more than `looks` others on average, as
/// told from a sample. Asked only of many spans: there must be some.
bool isPairedWithMany(const std::vector<SweepSpan>& spans, double looks);

/// The cuts of the pairs of the spans, sorted, that the sweep would pair, in the same order, where those
/// pairs are found in a grid of their boxes: a pair whose boxes lie apart by more than the tests reach
/// neither crosses nor meets.
std::vector<Cut> cutsAtCrossingsFromGrid(OverlayInput& graph, const std::vector<SweepSpan>& spans,
                                         double tolerance);

/// The same cuts, in the same order, from the sweep itself, where it tests only the pairs whose boxes come
/// within the tests' reach: for many spans, of which the long ones meet many far off across the sweep.
std::vector<Cut> cutsAtCrossingsOfNearBoxes(OverlayInput& graph, const std::vector<SweepSpan>& spans,
                                            double tolerance);

} // namespace Polykern
