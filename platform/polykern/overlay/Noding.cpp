/*
 * Cuts segments, straight or curved, until they meet only at shared ends. Arcs are first cut where
 * they turn back, and near ends are clustered; then each round merges segments that run together,
 * cuts at points lying on a segment and, only when there are none, cuts at crossings. Cuts name
 * segments by index, so each batch is applied before the next merge sorts and drops segments.
 * Points are only ever added, so their indices hold throughout, while segments are rewritten in
 * place.
 */
#include "detail/OverlayNoding.h"

#include "detail/CrowdedNoding.h"
#include "detail/OverlayArcs.h"
#include "detail/PointSweep.h"
#include "detail/SameWeights.h"

#include <tuple>

namespace Polykern {
namespace {

constexpr int kMaxRounds = 12;

/// From this many spans, where the sweep would pair each with more than so many others on average, it first
/// measures whether the boxes of a pair come near: the long sides of a plane that meet many others across
/// the sweep lie mostly far from them, where the sides of a row of loops meet mostly those of their own.
constexpr std::size_t kLeastSpansToBox = 64;
constexpr double kLooksToBox = 8.0;

/// An arc that turns back by less than this part of the tolerance counts as monotone.
constexpr double kOvershootFraction = 0.5;

// Only points that some segment starts or ends at take part, so points left behind by clustering,
// or never used, neither draw others to them nor cut anything.
PointSweep<Point2d> sweepOverEnds(const OverlayInput& graph, double tolerance)
{
    std::vector<char> isEnd(graph.points.size());
    for (const OverlaySegment& segment : graph.segments)
        isEnd[segment.from] = isEnd[segment.to] = true;
    return {graph.points, isEnd, tolerance};
}

// Moves no point: segments are only made to name the one point that stands for their cluster. A
// segment shorter than the tolerance may so end where it starts, and the next merge drops it.
void clusterPoints(OverlayInput& graph, double tolerance)
{
    DisjointSets clusters = sweepOverEnds(graph, tolerance).clusters();
    for (OverlaySegment& segment : graph.segments) {
        segment.from = clusters.find(segment.from);
        segment.to = clusters.find(segment.to);
    }
}

// Turning a seground swaps its left and right, so the bulge and each weight change sign: from 5 to
// 2 with weight 1 becomes from 2 to 5 with weight -1, which describes the same winding step.
void pointUpwards(OverlaySegment& segment)
{
    if (segment.from <= segment.to)
        return;
    std::swap(segment.from, segment.to);
    segment.bulge = -segment.bulge;
    for (int& weight : segment.weights)
        weight = -weight;
}

void absorb(OverlaySegment& segment, const OverlaySegment& twin)
{
    for (std::size_t channel = 0; channel < segment.weights.size(); ++channel)
        segment.weights[channel] += twin.weights[channel];
    // A segment without a tag holds the largest int, so any real tag wins over it.
    segment.tag = std::min(segment.tag, twin.tag);
}

// Both segments must already point upwards, or twins that run opposite ways would not be seen as
// equal. Arcs between the same ends are compared by their middles, so a flat enough arc also runs
// together with a straight segment.
bool runTogether(const OverlayInput& graph, const OverlaySegment& first, const OverlaySegment& second,
                 double tolerance)
{
    if (first.from != second.from || first.to != second.to)
        return false;
    return first.bulge == second.bulge ||
           (arcOf(graph, first).middle() - arcOf(graph, second).middle()).length() <= tolerance;
}

void mergeEqualSegments(OverlayInput& graph, double tolerance)
{
    std::vector<OverlaySegment>& segments = graph.segments;
    const auto course = [](const OverlaySegment& segment) {
        return std::tie(segment.from, segment.to, segment.bulge);
    };
    std::for_each(segments.begin(), segments.end(), pointUpwards);
    // Sorting brings segments with the same ends side by side, ordered by bulge, so that comparing
    // each with the last one kept is enough.
    std::sort(segments.begin(), segments.end(),
              [&](const auto& first, const auto& second) { return course(first) < course(second); });

    std::size_t kept = 0;
    // The kept ones are written over the front of the vector being read; this holds because `kept`
    // never passes the segment being read.
    for (const OverlaySegment& segment : segments) {
        if (kept > 0 && runTogether(graph, segments[kept - 1], segment, tolerance))
            absorb(segments[kept - 1], segment);
        else
            segments[kept++] = segment;
    }
    segments.resize(kept);
    // Weights are judged only after the sums are complete: two twins with weights 1 and -1 add up
    // to 0, have the same windings on both sides, and go.
    std::erase_if(segments, [](const OverlaySegment& segment) {
        return segment.from == segment.to || isWeightless(segment.weights);
    });
}

/// The cuts of one segment must come in their order along it.
void applyCuts(OverlayInput& graph, const std::vector<Cut>& cuts)
{
    // The index of a cut segment stays with its last piece, and the earlier pieces go to the end.
    // With cuts at 3 and 7 on a segment from 0 to 10, 0-3 and 3-7 are added and 7-10 stays; in the
    // wrong order the pieces would double back.
    for (const Cut& cut : cuts) {
        OverlaySegment& rest = graph.segments[cut.segment];
        OverlaySegment firstPiece = rest;
        if (rest.bulge != 0.0 && arcOf(graph, rest).height() > 0.0) {
            const Arc2d arc = arcOf(graph, rest);
            // Measured on what is left of the arc, not on the whole, so the cut's own fraction
            // won't do. A half circle cut at 60 and 120 degrees gives 1/3 of 180, then 1/2 of the
            // remaining 120: three pieces of 60.
            const double fraction = arc.fractionOf(graph.points[cut.place.point]);
            firstPiece.bulge = Arc2d::bulgeOfSweep(arc.sweep() * fraction);
            rest.bulge = Arc2d::bulgeOfSweep(arc.sweep() * (1.0 - fraction));
        }
        firstPiece.to = cut.place.point;
        rest.from = cut.place.point;
        // Comes last, as growing the vector may leave `rest` dangling.
        graph.segments.push_back(firstPiece);
    }
}

/// Adds the arcs' extremes to the graph's points.
std::vector<Cut> cutsAtExtremes(OverlayInput& graph, double tolerance)
{
    std::vector<Cut> cuts;
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        if (graph.segments[index].bulge == 0.0)
            continue;
        const Arc2d arc = arcOf(graph, graph.segments[index]);
        for (const double fraction : extremesOf(arc, kOvershootFraction * tolerance))
            cuts.push_back({index, {fraction, graph.addPoint(arc.pointAt(fraction))}});
    }
    return cuts;
}

// These cuts use points that exist already, so the graph stays as it is and no clustering is
// needed after them.
std::vector<Cut> cutsAtPoints(const OverlayInput& graph, double tolerance)
{
    const PointSweep<Point2d> sweep = sweepOverEnds(graph, tolerance);
    if (isCrowded(graph, sweep, tolerance))
        return cutsAtPointsFromGrid(graph, sweep, tolerance);
    std::vector<Cut> cuts;
    std::vector<PointOnSegment> places;
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        const OverlaySegment& segment = graph.segments[index];
        if (segment.bulge == 0.0) {
            sweep.findBetween(segment.from, segment.to, places);
        } else {
            const Arc2d arc = arcOf(graph, segment);
            sweep.findAlong(segment.from, segment.to, arc.height(), places,
                            [&](const Point2d& point) { return fractionOnArc(arc, point, tolerance); });
        }
        for (const PointOnSegment& place : places)
            cuts.push_back({index, place});
    }
    return cuts;
}

