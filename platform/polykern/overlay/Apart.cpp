#include "PolykernOverlay.h"

#include "detail/FlatBox.h"
#include "detail/OverlayArcs.h"
#include "detail/OverlayNoding.h"
#include "detail/PointSweep.h"
#include "detail/SameWeights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Polykern {
namespace {

constexpr int kNoRun = -1;

/// The box of a segment, with the segment itself, or the widened box of a candidate loop.
struct Extent : FlatBox
{
    int run; ///< The candidate whose widened box it is, or `kNoRun` for a segment.
    bool isArc;
    Point2d from; ///< Of a segment.
    Point2d to;

    /// Whether a segment whose box overlaps this box reaches into it: unless the box lies wholly to one
    /// side of a straight segment's line, it does.
    bool isReachedBy(const Extent& segment) const
    {
        if (segment.isArc)
            return true;
        const Point2d step = segment.to - segment.from;
        int left = 0;
        int right = 0;
        for (const Point2d& corner : {low, high, Point2d{low.x, high.y}, Point2d{high.x, low.y}}) {
            const double side = step.cross(corner - segment.from);
            left += side > 0.0 ? 1 : 0;
            right += side < 0.0 ? 1 : 0;
        }
        return left != 4 && right != 4;
    }
};

Extent extentOf(const OverlayInput& graph, const OverlaySegment& segment, int run)
{
    return {boxOf(graph, segment), run, segment.bulge != 0.0, graph.points[segment.from],
            graph.points[segment.to]};
}

/// Whether the run is a closed loop of at least three straight segments of one weight.
bool isLoopOfOneWeight(const OverlayInput& graph, const OverlayRun& run)
{
    if (run.end - run.first < 3)
        return false;
    const OverlayWeights& weights = graph.segments[run.first].weights;
    for (int segment = run.first; segment < run.end; ++segment) {
        const OverlaySegment& current = graph.segments[segment];
        const int next = segment + 1 < run.end ? segment + 1 : run.first;
        if (current.bulge != 0.0 || !isSameWeights(current.weights, weights) ||
            current.to != graph.segments[next].from)
            return false;
    }
    return !isWeightless(weights);
}

/// Whether the runs come in order, apart from each other, and within the graph's segments.
bool areRunsInOrder(const OverlayInput& graph, std::span<const OverlayRun> runs)
{
    int end = 0;
    for (const OverlayRun& run : runs) {
        if (run.first < end || run.end > std::ssize(graph.segments))
            return false;
        end = run.end;
    }
    return true;
}

/// Whether a segment of `run` reaches into the box.
bool reachesInto(const OverlayInput& graph, const OverlayRun& run, const Extent& box)
{
    for (int segment = run.first; segment < run.end; ++segment) {
        const Extent extent = extentOf(graph, graph.segments[segment], kNoRun);
        if (box.overlaps(extent) && box.isReachedBy(extent))
            return true;
    }
    return false;
}

/// Whether each candidate has a segment that isn't its own in its widened box, of those in `boxes`. A sweep
/// along x pairs the boxes that overlap, those of the candidates and those of the other segments; only
/// where two candidates' boxes overlap are their segments looked at.
std::vector<char> crowdedOf(const OverlayInput& graph, std::span<const OverlayRun> candidates,
                            std::vector<Extent> boxes)
{
    std::vector<char> isCrowded(candidates.size());
    std::sort(boxes.begin(), boxes.end(),
              [](const Extent& one, const Extent& other) { return one.low.x < other.low.x; });
    const auto crowd = [&](const Extent& loop, const Extent& other) {
        if (isCrowded[loop.run])
            return;
        if (other.run == kNoRun)
            isCrowded[loop.run] = loop.isReachedBy(other);
        else
            isCrowded[loop.run] = reachesInto(graph, candidates[other.run], loop);
    };
    std::vector<const Extent*> open;
    for (const Extent& box : boxes) {
        std::erase_if(open, [&](const Extent* other) { return other->high.x < box.low.x; });
        for (const Extent* other : open) {
            if (!box.overlaps(*other))
                continue;
            if (box.run != kNoRun)
                crowd(box, *other);
            if (other->run != kNoRun)
                crowd(*other, box);
        }
        open.push_back(&box);
    }
    return isCrowded;
}

/// How often the sign of a coordinate of the sides changes on the way round; sides along which it stays
/// the same are passed over.
template <class Coordinate>
int signChanges(std::span<const Point2d> sides, Coordinate coordinateOf)
{
    int changes = 0;
    double lastStep = 0.0;
    double firstStep = 0.0;
    for (const Point2d& side : sides) {
        const double step = coordinateOf(side);
        if (step == 0.0)
            continue;
        changes += step * lastStep < 0.0 ? 1 : 0;
        lastStep = step;
        firstStep = firstStep == 0.0 ? step : firstStep;
    }
    return changes + (firstStep * lastStep < 0.0 ? 1 : 0);
}

/// Whether the loop turns strictly the same way at every corner and goes round once, and if so, whether
/// it runs counter-clockwise. `sides` holds the step from each corner to the next.
std::optional<bool> runsCounterClockwiseIfConvex(std::span<const Point2d> sides)
{
    const int count = static_cast<int>(sides.size());
    int leftTurns = 0;
    int rightTurns = 0;
    const Point2d* before = &sides.back();
    for (const Point2d& side : sides) {
        const double turn = before->cross(side);
        leftTurns += turn > 0.0 ? 1 : 0;
        rightTurns += turn < 0.0 ? 1 : 0;
        before = &side;
    }
    const bool goesRoundOnce = signChanges(sides, [](const Point2d& step) { return step.x; }) <= 2 &&
                               signChanges(sides, [](const Point2d& step) { return step.y; }) <= 2;
    if ((leftTurns != count && rightTurns != count) || !goesRoundOnce)
        return std::nullopt;
    return leftTurns == count;
}

/// Whether every side of a convex loop is longer than `reach`, and farther than that from the corners
/// before and after it; `sides` holds the step from each corner to the next. Round a convex loop the distance
/// from the line of a side grows and then shrinks, so those two are the corners nearest to it that it doesn't
/// end in, and no corner then lies within `reach` of another or of a side that doesn't end in it.
bool keepsCornersApart(std::span<const Point2d> corners, std::span<const Point2d> sides, double reach)
{
    const std::size_t count = corners.size();
    for (std::size_t from = 0; from < count; ++from) {
        const Point2d& start = corners[from];
        const Point2d& side = sides[from];
        const Point2d& before = corners[from == 0 ? count - 1 : from - 1];
        const Point2d& afterNext = corners[(from + 2) % count];
        const double reachTimesLength = reach * side.length();
        if (side.lengthSquared() <= reach * reach ||
            std::abs(side.cross(before - start)) <= reachTimesLength ||
            std::abs(side.cross(afterNext - start)) <= reachTimesLength)
            return false;
    }
    return true;
}

/// Whether the noding would leave a convex loop as it is: no corner lies within the tolerance of another,
/// or of a side that doesn't end in it. Unless the corners are plainly apart, they are swept as the noding
/// sweeps the points.
bool isNodedAlready(const std::vector<Point2d>& corners, std::span<const Point2d> sides, double tolerance)
{
    if (keepsCornersApart(corners, sides, kApartMargin * tolerance))
        return true;
    const int count = static_cast<int>(corners.size());
    const PointSweep<Point2d> sweep(corners, std::vector<char>(corners.size(), true), tolerance);
    DisjointSets clusters = sweep.clusters();
    std::vector<PointOnSegment> onSide;
    for (int corner = 0; corner < count; ++corner) {
        sweep.findBetween(corner, (corner + 1) % count, onSide);
        if (clusters.find(corner) != corner || !onSide.empty())
            return false;
    }
    return true;
}

/// The box of each candidate, widened by `margin`, and that of each segment that belongs to none.
std::vector<Extent> boxesOf(const OverlayInput& graph, std::span<const OverlayRun> candidates, double margin)
{
    std::vector<char> isCandidate(graph.segments.size());
    std::vector<Extent> boxes;
    for (int run = 0; run < std::ssize(candidates); ++run) {
        std::fill(isCandidate.begin() + candidates[run].first, isCandidate.begin() + candidates[run].end,
                  true);
        Extent box = extentOf(graph, graph.segments[candidates[run].first], run);
        for (int segment = candidates[run].first + 1; segment < candidates[run].end; ++segment)
            box.add(graph.points[graph.segments[segment].to]);
        box.widen(margin);
        boxes.push_back(box);
    }
    for (int segment = 0; segment < std::ssize(graph.segments); ++segment) {
        if (!isCandidate[segment])
            boxes.push_back(extentOf(graph, graph.segments[segment], kNoRun));
    }
    return boxes;
}

/// The corners of a loop whose segments each start where the last ends, and the step along each segment.
void cornersOf(const OverlayInput& graph, const OverlayRun& run, std::vector<Point2d>& corners,
               std::vector<Point2d>& sides)
{
    corners.clear();
    sides.clear();
    for (int segment = run.first; segment < run.end; ++segment) {
        const Point2d& from = graph.points[graph.segments[segment].from];
        corners.push_back(from);
        sides.push_back(graph.points[graph.segments[segment].to] - from);
    }
}

} // namespace

