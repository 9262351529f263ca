#include "PolykernOverlay.h"

#include "detail/HeightBands.h"
#include "detail/OverlayArcs.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>

namespace Polykern {
namespace {

constexpr int kNoRegion = -1;
/// Fewer regions are all tried for each hole.
constexpr int kLeastRegionsToFile = 8;

bool encloses(const OverlayLoop& loop, const Point2d& point)
{
    int winding = 0;
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        winding += windingStep(arcOf(loop, edge), point);
    return winding != 0;
}

/// The lowest and the highest height of the loop's points. An edge adds to the winding number round a
/// point only if its ends lie on either side of the point's height, so the loop winds round no point
/// outside these heights, however its arcs bulge.
std::pair<double, double> heightsOf(const OverlayLoop& loop)
{
    const auto [lowest, highest] =
        std::ranges::minmax(loop, {}, [](const OverlayEdge& edge) { return edge.point.y; });
    return {lowest.point.y, highest.point.y};
}

/// Gives each hole to the smallest region whose outline holds the middle of the hole's first edge. Where
/// there are many regions, only the outlines that reach the height of that point are tried; either way
/// they are tried in their order.
void giveHolesToRegions(std::vector<OverlayLoop>& holes, std::vector<OverlayRegion>& regions)
{
    if (holes.empty())
        return;
    const int regionCount = static_cast<int>(regions.size());
    // A single region is never weighed against another, and needs no area.
    std::vector<double> areas;
    if (regionCount > 1) {
        areas.reserve(regions.size());
        for (const OverlayRegion& region : regions)
            areas.push_back(signedArea(region.outline));
    }
    const bool isFiled = regionCount >= kLeastRegionsToFile;
    const HeightBands bands =
        isFiled ? HeightBands(regionCount, [&](int region) { return heightsOf(regions[region].outline); })
                : HeightBands();

    for (OverlayLoop& hole : holes) {
        const Point2d probe = arcOf(hole, 0).middle();
        int smallest = kNoRegion;
        const auto weigh = [&](int region) {
            if ((smallest == kNoRegion || areas[region] < areas[smallest]) &&
                encloses(regions[region].outline, probe))
                smallest = region;
        };
        if (isFiled) {
            for (const int region : bands.itemsAt(probe.y))
                weigh(region);
        } else {
            for (int region = 0; region < regionCount; ++region)
                weigh(region);
        }
        if (smallest == kNoRegion)
            throw eInconsistentGeometry;
        regions[smallest].holes.push_back(std::move(hole));
    }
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
    giveHolesToRegions(holes, found);
    return found;
}

} // namespace Polykern
