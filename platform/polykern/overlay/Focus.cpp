#include "PolykernOverlay.h"

#include "detail/CellGrid.h"
#include "detail/FlatBox.h"
#include "detail/OverlayArcs.h"
#include "detail/OverlayNoding.h"
#include "detail/PlanarGeometry.h"
#include "detail/RoundingShare.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace Polykern {
namespace {

/// Below this many segments the work saved does not pay for finding what lies far from the focus.
constexpr int kLeastSegmentsToFocus = 32;

/// Where this many segments or more come near the box of the focus, it is looked at loop by loop: only then
/// does it pay to file the segments by place.
constexpr int kLeastSegmentsToFocusOnLoops = 512;

/// In tolerances: how near a segment must come to one that is marked, looked at loop by loop, to be marked
/// too. Well beyond the noding's reach, so that points it moves along a chain of near ones stay clear of the
/// marked.
constexpr double kSpreadReach = 8.0;

// The grid that marks spread through holds the segments' boxes widened by the margin, which the reach holds.
static_assert(kSpreadReach >= kApartMargin);

/// Whether every segment starts in the box of the focus, as where the focus is a face round all others.
bool isAllInFocus(const OverlayInput& graph, const OverlayRun& focus)
{
    FlatBox box;
    for (int segment = focus.first; segment < focus.end; ++segment)
        box.add(graph.points[graph.segments[segment].from]);
    return std::all_of(graph.segments.begin(), graph.segments.end(),
                       [&](const OverlaySegment& segment) { return box.holds(graph.points[segment.from]); });
}

/// Marks the segments that reach into the box of the focus, widened by `margin`, and then, until no more
/// come, those that reach into the box of all that are marked. The others lie farther than the margin from
/// each marked one. Each box is made once, and the box of the marked grows as soon as one is marked, so
/// that a chain of loops each near the last, added in the order of the chain, is marked in one pass; one
/// added against it still takes a pass a loop. Which are marked does not depend on the order. Answers how
/// many are marked.
int markNearOfBox(const OverlayInput& graph, const OverlayRun& focus, double margin,
                  std::vector<char>& isNear)
{
    std::vector<FlatBox> boxes;
    boxes.reserve(graph.segments.size());
    for (const OverlaySegment& segment : graph.segments)
        boxes.push_back(boxOf(graph, segment, margin));
    FlatBox near;
    for (int segment = focus.first; segment < focus.end; ++segment)
        near.add(boxes[segment]);
    isNear.assign(boxes.size(), false);
    int count = 0;
    for (int marked = -1; marked != count;) {
        marked = count;
        for (std::size_t segment = 0; segment < boxes.size(); ++segment) {
            if (isNear[segment] || !near.overlaps(boxes[segment]))
                continue;
            isNear[segment] = true;
            near.add(boxes[segment]);
            ++count;
        }
    }
    return count;
}

/// The bounds of one loop of the focus, each widened by the margin: its box, and its box in a frame turned to
/// its longest straight segment, which holds a loop aslant to the axes more closely.
struct LoopBounds
{
    FlatBox box;
    Point2d along{1.0, 0.0}; ///< A unit vector: the first axis of the turned frame.
    FlatBox boxAlong;
};

/// Where `point` lies in the frame turned to the unit vector `along`.
Point2d turnedTo(const Point2d& point, const Point2d& along)
{
    return {point % along, along.cross(point)};
}

/// The box round a segment, an arc with its bulge, in the frame turned to `along`, widened by `margin`.
FlatBox boxAlong(const OverlayInput& graph, const OverlaySegment& segment, const Point2d& along,
                 double margin)
{
    FlatBox box;
    box.add(turnedTo(graph.points[segment.from], along));
    box.add(turnedTo(graph.points[segment.to], along));
    box.widen(margin + (segment.bulge == 0.0 ? 0.0 : arcOf(graph, segment).height()));
    return box;
}

/// The bounds of a run of the focus: turned to its longest straight segment, if it has one.
LoopBounds boundsOfRun(const OverlayInput& graph, const OverlayRun& run, double margin)
{
    LoopBounds bounds;
    double longest = 0.0;
    for (int segment = run.first; segment < run.end; ++segment) {
        const OverlaySegment& part = graph.segments[segment];
        bounds.box.add(boxOf(graph, part, margin));
        const Point2d step = graph.points[part.to] - graph.points[part.from];
        if (part.bulge == 0.0 && step.lengthSquared() > longest) {
            longest = step.lengthSquared();
            bounds.along = step * (1.0 / std::sqrt(longest));
        }
    }
    for (int segment = run.first; segment < run.end; ++segment)
        bounds.boxAlong.add(boxAlong(graph, graph.segments[segment], bounds.along, margin));
    return bounds;
}

/// The bounds, widened by `margin`, of the loops of the focus, each a run of segments that start where the
/// last ended and that closes; of a focus with a run that does not close, as where a loop is cut to a box,
/// the one box round it all. Every cell that the caller will pick lies in one of the loops, and so within
/// both boxes of one of them.
std::vector<LoopBounds> boundsOfFocus(const OverlayInput& graph, const OverlayRun& focus, double margin)
{
    std::vector<OverlayRun> runs;
    bool isClosed = true;
    for (int first = focus.first; first < focus.end;) {
        int last = first;
        while (graph.segments[last].to != graph.segments[first].from && last + 1 < focus.end &&
               graph.segments[last + 1].from == graph.segments[last].to)
            ++last;
        isClosed = isClosed && graph.segments[last].to == graph.segments[first].from;
        runs.push_back({first, last + 1});
        first = last + 1;
    }
    if (!isClosed) {
        LoopBounds whole;
        for (int segment = focus.first; segment < focus.end; ++segment)
            whole.box.add(boxOf(graph, graph.segments[segment], margin));
        whole.boxAlong = whole.box;
        return {whole};
    }
    std::vector<LoopBounds> loops;
    loops.reserve(runs.size());
    for (const OverlayRun& run : runs)
        loops.push_back(boundsOfRun(graph, run, margin));
    return loops;
}

/// Whether the box of one of the loops holds those of all the others.
bool holdsAll(std::span<const LoopBounds> loops)
{
    FlatBox all;
    for (const LoopBounds& loop : loops)
        all.add(loop.box);
    return std::any_of(loops.begin(), loops.end(), [&](const LoopBounds& loop) {
        return loop.box.holds(all.low) && loop.box.holds(all.high);
    });
}

/// Whether two straight segments cross where each runs strictly between the other's ends.
bool crossesStrictly(const Point2d& from, const Point2d& to, const Point2d& otherFrom, const Point2d& otherTo)
{
    const Point2d step = to - from;
    const Point2d otherStep = otherTo - otherFrom;
    return step.cross(otherFrom - from) * step.cross(otherTo - from) < 0.0 &&
           otherStep.cross(from - otherFrom) * otherStep.cross(to - otherFrom) < 0.0;
}

/// Whether two segments may come within `reach` of each other. Straight ones are measured; where one is
/// curved, only the boxes, which the caller has found meeting, tell.
bool mayComeWithin(const OverlayInput& graph, const OverlaySegment& segment, const OverlaySegment& other,
                   double reach)
{
    if (segment.bulge != 0.0 || other.bulge != 0.0)
        return true;
    const Point2d& from = graph.points[segment.from];
    const Point2d& to = graph.points[segment.to];
    const Point2d& otherFrom = graph.points[other.from];
    const Point2d& otherTo = graph.points[other.to];
    const double size =
        std::max({std::abs(from.x), std::abs(from.y), std::abs(to.x), std::abs(to.y), std::abs(otherFrom.x),
                  std::abs(otherFrom.y), std::abs(otherTo.x), std::abs(otherTo.y)});
    const double widened = reach + kCoordinateRoundingShare * size;
    const double squaredReach = widened * widened;
    return squaredDistanceToSegment(from, otherFrom, otherTo) <= squaredReach ||
           squaredDistanceToSegment(to, otherFrom, otherTo) <= squaredReach ||
           squaredDistanceToSegment(otherFrom, from, to) <= squaredReach ||
           squaredDistanceToSegment(otherTo, from, to) <= squaredReach ||
           crossesStrictly(from, to, otherFrom, otherTo);
}

/// Marks the segments that reach into both boxes of one of `loops`, the bounds of the focus's loops widened
/// by `margin`, and then, until no more come, those that come within `reach` of one that is marked: as
/// `markNearOfBox`, but the segments in the gaps between loops of the focus, and between the segments marked,
/// may stay unmarked. Straight segments are measured one against the other, so that sections aslant to the
/// axes, each near the next only by their boxes, don't chain. The others lie farther than `reach` from each
/// marked one and clear of the loops' boxes, and so form loops of their own clear of every cell that the
/// caller will pick. Which are marked does not depend on the order. Answers how many are marked.
int markNearOfLoops(const OverlayInput& graph, const OverlayRun& focus, std::span<const LoopBounds> loops,
                    double margin, double reach, std::vector<char>& isNear)
{
    // The focus is marked from the start, so the grid files only the others.
    std::vector<int> others;
    std::vector<FlatBox> boxes;
    others.reserve(graph.segments.size());
    boxes.reserve(graph.segments.size());
    for (int segment = 0; segment < std::ssize(graph.segments); ++segment) {
        if (segment < focus.first || segment >= focus.end) {
            others.push_back(segment);
            boxes.push_back(boxOf(graph, graph.segments[segment], margin));
        }
    }
    const CellGrid grid(std::move(boxes));
    isNear.assign(graph.segments.size(), false);
    std::vector<int> toSpread;
    const auto mark = [&](int segment) {
        if (isNear[segment] == 0) {
            isNear[segment] = 1;
            toSpread.push_back(segment);
        }
    };
    for (int segment = focus.first; segment < focus.end; ++segment)
        mark(segment);
    for (const LoopBounds& loop : loops) {
        grid.anyIn(loop.box, [&](int item) {
            const int segment = others[item];
            if (isNear[segment] == 0 &&
                boxAlong(graph, graph.segments[segment], loop.along, margin).overlaps(loop.boxAlong))
                mark(segment);
            return false;
        });
    }
    int count = 0;
    while (!toSpread.empty()) {
        const int segment = toSpread.back();
        toSpread.pop_back();
        ++count;
        // The grid's boxes are widened by the margin already.
        const FlatBox within = boxOf(graph, graph.segments[segment], reach - margin);
        grid.anyIn(within, [&](int item) {
            const int other = others[item];
            if (isNear[other] == 0 &&
                mayComeWithin(graph, graph.segments[segment], graph.segments[other], reach))
                mark(other);
            return false;
        });
    }
    return count;
}

/// Keeps the runs that lie wholly among the segments kept, renumbered.
void renumberRuns(std::vector<OverlayRun>& runs, const std::vector<char>& isKept)
{
    std::vector<int> kept(isKept.size() + 1);
    for (std::size_t segment = 0; segment < isKept.size(); ++segment)
        kept[segment + 1] = kept[segment] + (isKept[segment] ? 1 : 0);
    std::erase_if(runs, [&](const OverlayRun& run) {
        return run.end > std::ssize(isKept) || kept[run.end] - kept[run.first] != run.end - run.first;
    });
    for (OverlayRun& run : runs)
        run = {kept[run.first], kept[run.end]};
}

} // namespace