/// Moves out of the graph the candidates that noding would leave as they are and that lie clear of every
/// other segment, farther than the noding reaches. Such a loop lies in one cell of the others. As most
/// segments go apart on a big face with many holes, `m_apartSegments` takes them all over as they came,
/// and only the rest are copied back.
void PlanarOverlay::setApartLoops(double tolerance)
{
    std::vector<OverlayRun> candidates;
    std::swap(candidates, m_graph.apartLoops);
    if (candidates.empty() || !areRunsInOrder(m_graph, candidates))
        return;
    std::erase_if(candidates, [&](const OverlayRun& run) { return !isLoopOfOneWeight(m_graph, run); });

    const std::vector<char> isCrowded =
        crowdedOf(m_graph, candidates, boxesOf(m_graph, candidates, kApartMargin * tolerance));

    std::vector<Point2d> corners;
    std::vector<Point2d> sides;
    std::vector<char> isApart(m_graph.segments.size());
    int apartCount = 0;
    for (int run = 0; run < std::ssize(candidates); ++run) {
        if (isCrowded[run])
            continue;
        cornersOf(m_graph, candidates[run], corners, sides);
        const std::optional<bool> isCounterClockwise = runsCounterClockwiseIfConvex(sides);
        if (!isCounterClockwise || !isNodedAlready(corners, sides, tolerance))
            continue;
        m_apartLoops.push_back({candidates[run], *isCounterClockwise});
        std::fill(isApart.begin() + candidates[run].first, isApart.begin() + candidates[run].end, true);
        apartCount += candidates[run].end - candidates[run].first;
    }
    if (m_apartLoops.empty())
        return;
    m_apartSegments = std::move(m_graph.segments);
    m_graph.segments.clear();
    m_graph.segments.reserve(m_apartSegments.size() - apartCount);
    for (std::size_t segment = 0; segment < m_apartSegments.size(); ++segment) {
        if (!isApart[segment])
            m_graph.segments.push_back(m_apartSegments[segment]);
    }
}

/// Which crossings are found first depends on all segments, those set apart too. So once the others
/// cross, every segment is noded as one. Returns whether segments crossed.
bool PlanarOverlay::node(double tolerance)
{
    if (m_apartLoops.empty())
        return nodeSegments(m_graph, tolerance);
    const std::size_t pointCount = m_graph.points.size();
    std::vector<OverlaySegment> unnoded = m_graph.segments;
    if (!nodeSegments(m_graph, tolerance))
        return false;
    m_graph.points.resize(pointCount);
    m_graph.segments = std::move(unnoded);
    for (const ApartLoop& loop : m_apartLoops) {
        m_graph.segments.insert(m_graph.segments.end(), m_apartSegments.begin() + loop.run.first,
                                m_apartSegments.begin() + loop.run.end);
    }
    m_apartSegments.clear();
    m_apartLoops.clear();
    return nodeSegments(m_graph, tolerance);
}

} // namespace Polykern
