#include "model/detail/ClearStretch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace ZeltShape {

namespace {

/// How many edges on either side of the one a segment was shifted from are asked whether they come near it.
constexpr int kEdgesAside = 4;

/// A stretch of a segment, by shares of its length from its start.
struct Stretch
{
    double from;
    double to;

    bool isEmpty() const { return !(from < to); }
};

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// Keeps of `stretch` the shares `t` of the segment where `value + t * slope` lies strictly between `low`
/// and `high`.
void KeepBetween(Stretch& stretch, double value, double slope, double low, double high)
{
    if (slope == 0.0) {
        if (!(value > low && value < high))
            stretch = {0.0, 0.0};
        return;
    }
    const double first = (low - value) / slope;
    const double second = (high - value) / slope;
    stretch.from = std::max(stretch.from, std::min(first, second));
    stretch.to = std::min(stretch.to, std::max(first, second));
}

/// The shares of the segment from `start` along `way` that lie nearer than `reach` to `centre`.
Stretch NearPoint(const KvGePoint2d& start, const KvGeVector2d& way, const KvGePoint2d& centre, double reach)
{
    const KvGeVector2d offset = start - centre;
    const double lengthSquared = way.lengthSqrd();
    const double beyondReach = offset.lengthSqrd() - reach * reach;
    if (lengthSquared == 0.0)
        return beyondReach < 0.0 ? Stretch{-kUnbounded, kUnbounded} : Stretch{0.0, 0.0};
    const double halfSlope = way.dotProduct(offset);
    const double discriminant = halfSlope * halfSlope - lengthSquared * beyondReach;
    if (!(discriminant > 0.0))
        return {0.0, 0.0};
    const double root = std::sqrt(discriminant);
    return {(-halfSlope - root) / lengthSquared, (-halfSlope + root) / lengthSquared};
}

/// The shares of the segment from `start` along `way`, within the segment, that lie nearer than `reach` to
/// the edge from `edgeStart` to `edgeEnd`, as both its ends are found to; none where they are not.
std::optional<Stretch> NearEdge(const KvGePoint2d& start, const KvGeVector2d& way,
                                const KvGePoint2d& edgeStart, const KvGePoint2d& edgeEnd, double reach,
                                double hair)
{
    Stretch near{kUnbounded, -kUnbounded};
    const auto take = [&](const Stretch& stretch) {
        if (stretch.isEmpty())
            return;
        near.from = std::min(near.from, stretch.from);
        near.to = std::max(near.to, stretch.to);
    };
    take(NearPoint(start, way, edgeStart, reach));
    take(NearPoint(start, way, edgeEnd, reach));
    const KvGeVector2d along = edgeEnd - edgeStart;
    const double lengthSquared = along.lengthSqrd();
    if (lengthSquared > 0.0) {
        const double length = std::sqrt(lengthSquared);
        Stretch across{-kUnbounded, kUnbounded};
        KeepBetween(across, along.crossProduct(start - edgeStart) / length, along.crossProduct(way) / length,
                    -reach, reach);
        KeepBetween(across, along.dotProduct(start - edgeStart), along.dotProduct(way), 0.0, lengthSquared);
        take(across);
    }
    near.from = std::max(near.from, 0.0);
    near.to = std::min(near.to, 1.0);
    if (near.isEmpty())
        return std::nullopt;
    // Rounding can move the ends found; both must be found near, and the distance is convex along the
    // segment.
    const double checkedReach = reach + hair;
    const auto isNear = [&](double share) {
        return SquaredDistanceToSegment(start + way * share, edgeStart, edgeEnd) <
               checkedReach * checkedReach;
    };
    if (!isNear(near.from) || !isNear(near.to))
        return std::nullopt;
    return near;
}

/// The stretches from `from` to `to` of the segment from `start` along `way` that lie no nearer than `reach`
/// to any of `edges`, by number in `outline`, as far as they are found near.
template <typename Edges>
std::vector<Stretch> Uncovered(const Vertices& outline, const Edges& edges, const KvGePoint2d& start,
                               const KvGeVector2d& way, double from, double to, double reach, double hair)
{
    std::vector<Stretch> near;
    if (reach > 0.0) {
        for (const int edge : edges) {
            if (const std::optional<Stretch> stretch =
                    NearEdge(start, way, outline[edge].point, outline[edge + 1].point, reach, hair))
                near.push_back(*stretch);
        }
    }
    std::ranges::sort(near, {}, &Stretch::from);
    std::vector<Stretch> gaps;
    double covered = from;
    for (const Stretch& stretch : near) {
        if (stretch.from > covered && covered < to)
            gaps.push_back({covered, std::min(stretch.from, to)});
        covered = std::max(covered, stretch.to);
    }
    if (covered < to)
        gaps.push_back({covered, to});
    return gaps;
}

/// How far a segment lies without a break near the edges that come near one of its points.
struct Cover
{
    /// The share of the segment up to which it is found near.
    double reached;
    /// Whether some edge comes within half the reach of the point.
    bool anyNear;
};

/// How far from `from` on, by share, the segment from `start` along `way` lies nearer than `reach` to one of
/// `edges`, by number in `outline`, that comes that near its point there, as far as that is found.
Cover CoverFrom(const Vertices& outline, const std::vector<int>& edges, const KvGePoint2d& start,
                const KvGeVector2d& way, double from, double reach, double hair)
{
    const KvGePoint2d point = start + way * from;
    Cover cover{from, false};
    for (const int edge : edges) {
        const KvGePoint2d& edgeStart = outline[edge].point;
        const KvGePoint2d& edgeEnd = outline[edge + 1].point;
        const double squaredDistance = SquaredDistanceToSegment(point, edgeStart, edgeEnd);
        if (!(squaredDistance < reach * reach))
            continue;
        cover.anyNear = cover.anyNear || squaredDistance < 0.25 * reach * reach;
        const std::optional<Stretch> stretch = NearEdge(start, way, edgeStart, edgeEnd, reach, hair);
        if (stretch && stretch->from <= from)
            cover.reached = std::max(cover.reached, stretch->to);
    }
    return cover;
}

/// The edges of `outline`, closed by repetition, on either side of `edge`, by number.
std::vector<int> EdgesBeside(const Vertices& outline, int edge)
{
    const int edgeCount = static_cast<int>(outline.size()) - 1;
    const int aside = std::min(kEdgesAside, edgeCount / 2);
    std::vector<int> beside;
    for (int offset = -aside; offset <= aside; ++offset)
        beside.push_back(((edge + offset) % edgeCount + edgeCount) % edgeCount);
    return beside;
}

} // namespace

