// The shared area of two convex polygons, summed over vertical strips in which no edges end or cross.

#include "ListIndex.h"
#include "ZelxExtents2d.h"
#include "ZelxGeFunctions.h"
#include "detail/BoxPairs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

namespace ZelxGe {
namespace {

/// How far an edge may lie from a point that the host still finds on it: twice its point tolerance. The
/// boxes also widen with the size of their coordinates, as the host's tolerance does.
double HostReach()
{
    return 2.0 * KvGeContext::gTol.equalPoint();
}

struct Outline
{
    explicit Outline(const std::vector<KvGePoint2d>& corners)
    {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            edges.emplace_back(corners[index], corners[NextIndex(corners, index)]);
            box.Add(corners[index]);
        }
    }

    std::vector<detail::PlaneBox> EdgeBoxes() const
    {
        std::vector<detail::PlaneBox> boxes;
        boxes.reserve(edges.size());
        for (const KvGeLineSeg2d& edge : edges)
            boxes.push_back(detail::BoxBetween(edge.startPoint(), edge.endPoint(), HostReach()));
        return boxes;
    }

    std::vector<KvGeLineSeg2d> edges;
    ZelxExtents2d box;
};

/// For each edge of `one`, the edges of `other` whose boxes meet its box, by rising index.
std::vector<std::vector<int>> NearEdges(const Outline& one, const Outline& other)
{
    std::vector<std::vector<int>> near(one.edges.size());
    detail::AnyOverlappingPair(one.EdgeBoxes(), other.EdgeBoxes(), [&](int edge, int otherEdge) {
        near[edge].push_back(otherEdge);
        return false;
    });
    for (std::vector<int>& edges : near)
        std::ranges::sort(edges);
    return near;
}

/// The x of every corner and of every crossing. Each edge is tried only against the edges near it, in
/// the order in which trying all of them would meet them.
std::set<double> StripBorders(const Outline& one, const Outline& other)
{
    const std::vector<std::vector<int>> near = NearEdges(one, other);
    std::set<double> borders;
    for (std::size_t index = 0; index < one.edges.size(); ++index) {
        const KvGeLineSeg2d& edge = one.edges[index];
        borders.insert(edge.startPoint().x);
        for (const int otherEdge : near[index]) {
            KvGePoint2d crossing;
            if (edge.intersectWith(other.edges[otherEdge], crossing))
                borders.insert(crossing.x);
        }
    }
    for (const KvGeLineSeg2d& edge : other.edges)
        borders.insert(edge.startPoint().x);
    return borders;
}

/// Finds the edges of an outline that verticals can meet. Verticals asked for from left to right are
/// answered by a sweep over the edges, ordered by their left ends; any other starts again with all edges.
class Slicer
{
public:
    explicit Slicer(const Outline& outline) : m_outline(outline), m_boxes(outline.EdgeBoxes())
    {
        m_byLeft.resize(m_boxes.size());
        std::iota(m_byLeft.begin(), m_byLeft.end(), 0);
        std::ranges::stable_sort(m_byLeft, {}, [&](int edge) { return m_boxes[edge].minX; });
    }

    /// The box of the points in which the vertical at `x` meets the outline, added edge by edge in
    /// their order.
    ZelxExtents2d Slice(double x)
    {
        if (!(x >= m_lastX)) {
            m_open.clear();
            m_nextByLeft = 0;
        }
        m_lastX = x;
        for (; m_nextByLeft < m_byLeft.size() && m_boxes[m_byLeft[m_nextByLeft]].minX <= x; ++m_nextByLeft)
            m_open.push_back(m_byLeft[m_nextByLeft]);
        std::erase_if(m_open, [&](int edge) { return m_boxes[edge].maxX < x; });
        std::ranges::sort(m_open);

        const KvGeLine2d vertical({x, 0.0}, KvGeVector2d::kYAxis);
        ZelxExtents2d slice;
        const auto addCrossing = [&](int edge) {
            KvGePoint2d crossing;
            if (m_outline.edges[edge].intersectWith(vertical, crossing))
                slice.Add(crossing);
        };
        if (std::isnan(x)) {
            for (std::size_t edge = 0; edge < m_outline.edges.size(); ++edge)
                addCrossing(static_cast<int>(edge));
        } else {
            std::ranges::for_each(m_open, addCrossing);
        }
        return slice;
    }

private:
    const Outline& m_outline;
    std::vector<detail::PlaneBox> m_boxes;
    std::vector<int> m_byLeft;
    std::size_t m_nextByLeft = 0;
    std::vector<int> m_open;
    double m_lastX = -std::numeric_limits<double>::infinity();
};

/// Of two close borders the left one stays, unless it is the first or lies before `sharedLeft`, where only
/// one polygon has begun and no strip can start.
std::vector<double> WithoutCloseBorders(const std::set<double>& borders, double sharedLeft, double tolerance)
{
    std::vector<double> kept;
    for (const double border : borders) {
        if (kept.empty() || border - kept.back() >= tolerance)
            kept.push_back(border);
        else if (kept.size() == 1 || kept.back() < sharedLeft)
            kept.back() = border;
    }
    return kept;
}

/// Nothing where the vertical at `x` misses one of the two.
std::optional<double> SharedHeight(Slicer& one, Slicer& other, double x)
{
    const ZelxExtents2d slice = one.Slice(x);
    const ZelxExtents2d otherSlice = other.Slice(x);
    if (!slice.IsSet() || !otherSlice.IsSet())
        return std::nullopt;

    const double top = std::min(slice.Max().y, otherSlice.Max().y);
    const double bottom = std::max(slice.Min().y, otherSlice.Min().y);
    return std::max(top - bottom, 0.0);
}

double SharedArea(const Outline& one, const Outline& other, double tolerance)
{
    if (one.box.Min().x + tolerance > other.box.Max().x || other.box.Min().x + tolerance > one.box.Max().x)
        return 0.0;

    const double sharedLeft = std::max(one.box.Min().x, other.box.Min().x);
    const std::vector<double> borders = WithoutCloseBorders(StripBorders(one, other), sharedLeft, tolerance);
    Slicer oneSlicer(one);
    Slicer otherSlicer(other);
    double area = 0.0;
    std::optional<double> leftHeight = SharedHeight(oneSlicer, otherSlicer, borders.front());
    for (std::size_t index = 1; index < borders.size(); ++index) {
        const std::optional<double> rightHeight = SharedHeight(oneSlicer, otherSlicer, borders[index]);
        if (leftHeight && rightHeight)
            area += (borders[index] - borders[index - 1]) * (*leftHeight + *rightHeight) / 2.0;
        leftHeight = rightHeight;
    }
    return area;
}

} // namespace

double CalcConvexPolygonsIntersectionArea(const std::vector<KvGePoint2d>& one,
                                          const std::vector<KvGePoint2d>& other, double tolerance)
{
    if (one.size() < 3 || other.size() < 3)
        return 0.0;
    return SharedArea(Outline(one), Outline(other), tolerance);
}

} // namespace ZelxGe
