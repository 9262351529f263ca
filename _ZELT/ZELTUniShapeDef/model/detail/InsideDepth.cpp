#include "model/detail/InsideDepth.h"

#include "model/detail/OutlineEdges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory_resource>
#include <optional>
#include <set>
#include <vector>

namespace ZeltShape {

namespace {

/// How many roundings of its terms a turn must exceed for its sign to be taken as certain.
constexpr double kTurnRounding = 16.0 * std::numeric_limits<double>::epsilon();

/// How many times the place on a wall where its floor and its ceiling lie equally far is halved towards.
constexpr int kBalancingSteps = 40;

/// How far the trapezoids' areas may fall short of the outline's, or exceed it, for each unit of the area of
/// its box, and the sweep still be taken as sound.
constexpr double kAreaRounding = 1e-9;

/// Whether `first` is met before `second` by a sweep from left to right, the lower first at one place
/// across.
bool ComesFirst(const KvGePoint2d& first, const KvGePoint2d& second)
{
    return first.x < second.x || (first.x == second.x && first.y < second.y);
}

bool IsSamePoint(const KvGePoint2d& first, const KvGePoint2d& second)
{
    return first.x == second.x && first.y == second.y;
}

/// The turn from `start` to `end` on to `point`, positive where the point lies to the left, and whether its
/// sign is certain against the rounding of coordinates of size `size`.
struct Turn
{
    double value;
    bool isCertain;
};

Turn TurnOf(const KvGePoint2d& start, const KvGePoint2d& end, const KvGePoint2d& point, double size)
{
    const KvGeVector2d along = end - start;
    const KvGeVector2d towards = point - start;
    const double value = along.crossProduct(towards);
    const double terms =
        std::abs(along.x * towards.y) + std::abs(along.y * towards.x) +
        size * (std::abs(along.x) + std::abs(along.y) + std::abs(towards.x) + std::abs(towards.y));
    return {value, std::abs(value) > kTurnRounding * terms};
}

/// An edge as the sweep meets it: from the end it meets first to the other, and whether the inside lies
/// above it, so that the edge is the floor of what lies between it and the next edge up.
struct SweptEdge
{
    KvGePoint2d left;
    KvGePoint2d right;
    bool isFloor;
};

/// How high `edge` lies at `x`, which lies within its extent across.
double HeightAt(const SweptEdge& edge, double x)
{
    if (!(x > edge.left.x))
        return edge.left.y;
    if (!(x < edge.right.x))
        return edge.right.y;
    const double share = (x - edge.left.x) / (edge.right.x - edge.left.x);
    return edge.left.y + share * (edge.right.y - edge.left.y);
}

double SquaredDistanceTo(const KvGePoint2d& point, const SweptEdge& edge)
{
    return SquaredDistanceToSegment(point, edge.left, edge.right);
}

/// An upright wall of a trapezoid, from its floor up to its ceiling, and the place on it where the
/// trapezoid is split into the part bounded by how far it lies from the floor and that bounded by how far
/// it lies from the ceiling.
struct Wall
{
    KvGePoint2d bottom;
    KvGePoint2d top;
    KvGePoint2d split;
    bool isBalanced = false;
};

Wall WallAt(const SweptEdge& floor, const SweptEdge& ceiling, double x)
{
    const KvGePoint2d bottom(x, HeightAt(floor, x));
    const KvGePoint2d top(x, HeightAt(ceiling, x));
    return {bottom, top, bottom + (top - bottom) * 0.5};
}

/// The farther of how far `point` lies from `floor` and from `ceiling`, squared.
double SquaredReachOfBoth(const KvGePoint2d& point, const SweptEdge& floor, const SweptEdge& ceiling)
{
    return std::max(SquaredDistanceTo(point, floor), SquaredDistanceTo(point, ceiling));
}

/// Moves the split of `wall` to where its floor and its ceiling lie equally far: going up the wall, the
/// distance from the floor never falls, as it is convex and nothing at the bottom, and that from the
/// ceiling never rises, so that the farther of the two is least there, and no point of the wall lies
/// farther than that from both.
void Balance(Wall& wall, const SweptEdge& floor, const SweptEdge& ceiling)
{
    if (wall.isBalanced)
        return;
    wall.isBalanced = true;
    const KvGeVector2d up = wall.top - wall.bottom;
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < kBalancingSteps; ++step) {
        const double middle = 0.5 * (low + high);
        const KvGePoint2d point = wall.bottom + up * middle;
        if (SquaredDistanceTo(point, floor) < SquaredDistanceTo(point, ceiling))
            low = middle;
        else
            high = middle;
    }
    const KvGePoint2d lower = wall.bottom + up * low;
    const KvGePoint2d upper = wall.bottom + up * high;
    wall.split =
        SquaredReachOfBoth(lower, floor, ceiling) < SquaredReachOfBoth(upper, floor, ceiling) ? lower : upper;
}

/// The edges of a corner that start or end there: none, one or both.
class CornerEdges
{
public:
    void add(int edge) { m_edges[m_count++] = edge; }
    bool empty() const { return m_count == 0; }
    std::size_t size() const { return m_count; }
    int front() const { return m_edges[0]; }
    int back() const { return m_edges[m_count - 1]; }
    const int* begin() const { return m_edges.data(); }
    const int* end() const { return m_edges.data() + m_count; }

private:
    std::array<int, 2> m_edges{};
    std::size_t m_count = 0;
};

/// A corner of an outline, and the index of the edge that starts there.
struct Corner
{
    KvGePoint2d point;
    int index;
};

/// The corners of `outline`, closed by repetition, in the order in which a sweep from left to right meets
/// them.
std::vector<Corner> CornersInSweepOrder(const Vertices& outline)
{
    const int cornerCount = static_cast<int>(outline.size()) - 1;
    std::vector<Corner> corners;
    corners.reserve(cornerCount);
    for (int index = 0; index < cornerCount; ++index)
        corners.push_back({outline[index].point, index});
    std::ranges::sort(corners, [](const Corner& first, const Corner& second) {
        return ComesFirst(first.point, second.point);
    });
    return corners;
}

/// The sweep from left to right across the corners of an outline that cuts its inside into trapezoids and
/// bounds each.
class InsideSweep
{
public:
    InsideSweep(const Vertices& outline, double area, double distance)
        : m_outline(outline), m_area(std::abs(0.5 * area)), m_squaredReach(distance * distance),
          m_active(Below{this}, &m_nodes)
    {
        const std::size_t edgeCount = outline.size() - 1;
        m_edges.reserve(edgeCount);
        for (std::size_t index = 0; index < edgeCount; ++index) {
            const KvGePoint2d& start = outline[index].point;
            const KvGePoint2d& end = outline[index + 1].point;
            const bool goesRight = ComesFirst(start, end);
            m_edges.push_back({goesRight ? start : end, goesRight ? end : start, goesRight == (area > 0.0)});
            m_size = std::max({m_size, std::abs(start.x), std::abs(start.y)});
        }
        m_place.resize(edgeCount, m_active.end());
        m_openedAbove.resize(edgeCount);
    }