bool MayLieClearWithin(OutlineEdges& edges, const Vertices& outline, int nearEdge, const KvGePoint2d& start,
                       const KvGePoint2d& end, double reach, double hair, std::size_t& edgesLeft)
{
    const KvGeVector2d way = end - start;
    const double length = std::sqrt(way.lengthSqrd());
    // A point that no edge comes within half the reach of tells about those within that less the hairs.
    const double clear = 0.5 * reach - 3.0 * hair;
    const double step = length > 0.0 ? clear / length : kUnbounded;
    if (!(step > 0.0))
        return true;
    std::vector<int> near;
    for (const Stretch& gap :
         Uncovered(outline, EdgesBeside(outline, nearEdge), start, way, 0.0, 1.0, reach, hair)) {
        double share = gap.from;
        while (share < gap.to) {
            const KvGePoint2d point = start + way * share;
            near.clear();
            edges.forEachEdgeNear(point, reach, [&](int edge) { near.push_back(edge); });
            const std::size_t tried = near.size() + 1;
            if (tried > edgesLeft) {
                edgesLeft = 0;
                return true;
            }
            edgesLeft -= tried;
            const Cover cover = CoverFrom(outline, near, start, way, share, reach, hair);
            if (cover.reached > share) {
                share = cover.reached;
                continue;
            }
            if (cover.anyNear)
                return true;
            // No edge comes within half the reach of the point, so the points of the segment within that
            // less the hairs, and those a hair off them, lie outside where it does.
            if (edges.liesClearWithin(point, clear))
                return true;
            share += step;
        }
    }
    return false;
}

} // namespace ZeltShape
