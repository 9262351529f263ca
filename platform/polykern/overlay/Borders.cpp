#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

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

/// Segments, and so borders, come in the order of their ends' indices, the lower end first.
std::pair<int, int> orderOf(int from, int to)
{
    return std::minmax(from, to);
}

std::pair<int, int> orderOf(const OverlayLoop& border)
{
    return orderOf(border.front().pointIndex, border[1 % border.size()].pointIndex);
}

} // namespace

/// The border that tracing would give: it starts with the segment that comes first, and has the picked
/// cell on its left.
OverlayLoop PlanarOverlay::borderOf(const ApartLoop& loop, bool isInsidePicked) const
{
    const std::span<const OverlaySegment> segments(m_apartSegments.begin() + loop.run.first,
                                                   m_apartSegments.begin() + loop.run.end);
    const auto first =
        std::min_element(segments.begin(), segments.end(), [](const auto& one, const auto& other) {
            return orderOf(one.from, one.to) < orderOf(other.from, other.to);
        });
    const OverlayWeights& windings = isInsidePicked ? loop.inside : loop.outside;
    const int count = static_cast<int>(segments.size());
    const int start = static_cast<int>(first - segments.begin());
    const bool isForward = loop.runsCounterClockwise == isInsidePicked;

    OverlayLoop border;
    border.reserve(segments.size());
    for (int step = 0; step < count; ++step) {
        const OverlaySegment& segment = segments[(start + (isForward ? step : count - step)) % count];
        const int point = isForward ? segment.from : segment.to;
        border.push_back({m_graph.points[point], point, segment.tag, windings, 0.0});
    }
    return border;
}

/// Puts the loops set apart that are borders among `borders`, where tracing all segments would have met them.
void PlanarOverlay::addApartBorders(std::vector<OverlayLoop>& borders, const CellFilter& isPicked) const
{
    std::vector<OverlayLoop> apart;
    for (const ApartLoop& loop : m_apartLoops) {
        const bool isInsidePicked = isPicked(loop.inside);
        if (isInsidePicked != isPicked(loop.outside))
            apart.push_back(borderOf(loop, isInsidePicked));
    }
    if (apart.empty())
        return;
    const auto isBefore = [](const OverlayLoop& one, const OverlayLoop& other) {
        return orderOf(one) < orderOf(other);
    };
    std::sort(apart.begin(), apart.end(), isBefore);
    std::vector<OverlayLoop> traced = std::move(borders);
    borders.clear();
    borders.reserve(traced.size() + apart.size());
    std::merge(std::make_move_iterator(traced.begin()), std::make_move_iterator(traced.end()),
               std::make_move_iterator(apart.begin()), std::make_move_iterator(apart.end()),
               std::back_inserter(borders), isBefore);
}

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

    // Each border is traced into one buffer and then copied out, so that it is allocated once.
    std::vector<OverlayLoop> loops;
    std::vector<char> isTraced(m_next.size());
    OverlayLoop traced;
    traced.reserve(m_next.size());
    for (int first = 0; first < std::ssize(m_next); ++first) {
        if (isTraced[first] || !isBorder(first))
            continue;
        traced.clear();
        for (int halfEdge = first; !isTraced[halfEdge]; halfEdge = nextBorder(halfEdge)) {
            isTraced[halfEdge] = true;
            traced.push_back({pointOf(halfEdge), startOf(halfEdge), m_graph.segments[halfEdge / 2].tag,
                              m_windings[m_cycles[halfEdge]], arcAlong(halfEdge).bulge});
        }
        loops.emplace_back(traced.begin(), traced.end());
    }
    addApartBorders(loops, isPicked);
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
