#include "PolykernOverlay.h"

#include "detail/CellGrid.h"
#include "detail/FlatBox.h"
#include "detail/OverlayArcs.h"
#include "detail/OverlayNoding.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Polykern {
namespace {

/// Below this many segments the work saved does not pay for finding what lies far from the focus.
constexpr int kLeastSegmentsToFocus = 32;

/// Where the box of the focus holds all segments, a focus of this many segments or more is looked at loop by
/// loop: only then does it pay to file the segments by place.
constexpr int kLeastSegmentsToFocusOnLoops = 512;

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

/// The boxes, widened by `margin`, round the loops of the focus, each a run of segments that start where the
/// last ended and that closes; of a focus with a run that does not close, as where a loop is cut to a box,
/// the one box round it all. Every cell that the caller will pick lies in one of them.
std::vector<FlatBox> boxesOfFocus(const OverlayInput& graph, const OverlayRun& focus, double margin)
{
    std::vector<FlatBox> loops;
    FlatBox whole;
    bool isClosed = true;
    for (int first = focus.first; first < focus.end;) {
        FlatBox loop = boxOf(graph, graph.segments[first], margin);
        int last = first;
        while (graph.segments[last].to != graph.segments[first].from && last + 1 < focus.end &&
               graph.segments[last + 1].from == graph.segments[last].to)
            loop.add(boxOf(graph, graph.segments[++last], margin));
        isClosed = isClosed && graph.segments[last].to == graph.segments[first].from;
        loops.push_back(loop);
        whole.add(loop);
        first = last + 1;
    }
    if (!isClosed)
        return {whole};
    return loops;
}

/// Whether one of the boxes holds all the others.
bool holdsAll(std::span<const FlatBox> boxes)
{
    FlatBox all;
    for (const FlatBox& box : boxes)
        all.add(box);
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const FlatBox& box) { return box.holds(all.low) && box.holds(all.high); });
}

/// Marks the segments that reach into one of `loops`, the boxes of the focus's loops widened by `margin`, and
/// then, until no more come, those that reach into the box of one that is marked: as `markNearOfBox`, but the
/// segments in the gaps between loops of the focus, and between the segments marked, may stay unmarked. The
/// others lie farther than the margin from each marked one and from the loops' boxes, and so form loops of
/// their own clear of every cell that the caller will pick. Which are marked does not depend on the order.
/// Answers how many are marked.
int markNearOfLoops(const OverlayInput& graph, const OverlayRun& focus, std::span<const FlatBox> loops,
                    double margin, std::vector<char>& isNear)
{
    std::vector<FlatBox> boxes;
    boxes.reserve(graph.segments.size());
    for (const OverlaySegment& segment : graph.segments)
        boxes.push_back(boxOf(graph, segment, margin));
    const CellGrid grid(boxes);
    isNear.assign(boxes.size(), false);
    std::vector<int> toSpread;
    const auto mark = [&](int segment) {
        if (isNear[segment] == 0) {
            isNear[segment] = 1;
            toSpread.push_back(segment);
        }
        return false;
    };
    for (int segment = focus.first; segment < focus.end; ++segment)
        mark(segment);
    for (const FlatBox& box : loops)
        grid.anyIn(box, mark);
    int count = 0;
    while (!toSpread.empty()) {
        const int segment = toSpread.back();
        toSpread.pop_back();
        ++count;
        grid.anyIn(boxes[segment], mark);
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
    if (nearCount == count && count >= kLeastSegmentsToFocusOnLoops) {
        const std::vector<FlatBox> loops = boxesOfFocus(m_graph, focus, margin);
        // Where one loop's box holds the others, as a face's outline its holes, they tell no more than it.
        if (!holdsAll(loops))
            nearCount = markNearOfLoops(m_graph, focus, loops, margin, isNear);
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
