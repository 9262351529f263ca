// The search for the next shortest bridge between two contours.

#include "bridging/BridgeBuilder.h"
#include "bridging/Measures.h"

namespace Polykern::bridging {
// Called again with its own result, this walks the bridges between two contours in ascending
// order; it returns nothing once none is left. Both contours' gaps must be measured first, as
// `searchFrom` reads them at either end.
std::optional<BridgeBuilder::Candidate> BridgeBuilder::shortestAfter(const Candidate& previous)
{
    const Contour& fromContour = m_contours[previous.fromContour];
    const Contour& toContour = m_contours[previous.toContour];
    measureGaps(fromContour, toContour);
    measureGaps(toContour, fromContour);
    NextBridge next(previous);
    const int nearest = nearestCorner(fromContour);
    // The corner with the smallest gap goes first, since a short find there lowers the limit early
    // and spares the others most of their work.
    searchFrom(nearest, toContour, next);
    for (int from = fromContour.firstCorner; from < fromContour.endCorner; ++from) {
        if (from != nearest)
            searchFrom(from, toContour, next);
    }
    return next.shortest;
}

void BridgeBuilder::searchFrom(int from, const Contour& toContour, NextBridge& next) const
{
    if (isBeyond(m_gaps[from], next.limitSquared))
        return;
    for (int to = toContour.firstCorner; to < toContour.endCorner; ++to) {
        if (isBeyond(m_gaps[to], next.limitSquared))
            continue;
        const double lengthSquared = (m_flatPoints[to] - m_flatPoints[from]).lengthSquared();
        if (lengthSquared > next.limitSquared || lengthSquared == 0.0)
            continue;
        const double steps = stepsOf(lengthSquared);
        // Equal steps pass, because the comparison of whole candidates below settles ties.
        if (steps < next.previous.steps || (next.shortest && steps > next.shortest->steps))
            continue;
        const Candidate candidate =
            candidateBetween(from, to, steps, next.previous.fromContour, next.previous.toContour);
        if (candidate > next.previous && (!next.shortest || *next.shortest > candidate)) {
            next.shortest = candidate;
            // The limit is the longest length that still counts as the same steps, so that a later
            // tie is not cut off.
            next.limitSquared = longestSquaredOf(candidate.steps);
        }
    }
}

int BridgeBuilder::nearestCorner(const Contour& contour) const
{
    int nearest = contour.firstCorner;
    for (int corner = contour.firstCorner + 1; corner < contour.endCorner; ++corner) {
        if (m_gaps[corner] < m_gaps[nearest])
            nearest = corner;
    }
    return nearest;
}

void BridgeBuilder::measureGaps(const Contour& contour, const Contour& other)
{
    // No corner of the other contour can be nearer than this: at 10 from the centre of a circle of
    // radius 3, the gap is just under 7.
    for (int corner = contour.firstCorner; corner < contour.endCorner; ++corner)
        m_gaps[corner] = (m_flatPoints[corner] - other.center).length() - other.radius - gEpsAbs;
}

} // namespace Polykern::bridging
