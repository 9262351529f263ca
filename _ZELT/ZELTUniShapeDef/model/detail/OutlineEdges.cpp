#include "model/detail/OutlineEdges.h"

#include "model/detail/BoxCrowding.h"
#include "model/detail/RayToTheRight.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace ZeltShape {

namespace {

/// `box` grown by `distance` and by the rounding of coordinates of its size.
SegmentBox WithRounding(const SegmentBox& box, double distance)
{
    return box.grownBy(distance + MarginFor(0.0, {&box, 1}));
}

/// Whether the edge from `start` to `end` keeps above or below `point` by more than `distance`.
bool KeepsAboveOrBelow(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end,
                       double distance)
{
    const bool keepsAbove = start.y > point.y + distance && end.y > point.y + distance;
    const bool keepsBelow = start.y < point.y - distance && end.y < point.y - distance;
    return keepsAbove || keepsBelow;
}

/// Whether the edge from `start` to `end` keeps to the right or the left of `point` by more than
/// `distance`.
bool KeepsAside(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end, double distance)
{
    return std::min(start.x, end.x) > point.x + distance || std::max(start.x, end.x) < point.x - distance;
}

/// Whether `outline` ends exactly on the point where it starts, not merely within the tolerance.
bool IsClosedExactly(const Vertices& outline)
{
    const KvGePoint2d& first = outline.front().point;
    const KvGePoint2d& last = outline.back().point;
    return first.x == last.x && first.y == last.y;
}

} // namespace

double SquaredDistanceToSegment(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end)
{
    const KvGeVector2d along = end - start;
    const double lengthSquared = along.lengthSqrd();
    const double share =
        lengthSquared > 0.0 ? std::clamp(along.dotProduct(point - start) / lengthSquared, 0.0, 1.0) : 0.0;
    return (point - (start + along * share)).lengthSqrd();
}

OutlineEdges::OutlineEdges(const Vertices& outline, std::vector<double> slack,
                           std::optional<KvGePoint2d> seenFrom)
    : m_outline(outline), m_slack(std::move(slack)), m_seenFrom(seenFrom)
{}

std::optional<KvGePoint2d> OutlineEdges::seenFrom() const
{
    if (!m_fanned)
        return std::nullopt;
    return m_fanned->middle();
}

bool OutlineEdges::encloses(const KvGePoint2d& point)
{
    const SegmentBox toTheRight = WithRounding({point.x, point.y, HUGE_VAL, point.y}, 0.0);
    bool within = false;
    anyEdgeAlongRay(toTheRight, [&](int index) {
        if (CrossesRayToTheRight(point, m_outline[index].point, m_outline[index + 1].point))
            within = !within;
        return false;
    });
    return within;
}

bool OutlineEdges::anyNearerThan(const KvGePoint2d& point, double distance)
{
    const SegmentBox around = WithRounding({point.x, point.y, point.x, point.y}, distance);
    return anyEdgeAbout(around, [&](int index) {
        const double reach = reachBeyondSlack(index, distance);
        return SquaredDistanceToSegment(point, m_outline[index].point, m_outline[index + 1].point) <
               reach * reach;
    });
}

bool OutlineEdges::liesClearWithin(const KvGePoint2d& point, double distance)
{
    return liesClearOn(point, distance, true);
}

bool OutlineEdges::liesClearOutside(const KvGePoint2d& point, double distance)
{
    return liesClearOn(point, distance, false);
}