    /// Whether every trapezoid of the inside lies within the distance of its floor or its ceiling
    /// throughout; no wherever the sweep cannot tell.
    bool liesNearThroughout()
    {
        const int edgeCount = static_cast<int>(m_edges.size());
        const std::vector<Corner> corners = CornersInSweepOrder(m_outline);
        for (std::size_t place = 0; place < corners.size(); ++place) {
            const Corner& corner = corners[place];
            if (place > 0 && IsSamePoint(corner.point, corners[place - 1].point))
                return false;
            if (!pass(corner.point, (corner.index + edgeCount - 1) % edgeCount, corner.index))
                return false;
        }
        return m_active.empty() && std::abs(m_trapezoidsArea - m_area) <= kAreaRounding * boxArea();
    }

private:
    using EdgeIndex = int;

    /// Orders the edges that the sweep line crosses from the bottom up, as they lie where it stands. Only an
    /// edge that starts where the sweep stands is ever compared, as it goes in.
    struct Below
    {
        const InsideSweep* sweep;
        bool operator()(EdgeIndex lower, EdgeIndex upper) const { return sweep->liesBelow(lower, upper); }
    };
    using Active = std::pmr::set<EdgeIndex, Below>;

    /// The ceiling of what lies above an edge that is a floor, and where across that began.
    struct Opening
    {
        EdgeIndex ceiling = -1;
        double x = 0.0;
    };

    bool startsHere(EdgeIndex edge) const { return IsSamePoint(m_edges[edge].left, m_at); }

    bool liesBelow(EdgeIndex lower, EdgeIndex upper) const
    {
        const bool lowerStarts = startsHere(lower);
        const bool upperStarts = startsHere(upper);
        if (lowerStarts && upperStarts)
            return certainly(TurnOf(m_at, m_edges[lower].right, m_edges[upper].right, m_size)) > 0.0;
        if (lowerStarts)
            return certainly(TurnOf(m_edges[upper].left, m_edges[upper].right, m_at, m_size)) < 0.0;
        if (upperStarts)
            return certainly(TurnOf(m_edges[lower].left, m_edges[lower].right, m_at, m_size)) > 0.0;
        m_isUncertain = true;
        return lower < upper;
    }

