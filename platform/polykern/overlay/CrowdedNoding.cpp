#include "detail/CrowdedNoding.h"

#include "detail/CellGrid.h"
#include "detail/RoundingShare.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// Below this many segments the sweeps are used as they are, whatever they meet.
constexpr std::size_t kLeastSegmentsOfACrowd = 1024;

/// Where a sweep would look at more than this many points or spans for each segment, on average, those
/// near a segment are taken from a grid instead.
constexpr double kLooksPerSegmentOfACrowd = 32.0;

/// How crowded a sweep is, is told well enough from every so many segments. The sweep runs oblique to the
/// axes, so that each side of a rectangle spans some of it: a sample that meets the bottom sides alone of a
/// grid of rectangles still tells.
constexpr std::size_t kCrowdSampleStep = 32;

/// In tolerances: how far out a segment's box reaches, beyond the reach of the noding's tests, to find in a
/// grid what lies near it.
constexpr double kGridReach = 2.0;

/// The box of a segment, out by more than the noding's tests reach from it.
FlatBox reachOf(const OverlayInput& graph, const OverlaySegment& segment, double tolerance)
{
    const FlatBox box = boxOf(graph, segment);
    const double size =
        std::max({std::abs(box.low.x), std::abs(box.low.y), std::abs(box.high.x), std::abs(box.high.y)});
    return boxOf(graph, segment, kGridReach * tolerance + kCoordinateRoundingShare * size);
}

/// The reaches of the spans' segments, in the order of the spans.
std::vector<FlatBox> reachesOf(const OverlayInput& graph, const std::vector<SweepSpan>& spans,
                               double tolerance)
{
    std::vector<FlatBox> boxes;
    boxes.reserve(spans.size());
    for (const SweepSpan& span : spans)
        boxes.push_back(reachOf(graph, graph.segments[span.segment], tolerance));
    return boxes;
}

/// The ends of the segments, filed by where they lie.
class GridOfEnds
{
public:
    explicit GridOfEnds(const OverlayInput& graph)
    {
        std::vector<char> isEnd(graph.points.size());
        for (const OverlaySegment& segment : graph.segments)
            isEnd[segment.from] = isEnd[segment.to] = true;
        std::vector<FlatBox> boxes;
        for (int point = 0; point < std::ssize(graph.points); ++point) {
            if (isEnd[point]) {
                m_ends.push_back(point);
                boxes.push_back({graph.points[point], graph.points[point]});
            }
        }
        m_grid = CellGrid(std::move(boxes));
    }

    /// Fills `near` with the ends in `box`, and maybe some more, some of them more than once.
    void fillNear(const FlatBox& box, std::vector<int>& near) const
    {
        near.clear();
        m_grid.anyIn(box, [&](int end) {
            near.push_back(m_ends[end]);
            return false;
        });
    }

private:
    std::vector<int> m_ends;
    CellGrid m_grid;
};

/// Fills `near` with the spans after `span` that begin where it still runs and whose boxes `grid` finds
/// meeting its box, in their order.
void fillNearLater(const std::vector<SweepSpan>& spans, std::size_t span, const CellGrid& grid,
                   const FlatBox& box, std::vector<std::size_t>& near)
{
    near.clear();
    grid.anyIn(box, [&](int other) {
        const auto later = static_cast<std::size_t>(other);
        if (later > span && spans[later].low <= spans[span].high)
            near.push_back(later);
        return false;
    });
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
}

} // namespace

bool isCrowded(const OverlayInput& graph, const PointSweep<Point2d>& sweep, double tolerance)
{
    if (graph.segments.size() < kLeastSegmentsOfACrowd)
        return false;
    double length = 0.0;
    std::size_t sampleCount = 0;
    for (std::size_t index = 0; index < graph.segments.size(); index += kCrowdSampleStep, ++sampleCount) {
        const OverlaySegment& segment = graph.segments[index];
        const double start = sweepPosition(graph.points[segment.from]);
        const double end = sweepPosition(graph.points[segment.to]);
        length += std::abs(end - start) + 2.0 * tolerance;
    }
    return sweep.density() * length > kLooksPerSegmentOfACrowd * static_cast<double>(sampleCount);
}

std::vector<Cut> cutsAtPointsFromGrid(const OverlayInput& graph, const PointSweep<Point2d>& sweep,
                                      double tolerance)
{
    const GridOfEnds grid(graph);
    std::vector<Cut> cuts;
    std::vector<int> near;
    std::vector<PointOnSegment> places;
    for (int index = 0; index < std::ssize(graph.segments); ++index) {
        const OverlaySegment& segment = graph.segments[index];
        grid.fillNear(reachOf(graph, segment, tolerance), near);
        if (segment.bulge == 0.0) {
            sweep.findBetweenAmong(near, segment.from, segment.to, places);
        } else {
            const Arc2d arc = arcOf(graph, segment);
            sweep.findAlongAmong(near, segment.from, segment.to, arc.height(), places,
                                 [&](const Point2d& point) { return fractionOnArc(arc, point, tolerance); });
        }
        for (const PointOnSegment& place : places)
            cuts.push_back({index, place});
    }
    return cuts;
}

bool isCrowded(const std::vector<SweepSpan>& spans)
{
    return spans.size() >= kLeastSegmentsOfACrowd && isPairedWithMany(spans, kLooksPerSegmentOfACrowd);
}

bool isPairedWithMany(const std::vector<SweepSpan>& spans, double looks)
{
    double length = 0.0;
    std::size_t sampleCount = 0;
    for (std::size_t index = 0; index < spans.size(); index += kCrowdSampleStep, ++sampleCount)
        length += spans[index].high - spans[index].low;
    const double range = spans.back().low - spans.front().low;
    return static_cast<double>(spans.size()) * length > looks * range * static_cast<double>(sampleCount);
}

std::vector<Cut> cutsAtCrossingsFromGrid(OverlayInput& graph, const std::vector<SweepSpan>& spans,
                                         double tolerance)
{
    const std::vector<FlatBox> boxes = reachesOf(graph, spans, tolerance);
    const CellGrid grid(boxes);
    std::vector<Cut> cuts;
    std::vector<std::size_t> near;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        fillNearLater(spans, span, grid, boxes[span], near);
        for (const std::size_t other : near)
            cutIfMeeting(graph, spans[span], spans[other], tolerance, cuts);
    }
    return cuts;
}

std::vector<Cut> cutsAtCrossingsOfNearBoxes(OverlayInput& graph, const std::vector<SweepSpan>& spans,
                                            double tolerance)
{
    const std::vector<FlatBox> boxes = reachesOf(graph, spans, tolerance);
    std::vector<Cut> cuts;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        const FlatBox& box = boxes[span];
        for (std::size_t other = span + 1; other < spans.size() && spans[other].low <= spans[span].high;
             ++other) {
            if (box.overlaps(boxes[other]))
                cutIfMeeting(graph, spans[span], spans[other], tolerance, cuts);
        }
    }
    return cuts;
}

} // namespace Polykern