bool OutlineEdges::liesClearOn(const KvGePoint2d& point, double distance, bool inside)
{
    // With a negative distance the edges passed over as above or below could still cross the ray.
    assert(distance >= 0.0);
    // No edge comes that near, and the ray crosses no edge, or each that reaches the point's height, as the
    // closed outline does an even number of times: the point lies outside.
    if (liesWellOutsideAll(point, distance))
        return !inside;
    if (const std::optional<bool> answer = liesClearByAngle(point, distance, inside))
        return *answer;
    // An edge that the box about the point misses lies beyond the distance, and one that the box of the ray
    // misses cannot cross it, allowing for rounding: each test answers for these as it would alone.
    const SegmentBox aroundAndToTheRight = WithRounding({point.x, point.y, HUGE_VAL, point.y}, distance);
    bool within = false;
    const bool anyNearer = anyEdgeAlongRay(aroundAndToTheRight, [&](int index) {
        const KvGePoint2d& start = m_outline[index].point;
        const KvGePoint2d& end = m_outline[index + 1].point;
        if (KeepsAboveOrBelow(point, start, end, distance))
            return false;
        if (CrossesRayToTheRight(point, start, end))
            within = !within;
        return !KeepsAside(point, start, end, distance) && isNearerThan(index, point, distance);
    });
    return !anyNearer && within == inside;
}

std::optional<bool> OutlineEdges::liesClearByAngle(const KvGePoint2d& point, double distance, bool inside)
{
    const FannedEdges* fanned = fannedOnceFiled();
    if (!fanned || !(distance - m_mostSlack >= fanned->leastClearance(point)))
        return std::nullopt;
    // Every edge that comes near the point, and every one that the ray from it crosses, is found; where one
    // comes nearer than the distance, the answer is no without the crossings counted. Else every edge lies
    // far enough that the ray tells within as the ray to the right does.
    const KvGeVector2d away = point - fanned->middle();
    bool within = false;
    const std::optional<bool> anyNearer = fanned->anyNearOrAhead(point, distance, [&](int index) {
        if (CrossesRayAlong(point, away, m_outline[index].point, m_outline[index + 1].point))
            within = !within;
        return comesNearerThan(index, point, distance);
    });
    if (!anyNearer)
        return std::nullopt;
    return !*anyNearer && within == inside;
}

bool OutlineEdges::comesNearerThan(int index, const KvGePoint2d& point, double distance) const
{
    const KvGePoint2d& start = m_outline[index].point;
    const KvGePoint2d& end = m_outline[index + 1].point;
    return !KeepsAboveOrBelow(point, start, end, distance) && !KeepsAside(point, start, end, distance) &&
           isNearerThan(index, point, distance);
}

const FannedEdges* OutlineEdges::fannedOnceFiled()
{
    if (!areFiled())
        return nullptr;
    if (!m_fanTried) {
        m_fanTried = true;
        measureBoxes();
        if (m_boxOfAll && areCrowded())
            m_fanned = FannedEdges::Of(m_outline, m_seenFrom);
        if (!m_slack.empty())
            m_mostSlack = *std::ranges::max_element(m_slack);
    }
    return m_fanned ? &*m_fanned : nullptr;
}

bool OutlineEdges::areCrowded() const
{
    BoxCrowding crowding;
    for (const SegmentBox& box : m_boxes)
        crowding.add(box);
    const double room = (m_boxOfAll->maxX - m_boxOfAll->minX) * (m_boxOfAll->maxY - m_boxOfAll->minY);
    return crowding.isCrowdedIn(m_boxes.size(), room);
}

bool OutlineEdges::anyCrossingOrStartingNearerThan(const KvGePoint2d& start, const KvGePoint2d& end,
                                                   double distance)
{
    const KvGeLineSeg2d segment(start, end);
    const SegmentBox around = WithRounding(BoxOf(segment), distance);
    return anyEdgeAbout(around, [&](int index) {
        KvGePoint2d crossing;
        return SquaredDistanceToSegment(m_outline[index].point, start, end) < distance * distance ||
               segment.intersectWith(edge(index), crossing);
    });
}

void OutlineEdges::forEachEdgeNear(const KvGePoint2d& point, double distance,
                                   const std::function<void(int)>& visit)
{
    const auto visitAll = [&](int index) {
        visit(index);
        return false;
    };
    if (const FannedEdges* fanned = fannedOnceFiled()) {
        if (fanned->anyNearOrAhead(point, distance, visitAll))
            return;
    }
    anyEdgeAbout(WithRounding({point.x, point.y, point.x, point.y}, distance), visitAll);
}