    /// The turn's value, noting where its sign is not certain.
    double certainly(const Turn& turn) const
    {
        m_isUncertain = m_isUncertain || !turn.isCertain;
        return turn.value;
    }

    /// Passes the corner at `point` between edges `edgeIn` and `edgeOut`: closes the trapezoids that end at
    /// its wall, puts in and takes out the edges that start and end there, and opens those that start there.
    bool pass(const KvGePoint2d& point, EdgeIndex edgeIn, EdgeIndex edgeOut)
    {
        m_at = point;
        CornerEdges ending;
        CornerEdges starting;
        for (const EdgeIndex edge : {edgeIn, edgeOut})
            (IsSamePoint(m_edges[edge].right, point) ? ending : starting).add(edge);
        std::optional<EdgeIndex> below;
        if (!ending.empty() && !takeOut(ending, below))
            return false;
        std::optional<Active::iterator> lowest;
        if (!starting.empty() && !putIn(starting, !ending.empty(), below, lowest))
            return false;
        return alternates(below, starting.size(), lowest) && openFrom(below, starting.size(), lowest);
    }

    /// The edge just below the one at `place`, where there is one.
    std::optional<EdgeIndex> edgeBelow(Active::iterator place) const
    {
        if (place == m_active.begin())
            return std::nullopt;
        return *std::prev(place);
    }

    /// Takes out the edges that end at the corner, `ending`, closing what lies above them and above the edge
    /// just below them, which it tells in `below`.
    bool takeOut(const CornerEdges& ending, std::optional<EdgeIndex>& below)
    {
        const std::optional<Active::iterator> lowest = lowestOfAdjacent(ending);
        if (!lowest)
            return false;
        below = edgeBelow(*lowest);
        if (below && !closeAbove(*below, m_at.x, **lowest))
            return false;
        for (const EdgeIndex edge : ending) {
            if (!closeAbove(edge, m_at.x, -1))
                return false;
            m_active.erase(m_place[edge]);
            m_place[edge] = m_active.end();
        }
        return true;
    }

    /// Puts in the edges that start at the corner, `starting`, and tells in `lowest` the place of the lower.
    /// Where edges were taken out there (`tookOut`), they must go in just above `below`, as those did; else
    /// it closes what lies above the edge just below them, which it tells in `below`.
    bool putIn(const CornerEdges& starting, bool tookOut, std::optional<EdgeIndex>& below,
               std::optional<Active::iterator>& lowest)
    {
        for (const EdgeIndex edge : starting) {
            const auto [place, isNew] = m_active.insert(edge);
            if (!isNew)
                return false;
            m_place[edge] = place;
        }
        if (m_isUncertain)
            return false;
        lowest = lowestOfAdjacent(starting);
        if (!lowest)
            return false;
        const std::optional<EdgeIndex> belowNew = edgeBelow(*lowest);
        if (tookOut)
            return belowNew == below;
        below = belowNew;
        const Active::iterator above = std::next(*lowest, static_cast<long>(starting.size()));
        return !below || closeAbove(*below, m_at.x, above == m_active.end() ? -1 : *above);
    }

    /// The place of the lower of `edges`, one or two, where they lie next to each other; none otherwise.
    std::optional<Active::iterator> lowestOfAdjacent(const CornerEdges& edges) const
    {
        const Active::iterator first = m_place[edges.front()];
        const Active::iterator second = m_place[edges.back()];
        if (first == m_active.end() || second == m_active.end())
            return std::nullopt;
        if (edges.size() == 1)
            return first;
        if (std::next(first) == second)
            return first;
        if (std::next(second) == first)
            return second;
        return std::nullopt;
    }

    /// Whether, from `below` up through the `count` edges from `lowest` on and the edge above them, the
    /// edges are floors and ceilings by turns, the lowest of all a floor and the highest a ceiling.
    bool alternates(std::optional<EdgeIndex> below, std::size_t count, std::optional<Active::iterator> lowest)
    {
        Active::iterator next = lowest ? *lowest : (below ? std::next(m_place[*below]) : m_active.begin());
        std::optional<bool> lastWasFloor;
        if (below)
            lastWasFloor = m_edges[*below].isFloor;
        for (std::size_t step = 0; step <= count; ++step) {
            if (next == m_active.end())
                return !lastWasFloor || !*lastWasFloor;
            const bool isFloor = m_edges[*next].isFloor;
            if (lastWasFloor ? *lastWasFloor == isFloor : !isFloor)
                return false;
            lastWasFloor = isFloor;
            ++next;
        }
        return true;
    }

