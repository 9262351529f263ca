#include "model/detail/CheckedOffset.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/OuterBoundary.h"
#include "model/detail/OutlineEdges.h"
#include "model/detail/ShiftedCorners.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ZeltShape {

namespace {

/// The fewest vertices, the closing one included, that enclose something: two arcs, or an arc and a line.
constexpr std::size_t kFewestVertices = 3;

/// `distance` less the rounding of coordinates the size of those of `point`, and less `rounding`, how far
/// the point may lie off where it lies exactly.
double ClearanceAt(const KvGePoint2d& point, double distance, double rounding = 0.0)
{
    const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + distance;
    return std::max(distance - KvGeContext::gTol.equalPoint() * scale - rounding, 0.0);
}

/// Whether each vertex of `vertices`, closed by repetition, lies within the outline of `edges` where
/// `liesWithin`, else outside it, and at least `distance` from each of its edges, allowing for rounding,
/// and for `rounding` of each vertex, by vertex, where there is one.
bool AllLieClearOf(OutlineEdges& edges, const Vertices& vertices, bool liesWithin, double distance,
                   std::span<const double> rounding = {})
{
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
        const KvGePoint2d& point = vertices[index].point;
        const double clearance =
            rounding.empty() ? ClearanceAt(point, distance) : ClearanceAt(point, distance, rounding[index]);
        if (edges.encloses(point) != liesWithin || edges.anyNearerThan(point, clearance))
            return false;
    }
    return true;
}

/// How far rounding may have moved each edge of an outline closed by repetition, where it may have moved
/// each of its vertices by `rounding`, by vertex: as far as either of its ends.
std::vector<double> EdgeRounding(std::span<const double> rounding)
{
    std::vector<double> edges;
    edges.reserve(rounding.size());
    for (std::size_t index = 0; index + 1 < rounding.size(); ++index)
        edges.push_back(std::max(rounding[index], rounding[index + 1]));
    return edges;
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
/// allowing for rounding, and for `innerRounding` of each vertex of `inner`, by vertex, where there is one.
/// Measuring both ways finds an edge that comes too near the other outline only between vertices.
bool LiesInsideBy(const Vertices& inner, const Vertices& outer, double distance,
                  std::span<const double> innerRounding = {})
{
    OutlineEdges outerEdges(outer);
    if (!AllLieClearOf(outerEdges, inner, true, distance, innerRounding))
        return false;
    OutlineEdges innerEdges(inner, EdgeRounding(innerRounding));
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
/// by `shrink`, closed by repetition, and how far rounding may have moved each of its vertices: from the
/// first stretch of a shifted edge that runs the way of the edge and lies within the outline at least the
/// distance from its edges, as those that bound what is left do. None where no stretch does or it cannot
/// be traced.
std::optional<TracedOutline> InsideOfShiftedEdges(const Vertices& outline, double area, double shrink)
{
    const bool runsCounterClockwise = area > 0.0;
    const Vertices corners(outline.begin(), outline.end() - 1);
    const double shift = runsCounterClockwise ? shrink : -shrink;
    const Vertices shifted = ShiftedLeft(corners, shift, false).corners;
    const int size = static_cast<int>(corners.size());
    OutlineEdges edges(outline);
    const auto boundsWhatIsLeft = [&](int edge, const KvGePoint2d& middle) {
        const int next = edge + 1 < size ? edge + 1 : 0;
        const KvGeVector2d way = corners[next].point - corners[edge].point;
        const KvGeVector2d shiftedWay = shifted[next].point - shifted[edge].point;
        return way.dotProduct(shiftedWay) > 0.0 && LiesClearWithin(edges, middle, shrink);
    };
    std::optional<TracedOutline> inside = InnerBoundaryOf(shifted, runsCounterClockwise, boundsWhatIsLeft,
                                                          MitreRounding(corners, shifted, shift));
    if (inside && !inside->corners.empty()) {
        inside->corners.push_back({inside->corners.front().point, outline.back().bulge});
        inside->rounding.push_back(inside->rounding.front());
    }
    return inside;
}

} // namespace

bool LiesAllWithin(const Vertices& shrunk, const Vertices& outline, double area, double shrink,
                   std::span<const double> rounding)
{
    return RunsRoundTheWayOf(shrunk, area) && LiesInsideBy(shrunk, outline, shrink, rounding);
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
    std::optional<TracedOutline> inside = InsideOfShiftedEdges(outline, area, shrink);
    if (inside && LiesAllWithin(inside->corners, outline, area, shrink, inside->rounding))
        return std::move(inside->corners);
    return std::nullopt;
}

} // namespace ZeltShape
