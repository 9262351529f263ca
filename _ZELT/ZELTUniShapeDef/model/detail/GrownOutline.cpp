#include "model/detail/GrownOutline.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/OuterBoundary.h"
#include "model/detail/OutlineEdges.h"
#include "model/detail/ShiftedCorners.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ZeltShape {

namespace {

/// The fewest vertices, the closing one included, that enclose something: two arcs, or an arc and a line.
constexpr std::size_t kFewestVertices = 3;

/// Whether each vertex of `vertices`, closed by repetition, lies within the outline of `edges` where
/// `liesWithin`, else outside it, and at least `growth` from each of its edges, allowing for rounding.
bool AllLieClearOf(OutlineEdges& edges, const Vertices& vertices, bool liesWithin, double growth)
{
    const double tolerance = KvGeContext::gTol.equalPoint();
    return std::all_of(vertices.begin(), vertices.end() - 1, [&](const Vertex& vertex) {
        const KvGePoint2d& point = vertex.point;
        const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + growth;
        return edges.encloses(point) == liesWithin &&
               !edges.anyNearerThan(point, std::max(growth - tolerance * scale, 0.0));
    });
}

/// Whether `grown`, closed by repetition, holds every point within `growth` of `outline`, of doubled
/// signed area `area`, as an outline grown by that much does: it runs round the outline's way, each
/// vertex of the outline lies within it and at least `growth` from each of its edges, and each of its
/// vertices lies outside the outline and at least `growth` from each of the outline's edges, allowing for
/// rounding. Measuring both ways finds an edge that comes too near the outline only between vertices.
bool HoldsAllWithin(const Vertices& grown, const Vertices& outline, double area, double growth)
{
    if (grown.size() < kFewestVertices || DoubledArea(grown) * area <= 0.0)
        return false;
    OutlineEdges grownEdges(grown);
    if (!AllLieClearOf(grownEdges, outline, true, growth))
        return false;
    OutlineEdges outlineEdges(outline);
    return AllLieClearOf(outlineEdges, grown, false, growth);
}

/// The chain that bounds the edges of a ring of `corners`, without the closing repeat, shifted to their left
/// by `distance` and the strips that they swept: where the shifted edges of a corner part, they meet in the
/// mitre; where they overlap, each is joined to the corner by the end of its strip, as a mitre there can
/// lie far off, beyond the outline. Every stretch of it lies in the swept strips and the mitres, and runs
/// round them the ring's way where it bounds them.
Vertices SweptChain(const Vertices& corners, double distance)
{
    Vertices chain;
    chain.reserve(3 * corners.size());
    const Vertices shifted = ShiftedLeft(corners, distance, false).corners;
    const int size = static_cast<int>(corners.size());
    for (int index = 0; index < size; ++index) {
        const ZELTCyclicIndex corner(index, size);
        const KvGeVector2d edgeIn = corners[index].point - corners[corner - 1].point;
        const KvGeVector2d edgeOut = corners[corner + 1].point - corners[index].point;
        if (distance * edgeIn.crossProduct(edgeOut) <= 0.0) {
            chain.push_back(shifted[index]);
            continue;
        }
        const KvGePoint2d& point = corners[index].point;
        chain.push_back({point + edgeIn.perpVector().normal() * distance});
        chain.push_back({point});
        chain.push_back({point + edgeOut.perpVector().normal() * distance, corners[index].bulge});
    }
    return chain;
}

/// The outline round the outside of the edges of `outline`, of doubled signed area `area`, shifted
/// outwards by `growth`, and of the strips that they swept, closed by repetition; none where it cannot be
/// traced.
std::optional<Vertices> OutsideOfShiftedEdges(const Vertices& outline, double area, double growth)
{
    const bool runsCounterClockwise = area > 0.0;
    const Vertices corners(outline.begin(), outline.end() - 1);
    std::optional<Vertices> outside =
        OuterBoundaryOf(SweptChain(corners, runsCounterClockwise ? -growth : growth), runsCounterClockwise);
    if (outside)
        outside->push_back({outside->front().point, outline.back().bulge});
    return outside;
}

} // namespace

Vertices CheckedGrowth(Vertices grown, const Vertices& outline, double area, double growth)
{
    if (HoldsAllWithin(grown, outline, area, growth))
        return grown;
    std::optional<Vertices> outside = OutsideOfShiftedEdges(outline, area, growth);
    if (outside && HoldsAllWithin(*outside, outline, area, growth))
        return std::move(*outside);
    return grown;
}

} // namespace ZeltShape