    /// Opens what lies above each floor among `below` and the `count` edges from `lowest` on.
    bool openFrom(std::optional<EdgeIndex> below, std::size_t count, std::optional<Active::iterator> lowest)
    {
        const auto open = [&](EdgeIndex floor) {
            if (!m_edges[floor].isFloor)
                return true;
            const Active::iterator ceiling = std::next(m_place[floor]);
            if (ceiling == m_active.end())
                return false;
            m_openedAbove[floor] = {*ceiling, m_at.x};
            return true;
        };
        if (below && !open(*below))
            return false;
        for (std::size_t step = 0; lowest && step < count; ++step) {
            if (!open(*std::next(*lowest, static_cast<long>(step))))
                return false;
        }
        return true;
    }

    /// Closes what lies above `floor`, where it is one, at `x`, checking that its ceiling is `ceiling`
    /// where that is an edge, and bounds the trapezoid so closed.
    bool closeAbove(EdgeIndex floor, double x, EdgeIndex ceiling)
    {
        if (!m_edges[floor].isFloor)
            return true;
        const Opening opening = m_openedAbove[floor];
        m_openedAbove[floor] = {};
        if (opening.ceiling < 0 || (ceiling >= 0 && opening.ceiling != ceiling))
            return false;
        return trapezoidLiesNear(m_edges[floor], m_edges[opening.ceiling], opening.x, x);
    }

    /// Whether each point of the trapezoid over `floor` and under `ceiling`, from `fromX` to `toX`, lies
    /// within the distance of one of the two.
    bool trapezoidLiesNear(const SweptEdge& floor, const SweptEdge& ceiling, double fromX, double toX)
    {
        if (!(toX > fromX))
            return true;
        Wall from = WallAt(floor, ceiling, fromX);
        Wall to = WallAt(floor, ceiling, toX);
        const double heights = (from.top.y - from.bottom.y) + (to.top.y - to.bottom.y);
        m_trapezoidsArea += 0.5 * (toX - fromX) * heights;
        return liesNearBetween(floor, ceiling, from, to);
    }

    /// Whether the points of the trapezoid between walls `from` and `to` lie within the distance of its
    /// floor or its ceiling. Split by the chord between the walls' splits, the part below lies no farther
    /// from the floor anywhere than at its corners, as the distance is convex, and the floor's two corners
    /// lie on it; the part above likewise from the ceiling. With the splits balanced, that is just whether
    /// each wall lies within the distance of its floor or its ceiling, which the trapezoid must.
    bool liesNearBetween(const SweptEdge& floor, const SweptEdge& ceiling, Wall& from, Wall& to) const
    {
        const auto splitsLieNear = [&] {
            return SquaredReachOfBoth(from.split, floor, ceiling) < m_squaredReach &&
                   SquaredReachOfBoth(to.split, floor, ceiling) < m_squaredReach;
        };
        if (splitsLieNear())
            return true;
        Balance(from, floor, ceiling);
        Balance(to, floor, ceiling);
        return splitsLieNear();
    }

    double boxArea() const
    {
        double lowX = std::numeric_limits<double>::infinity();
        double lowY = lowX;
        double highX = -lowX;
        double highY = -lowX;
        for (const Vertex& corner : m_outline) {
            lowX = std::min(lowX, corner.point.x);
            lowY = std::min(lowY, corner.point.y);
            highX = std::max(highX, corner.point.x);
            highY = std::max(highY, corner.point.y);
        }
        return (highX - lowX) * (highY - lowY);
    }

    const Vertices& m_outline;
    double m_area;
    double m_squaredReach;
    double m_size = 0.0;
    std::vector<SweptEdge> m_edges;
    /// Where the edges' places among those the sweep line crosses are kept, each edge's once, freed together.
    std::pmr::monotonic_buffer_resource m_nodes;
    Active m_active;
    /// The place of each edge among those the sweep line crosses, or the end where it crosses none.
    std::vector<Active::iterator> m_place;
    std::vector<Opening> m_openedAbove;
    /// The corner the sweep stands at.
    KvGePoint2d m_at;
    mutable bool m_isUncertain = false;
    double m_trapezoidsArea = 0.0;
};

} // namespace

bool LiesNearItsEdgesThroughout(const Vertices& outline, double area, double distance)
{
    if (outline.size() < 4 || area == 0.0 || !(distance > 0.0))
        return false;
    return InsideSweep(outline, area, distance).liesNearThroughout();
}

} // namespace ZeltShape
