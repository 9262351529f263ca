// Joining the contours of a face by their shortest bridges with a clear view, and making the bridges.

#include "bridging/BridgeBuilder.h"

#include "PolykernFaults.h"

namespace Polykern::bridging {

void BridgeBuilder::run()
{
    flattenAll();
    if (isSwept())
        sortForSweep();
    DisjointSets joined(m_contours.size());
    if (joinAll(joined, true))
        return;
    // Without a clear view, each bridge that comes up between contours not yet joined is built, and the
    // markers let in the bound of every such pair. The outline's ball holds the face, so the bound of its
    // pair with any other contour lies a step below every bridge, and some bridge comes up, as the outline
    // has corners apart. So this joins every face with an outline, and throws only where no contour holds
    // the others, or rounding moves one out of the outline's ball by more than a step and its own radius.
    if (!joinAll(joined, false))
        throw eInconsistentGeometry;
}

bool BridgeBuilder::joinAll(DisjointSets& joined, bool needsClearView)
{
    Queue queue(std::greater<>(), firstBounds());
    const bool isMadeToGiveUp = needsClearView && faults::takesFallback(faults::Fallback::clearView);
    while (m_bridges.size() + 1 < m_contours.size()) {
        // Every pair of contours not yet joined has been tried; with a clear view, that may leave some apart.
        if (queue.empty() || isMadeToGiveUp)
            return false;
        const Candidate candidate = queue.top();
        queue.pop();
        if (candidate.kind == Kind::marker) {
            pushLaterBounds(queue, candidate.steps, joined);
            continue;
        }
        if (joined.find(candidate.fromContour) == joined.find(candidate.toContour))
            continue;
        if (candidate.kind == Kind::bridge && tryToBuild(candidate, needsClearView))
            joined.join(candidate.fromContour, candidate.toContour);
        else if (const std::optional<Candidate> next = shortestAfter(candidate))
            queue.push(*next);
    }
    return true;
}

bool BridgeBuilder::tryToBuild(const Candidate& candidate, bool needsClearView)
{
    // Where a corner is a lone vertex, connecting writes the bridge that leaves it into its slot of the
    // row, so the slots are taken by reference.
    Edge*& fromEdge = m_edges[candidate.from];
    Edge*& toEdge = m_edges[candidate.to];
    const Point2d& from = m_flatPoints[candidate.from];
    const Point2d& to = m_flatPoints[candidate.to];
    Edge* fromSlot = needsClearView ? slotTowards(fromEdge, toEdge->point(), m_normal) : fromEdge;
    Edge* toSlot = needsClearView ? slotTowards(toEdge, fromEdge->point(), m_normal) : toEdge;
    if (!fromSlot || !toSlot || (needsClearView && isBlocked(from, to)))
        return false;
    connectCorners(m_topology, isLone(fromEdge) ? fromEdge : fromSlot, isLone(toEdge) ? toEdge : toSlot,
                   true);
    addBridge(from, to);
    return true;
}

} // namespace Polykern::bridging
