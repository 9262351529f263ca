#include "detail/OverlayNoding.h"

#include "detail/PointSweep.h"

#include <tuple>

namespace Polykern {
namespace {

constexpr int kMaxRounds = 12;

/// Disjoint pieces of one line cross by rounding; this part of the tolerance tells them from real crossings.
constexpr double kCollinearFraction = 1e-3;

/// The interval that a segment covers along the sweep.
struct SweepSpan
{
    double low;
    double high;
    int segment;
};

struct Cut
{
    int segment;
    PointOnSegment place;
};

PointSweep<Point2d> sweepOverEnds(const OverlayInput& graph, double tolerance)
{
    std::vector<char> isEnd(graph.points.size());
    for (const OverlaySegment& segment : graph.segments)
        isEnd[segment.from] = isEnd[segment.to] = true;
    return {graph.points, isEnd, tolerance};
}

void clusterPoints(OverlayInput& graph, double tolerance)
{
    DisjointSets clusters = sweepOverEnds(graph, tolerance).clusters();
    for (OverlaySegment& segment : graph.segments) {
        segment.from = clusters.find(segment.from);
        segment.to = clusters.find(segment.to);
    }
}

void pointUpwards(OverlaySegment& segment)
{
    if (segment.from <= segment.to)
        return;
    std::swap(segment.from, segment.to);
    for (int& weight : segment.weights)
        weight = -weight;
}

void absorb(OverlaySegment& segment, const OverlaySegment& twin)
{
    for (std::size_t channel = 0; channel < segment.weights.size(); ++channel)
        segment.weights[channel] += twin.weights[channel];
    segment.tag = std::min(segment.tag, twin.tag);
}

void mergeEqualSegments(std::vector<OverlaySegment>& segments)
{
    const auto ends = [](const OverlaySegment& segment) { return std::tie(segment.from, segment.to); };
    std::for_each(segments.begin(), segments.end(), pointUpwards);
    std::sort(segments.begin(), segments.end(),
              [&](const auto& first, const auto& second) { return ends(first) < ends(second); });

    std::size_t kept = 0;
    for (const OverlaySegment& segment : segments) {
        if (kept > 0 && ends(segments[kept - 1]) == ends(segment))
            absorb(segments[kept - 1], segment);
        else
            segments[kept++] = segment;
    }
    segments.resize(kept);
    std::erase_if(segments, [](const OverlaySegment& segment) {
        return segment.from == segment.to || segment.weights == OverlayWeights{};
    });
}

/// The cuts of one segment must come in their order along it.
void applyCuts(std::vector<OverlaySegment>& segments, const std::vector<Cut>& cuts)
{
    for (const Cut& cut : cuts) {
        OverlaySegment firstPiece = segments[cut.segment];
        firstPiece.to = cut.place.point;
        segments[cut.segment].from = cut.place.point;
        segments.push_back(firstPiece);
    }
}

std::vector<Cut> cutsAtPoints(const OverlayInput& graph, double tolerance)
{
    const PointSweep<Point2d> sweep = sweepOverEnds(graph, tolerance);
    std::vector<Cut> cuts;
    std::vector<PointOnSegment> places;
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        sweep.findBetween(graph.segments[index].from, graph.segments[index].to, places);
        for (const PointOnSegment& place : places)
            cuts.push_back({index, place});
    }
    return cuts;
}

std::vector<SweepSpan> sortedSpans(const OverlayInput& graph)
{
    std::vector<SweepSpan> spans;
    spans.reserve(graph.segments.size());
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        const double start = sweepPosition(graph.points[graph.segments[index].from]);
        const double end = sweepPosition(graph.points[graph.segments[index].to]);
        spans.push_back({std::min(start, end), std::max(start, end), index});
    }
    std::sort(spans.begin(), spans.end(),
              [](const SweepSpan& first, const SweepSpan& second) { return first.low < second.low; });
    return spans;
}

void cutIfCrossing(OverlayInput& graph, int first, int second, double tolerance, std::vector<Cut>& cuts)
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

/// Adds the crossings to the graph's points.
std::vector<Cut> cutsAtCrossings(OverlayInput& graph, double tolerance)
{
    const std::vector<SweepSpan> spans = sortedSpans(graph);
    std::vector<Cut> cuts;
    for (auto span = spans.begin(); span != spans.end(); ++span) {
        for (auto other = span + 1; other != spans.end() && other->low <= span->high; ++other)
            cutIfCrossing(graph, span->segment, other->segment, tolerance, cuts);
    }
    std::sort(cuts.begin(), cuts.end(),
              [](const Cut& first, const Cut& second) { return first.place < second.place; });
    return cuts;
}

} // namespace

void nodeSegments(OverlayInput& graph, double tolerance)
{
    clusterPoints(graph, tolerance);
    for (int round = 0; round < kMaxRounds; ++round) {
        mergeEqualSegments(graph.segments);

        // Crossings wait until no point lies on a segment: only then are they well clear of all ends.
        const std::vector<Cut> touches = cutsAtPoints(graph, tolerance);
        if (!touches.empty()) {
            applyCuts(graph.segments, touches);
            continue;
        }
        const std::vector<Cut> crossings = cutsAtCrossings(graph, tolerance);
        if (crossings.empty())
            return;
        applyCuts(graph.segments, crossings);
        clusterPoints(graph, tolerance);
    }
    throw eInconsistentGeometry;
}

} // namespace Polykern