std::vector<SweepSpan> sortedSpans(const OverlayInput& graph, double tolerance)
{
    std::vector<SweepSpan> spans;
    spans.reserve(graph.segments.size());
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        const Arc2d arc = arcOf(graph, graph.segments[index]);
        const double start = sweepPosition(arc.from);
        const double end = sweepPosition(arc.to);
        // An arc bulges beyond the range of its ends, so its span is widened to keep the sweep
        // from missing a partner.
        const double margin = arc.bulge == 0.0 ? 0.0 : arc.height() + tolerance;
        spans.push_back(
            {std::min(start, end) - margin, std::max(start, end) + margin, index, arc.bulge == 0.0});
    }
    std::sort(spans.begin(), spans.end(), [](const SweepSpan& first, const SweepSpan& second) {
        return std::tie(first.low, first.segment) < std::tie(second.low, second.segment);
    });
    return spans;
}

/// Adds the crossings to the graph's points. Cuts at the same fraction come in the order of their segments,
/// then of their points.
std::vector<Cut> cutsAtCrossings(OverlayInput& graph, double tolerance)
{
    const std::vector<SweepSpan> spans = sortedSpans(graph, tolerance);
    std::vector<Cut> cuts;
    if (isCrowded(spans)) {
        cuts = cutsAtCrossingsFromGrid(graph, spans, tolerance);
    } else if (spans.size() >= kLeastSpansToBox && isPairedWithMany(spans, kLooksToBox)) {
        cuts = cutsAtCrossingsOfNearBoxes(graph, spans, tolerance);
    } else {
        for (auto span = spans.begin(); span != spans.end(); ++span) {
            // The spans are sorted by their low ends, so the first that starts beyond this one's
            // high end rules out all later ones; starting after `span` meets each pair once.
            for (auto other = span + 1; other != spans.end() && other->low <= span->high; ++other)
                cutIfMeeting(graph, *span, *other, tolerance, cuts);
        }
    }
    // Sorting by fraction puts the cuts of each segment in their order along it, as `applyCuts`
    // needs, though those of different segments are mixed.
    std::sort(cuts.begin(), cuts.end(), [](const Cut& first, const Cut& second) {
        return std::tie(first.place.fraction, first.segment, first.place.point) <
               std::tie(second.place.fraction, second.segment, second.place.point);
    });
    return cuts;
}

} // namespace

// Answers whether any round cut at crossings; cuts at extremes or touches alone don't count.
// Success takes a round that finds nothing to cut, so cuts made in the last round allowed still
// end in the throw.
bool nodeSegments(OverlayInput& graph, double tolerance)
{
    bool hasCrossings = false;
    applyCuts(graph, cutsAtExtremes(graph, tolerance));
    clusterPoints(graph, tolerance);
    for (int round = 0; round < kMaxRounds; ++round) {
        mergeEqualSegments(graph, tolerance);

        // Crossings wait until no point lies on a segment: only then are they well clear of all ends.
        const std::vector<Cut> touches = cutsAtPoints(graph, tolerance);
        if (!touches.empty()) {
            applyCuts(graph, touches);
            continue;
        }
        const std::vector<Cut> crossings = cutsAtCrossings(graph, tolerance);
        if (crossings.empty())
            return hasCrossings;
        applyCuts(graph, crossings);
        hasCrossings = true;
        // Crossings are new points and may lie within the tolerance of each other, so they are
        // clustered before the next merge compares ends by index.
        clusterPoints(graph, tolerance);
    }
    throw eInconsistentGeometry;
}

} // namespace Polykern
