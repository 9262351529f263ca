#include "PolykernOverlay.h"

#include "detail/PlanarGeometry.h"

#include <algorithm>

namespace Polykern {
namespace {

double signedArea(const OverlayLoop& loop)
{
    const Point2d origin = loop.front().point;
    double doubled = 0.0;
    for (std::size_t corner = 2; corner < loop.size(); ++corner)
        doubled += (loop[corner - 1].point - origin).cross(loop[corner].point - origin);
    return doubled / 2.0;
}

bool encloses(const OverlayLoop& loop, const Point2d& point)
{
    int winding = 0;
    Point2d from = loop.back().point;
    for (const OverlayEdge& edge : loop) {
        winding += windingStep(from, edge.point, point);
        from = edge.point;
    }
    return winding != 0;
}

OverlayRegion& smallestRegionAround(std::vector<OverlayRegion>& regions, const OverlayLoop& hole)
{
    const Point2d probe = (hole[0].point + hole[1].point) * 0.5;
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
                            m_windings[m_cycles[halfEdge]]});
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