/// Moves out of the graph the segments that lie clear of the focus and of all that comes near it. Those
/// form closed loops of their own, as each segment of a loop touches the next, and the noding leaves them to
/// themselves: it cuts a segment only at points and crossings within its tolerance, and each of its rounds
/// that works on them alone changes nothing of the others. The focus is used up either way.
void PlanarOverlay::setFarSegmentsAside(double tolerance)
{
    const OverlayRun focus = std::exchange(m_graph.focus, OverlayRun{});
    const int count = static_cast<int>(m_graph.segments.size());
    const bool isWhole = focus.first == 0 && focus.end == count;
    if (isWhole || focus.end <= focus.first || focus.first < 0 || focus.end > count ||
        count < kLeastSegmentsToFocus)
        return;

    std::vector<char> isNear;
    const double margin = kApartMargin * tolerance;
    int nearCount = isAllInFocus(m_graph, focus) ? count : markNearOfBox(m_graph, focus, margin, isNear);
    if (nearCount >= kLeastSegmentsToFocusOnLoops) {
        const std::vector<LoopBounds> loops = boundsOfFocus(m_graph, focus, margin);
        // Where one loop's box holds the others, as a face's outline its holes, they tell no more than it.
        if (!holdsAll(loops))
            nearCount = markNearOfLoops(m_graph, focus, loops, margin, kSpreadReach * tolerance, isNear);
    }
    if (nearCount == count)
        return;

    m_farSegments.reserve(count - nearCount);
    std::size_t kept = 0;
    for (int segment = 0; segment < count; ++segment) {
        if (isNear[segment])
            m_graph.segments[kept++] = m_graph.segments[segment];
        else
            m_farSegments.push_back(m_graph.segments[segment]);
    }
    m_graph.segments.resize(kept);
    renumberRuns(m_graph.apartLoops, isNear);
}

} // namespace Polykern
