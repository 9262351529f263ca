#include "model/detail/CheckedOffset.h"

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

/// `distance` less the rounding of coordinates the size of those of `point`.
double ClearanceAt(const KvGePoint2d& point, double distance)
{
    const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + distance;
    return std::max(distance - KvGeContext::gTol.equalPoint() * scale, 0.0);
}

/// Whether each vertex of `vertices`, closed by repetition, lies within the outline of `edges` where
/// `liesWithin`, else outside it, and at least `distance` from each of its edges, allowing for rounding.
bool AllLieClearOf(OutlineEdges& edges, const Vertices& vertices, bool liesWithin, double distance)
{
    return std::all_of(vertices.begin(), vertices.end() - 1, [&](const Vertex& vertex) {
        return edges.encloses(vertex.point) == liesWithin &&
               !edges.anyNearerThan(vertex.point, ClearanceAt(vertex.point, distance));
    });
}

/// Whether `point` lies within the outline of `edges` and at least `distance` from each of its edges,
/// allowing for rounding.
bool LiesClearWithin(OutlineEdges& edges, const KvGePoint2d& point, double distance)
{
    return !edges.anyNearerThan(point, ClearanceAt(point, distance)) && edges.encloses(point);
}

/// Whether `candidate`, closed by repetition, encloses something and runs round the way of an outline of
/// doubled signed area `area`.
bool RunsRoundTheWayOf(const Vertices& candidate, double area)
{
    return candidate.size() >= kFewestVertices && DoubledArea(candidate) * area > 0.0;
}

/// Whether `inner` lies at least `distance` inside `outer`, both closed by repetition, as far as their
/// vertices tell: each vertex of `inner` lies within `outer` and at least the distance from each of its
/// edges, and each vertex of `outer` lies outside `inner` and at least the distance from each of its edges,
/// allowing for rounding. Measuring both ways finds an edge that comes too near the other outline only
/// between vertices.
bool LiesInsideBy(const Vertices& inner, const Vertices& outer, double distance)
{
    OutlineEdges outerEdges(outer);
    if (!AllLieClearOf(outerEdges, inner, true, distance))
        return false;
    OutlineEdges innerEdges(inner);
    return AllLieClearOf(innerEdges, outer, false, distance);
}

/// Whether `grown`, closed by repetition, holds every point within `growth` of `outline`, of doubled
/// signed area `area`, as an outline grown by that much does: it runs round the outline's way, and the
/// outline lies at least the distance inside it.
bool HoldsAllWithin(const Vertices& grown, const Vertices& outline, double area, double growth)
{
    return RunsRoundTheWayOf(grown, area) && LiesInsideBy(outline, grown, growth);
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

/// The outline round the inside of the edges of `outline`, of doubled signed area `area`, shifted inwards
/// by `shrink`, closed by repetition: from the first stretch of a shifted edge that runs the way of the
/// edge and lies within the outline at least the distance from its edges, as those that bound what is
/// left do. None where no stretch does or it cannot be traced.
std::optional<Vertices> InsideOfShiftedEdges(const Vertices& outline, double area, double shrink)
{
    const bool runsCounterClockwise = area > 0.0;
    const Vertices corners(outline.begin(), outline.end() - 1);
    const Vertices shifted = ShiftedLeft(corners, runsCounterClockwise ? shrink : -shrink, false).corners;
    const int size = static_cast<int>(corners.size());
    OutlineEdges edges(outline);
    const auto boundsWhatIsLeft = [&](int edge, const KvGePoint2d& middle) {
        const int next = edge + 1 < size ? edge + 1 : 0;
        const KvGeVector2d way = corners[next].point - corners[edge].point;
        const KvGeVector2d shiftedWay = shifted[next].point - shifted[edge].point;
        return way.dotProduct(shiftedWay) > 0.0 && LiesClearWithin(edges, middle, shrink);
    };
    std::optional<Vertices> inside = InnerBoundaryOf(shifted, runsCounterClockwise, boundsWhatIsLeft);
    if (inside && !inside->empty())
        inside->push_back({inside->front().point, outline.back().bulge});
    return inside;
}

} // namespace

bool LiesAllWithin(const Vertices& shrunk, const Vertices& outline, double area, double shrink)
{
    return RunsRoundTheWayOf(shrunk, area) && LiesInsideBy(shrunk, outline, shrink);
}

Vertices CheckedGrowth(Vertices grown, const Vertices& outline, double area, double growth)
{
    if (HoldsAllWithin(grown, outline, area, growth))
        return grown;
    std::optional<Vertices> outside = OutsideOfShiftedEdges(outline, area, growth);
    if (outside && HoldsAllWithin(*outside, outline, area, growth))
        return std::move(*outside);
    return grown;
}

std::optional<Vertices> ShrunkWhereCutAway(const Vertices& outline, double area, double shrink)
{
    std::optional<Vertices> inside = InsideOfShiftedEdges(outline, area, shrink);
    if (inside && LiesAllWithin(*inside, outline, area, shrink))
        return inside;
    return std::nullopt;
}

} // namespace ZeltShape
