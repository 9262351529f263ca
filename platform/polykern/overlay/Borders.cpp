#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>

namespace Polykern {
namespace {

bool encloses(const OverlayLoop& loop, const Point2d& point)
{
    int winding = 0;
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        winding += windingStep(arcOf(loop, edge), point);
    return winding != 0;
}

OverlayRegion& smallestRegionAround(std::vector<OverlayRegion>& regions, const OverlayLoop& hole)
{
    const Point2d probe = arcOf(hole, 0).middle();
    OverlayRegion* smallest = nullptr;
    for (OverlayRegion& region : regions) {
        if (encloses(region.outline, probe) &&
            (!smallest || signedArea(region.outline) < signedArea(smallest->outline)))
            smallest = &region;
    }
    if (!smallest)
        throw eInconsistentGeometry;
    return *smallest;
}

} // namespace

std::vector<OverlayLoop> PlanarOverlay::traceBorders(const CellFilter& isPicked) const
{
    std::vector<char> isInside(m_windings.size());
    std::transform(m_windings.begin(), m_windings.end(), isInside.begin(), std::cref(isPicked));
    const auto isBorder = [&](int halfEdge) {
        return isInside[m_cycles[halfEdge]] && !isInside[m_cycles[halfEdge ^ 1]];
    };
    const auto nextBorder = [&](int halfEdge) {
        int next = m_next[halfEdge];
        while (!isBorder(next))
            next = m_next[next ^ 1];
        return next;
    };

    std::vector<OverlayLoop> loops;
    std::vector<char> isTraced(m_next.size());
    for (int first = 0; first < std::ssize(m_next); ++first) {
        if (isTraced[first] || !isBorder(first))
            continue;
        OverlayLoop& loop = loops.emplace_back();
        for (int halfEdge = first; !isTraced[halfEdge]; halfEdge = nextBorder(halfEdge)) {
            isTraced[halfEdge] = true;
            loop.push_back({pointOf(halfEdge), startOf(halfEdge), m_graph.segments[halfEdge / 2].tag,
                            m_windings[m_cycles[halfEdge]], arcAlong(halfEdge).bulge});
        }
    }
    return loops;
}

std::vector<OverlayRegion> PlanarOverlay::regions(const CellFilter& isPicked) const
{
    std::vector<OverlayRegion> found;
    std::vector<OverlayLoop> holes;
    for (OverlayLoop& loop : traceBorders(isPicked)) {
        if (signedArea(loop) > 0.0)
            found.push_back({std::move(loop), {}});
        else
            holes.push_back(std::move(loop));
    }
    for (OverlayLoop& hole : holes) {
        OverlayRegion& owner = smallestRegionAround(found, hole);
        owner.holes.push_back(std::move(hole));
    }
    return found;
}

} // namespace Polykern