bool OutlineEdges::liesWellOutsideAll(const KvGePoint2d& point, double distance) const
{
    if (!m_boxOfAll)
        return false;
    const SegmentBox around = WithRounding({point.x, point.y, point.x, point.y}, distance);
    const bool liesRightAboveOrBelow =
        around.minX > m_boxOfAll->maxX || around.minY > m_boxOfAll->maxY || around.maxY < m_boxOfAll->minY;
    return liesRightAboveOrBelow || (around.maxX < m_boxOfAll->minX && IsClosedExactly(m_outline));
}

void OutlineEdges::measureBoxes()
{
    if (!m_boxes.empty() || edgeCount() == 0)
        return;
    m_boxes.reserve(edgeCount());
    for (int index = 0; index < edgeCount(); ++index)
        m_boxes.push_back(BoxOf(edge(index)));
    m_boxes = Grown(std::move(m_boxes), KvGeContext::gTol.equalPoint());
    SegmentBox all{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const SegmentBox& box : m_boxes) {
        const bool hasMiddle =
            !std::isnan(box.minX / 2.0 + box.maxX / 2.0) && !std::isnan(box.minY / 2.0 + box.maxY / 2.0);
        if (box.isWild() || !hasMiddle)
            return;
        all = {std::min(all.minX, box.minX), std::min(all.minY, box.minY), std::max(all.maxX, box.maxX),
               std::max(all.maxY, box.maxY)};
    }
    m_boxOfAll = all;
}

int OutlineEdges::edgeCount() const
{
    return std::max(static_cast<int>(m_outline.size()) - 1, 0);
}

KvGeLineSeg2d OutlineEdges::edge(int index) const
{
    return {m_outline[index].point, m_outline[index + 1].point};
}

bool OutlineEdges::isNearerThan(int index, const KvGePoint2d& point, double distance) const
{
    const double reach = reachBeyondSlack(index, distance);
    return SquaredDistanceToSegment(point, m_outline[index].point, m_outline[index + 1].point) <
           reach * reach;
}

template <typename Test>
bool OutlineEdges::anyEdgeAbout(const SegmentBox& box, const Test& test)
{
    if (!areFiled())
        return anyEdgeOneByOne(test);
    return anyEdgeFound(filedIn(m_tree), box, test);
}

template <typename Test>
bool OutlineEdges::anyEdgeAlongRay(const SegmentBox& box, const Test& test)
{
    if (!areFiled())
        return anyEdgeOneByOne(test);
    // Where the edges are filed by angle, the few rays that those cannot answer try the edges one by one
    // until filing them by their bottoms pays as well.
    if (m_fanned && !m_byBottom && m_triedBesideAngles <= kRoundsOneByOne * edgeCount()) {
        m_triedBesideAngles += edgeCount();
        return anyEdgeOneByOne(test);
    }
    return anyEdgeFound(filedIn(m_byBottom), box, test);
}

template <typename Index>
const Index& OutlineEdges::filedIn(std::optional<Index>& index)
{
    measureBoxes();
    if (!index)
        index.emplace(m_boxes);
    return *index;
}

template <typename Index, typename Test>
bool OutlineEdges::anyEdgeFound(const Index& index, const SegmentBox& box, const Test& test)
{
    // In the order in which the index meets them.
    bool anyPasses = false;
    index.forEachMeeting(box, [&](int edge) { anyPasses = anyPasses || test(edge); });
    return anyPasses;
}

template <typename Test>
bool OutlineEdges::anyEdgeOneByOne(const Test& test)
{
    m_triedOneByOne += edgeCount();
    for (int index = 0; index < edgeCount(); ++index) {
        if (test(index))
            return true;
    }
    return false;
}

} // namespace ZeltShape
