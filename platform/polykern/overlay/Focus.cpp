#include "PolykernOverlay.h"

#include "detail/FlatBox.h"
#include "detail/OverlayArcs.h"
#include "detail/OverlayNoding.h"

#include <algorithm>
#include <utility>

namespace Polykern {
namespace {

/// Below this many segments the work saved does not pay for finding what lies far from the focus.
constexpr int kLeastSegmentsToFocus = 32;

/// Whether every segment starts in the box of the focus, as where the focus is a face round all others.
bool isAllInFocus(const OverlayInput& graph, const OverlayRun& focus)
{
    if (focus.first == 0 && focus.end == std::ssize(graph.segments))
        return true;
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
int markNearOfFocus(const OverlayInput& graph, const OverlayRun& focus, double margin,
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
/// form closed loops of their own, as each segment of a loop touches the next, and the noding would leave
/// them to themselves. The focus is used up either way. Returns what `restore` needs to put the graph back
/// as it came, but for the focus, if it set any aside.
std::optional<PlanarOverlay::WholeGraph> PlanarOverlay::setFarSegmentsAside(double tolerance)
{
    const OverlayRun focus = std::exchange(m_graph.focus, OverlayRun{});
    const int count = static_cast<int>(m_graph.segments.size());
    if (focus.end <= focus.first || focus.first < 0 || focus.end > count || count < kLeastSegmentsToFocus)
        return std::nullopt;

    std::vector<char> isNear;
    const int nearCount = isAllInFocus(m_graph, focus)
                              ? count
                              : markNearOfFocus(m_graph, focus, kApartMargin * tolerance, isNear);
    if (nearCount == count)
        return std::nullopt;

    m_farSegments.reserve(count - nearCount);
    std::size_t kept = 0;
    for (int segment = 0; segment < count; ++segment) {
        if (isNear[segment])
            m_graph.segments[kept++] = m_graph.segments[segment];
        else
            m_farSegments.push_back(m_graph.segments[segment]);
    }
    m_graph.segments.resize(kept);
    std::vector<OverlayRun> apartLoops = m_graph.apartLoops;
    renumberRuns(m_graph.apartLoops, isNear);
    return WholeGraph{m_graph.points.size(), std::move(isNear), m_graph.segments, std::move(apartLoops)};
}

} // namespace Polykern
