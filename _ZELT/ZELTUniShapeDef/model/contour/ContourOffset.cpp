#include "ZELTBaseContour.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/Placement.h"
#include "model/detail/SegmentGrid.h"
#include "model/detail/Vertices.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace ZeltShape;

namespace {

/// The fewest vertices, the closing one included, that enclose something: two arcs, or an arc and a line.
constexpr std::size_t kFewestVertices = 3;

struct Box
{
    KvGePoint2d centre;
    double shorterSide;
    double longerSide;
};

Box BoxOf(const KvDbPolyline& polyline)
{
    KvDbExtents extents;
    polyline.getGeomExtents(extents);
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    GetCorners(extents, maxCorner, minCorner);

    const KvGeVector2d size = maxCorner - minCorner;
    return {minCorner + size * 0.5, std::min(size.x, size.y), std::max(size.x, size.y)};
}

/// The vertices, closed by repetition if the polyline is closed by its flag, and with only the last of
/// each run of equal points.
Vertices DistinctVerticesOf(const KvDbPolyline& polyline)
{
    Vertices vertices = VerticesOf(&polyline);
    if (polyline.isClosed() && !vertices.empty() && vertices.front().point != vertices.back().point)
        vertices.push_back({vertices.front().point});

    Vertices distinct;
    for (const Vertex& vertex : vertices) {
        if (!distinct.empty() && distinct.back().point == vertex.point)
            distinct.pop_back();
        distinct.push_back(vertex);
    }
    return distinct;
}

void ScaleAboutCentre(Vertices& vertices, const Box& box, double growth)
{
    KvGeMatrix2d scaling;
    scaling.setToScaling((box.longerSide + 2.0 * growth) / box.longerSide, box.centre);
    for (Vertex& vertex : vertices)
        vertex.point.transformBy(scaling);
}

/// The move of a corner that shifts both its edges to their left by one unit. None where the outline
/// doubles back on itself, since no move does that.
KvGeVector2d Mitre(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut)
{
    const KvGeVector2d bisector = edgeIn.perpVector().normal() + edgeOut.perpVector().normal();
    if (bisector.isZeroLength())
        return {};
    return bisector * (2.0 / bisector.lengthSqrd());
}

/// Which vertices of a ring are cut off. Marking a run passes over the vertices that an earlier run cut
/// off in one step, so that runs which cover each other, as where one long edge crosses many others in
/// turn, cost what they newly cut off.
class CutOffMarks
{
public:
    explicit CutOffMarks(int size) : m_isCutOff(size, false), m_nextCandidate(size + 1)
    {
        std::iota(m_nextCandidate.begin(), m_nextCandidate.end(), 0);
    }

    bool isCutOff(int vertex) const { return m_isCutOff[vertex]; }

    /// Cuts off the vertices from `first` on, round the ring, up to `end`, which stays.
    void cutOff(int first, int end)
    {
        forEachStanding(first, end, [this](int vertex) {
            m_isCutOff[vertex] = true;
            m_nextCandidate[vertex] = vertex + 1;
        });
    }

    /// Calls `visit` with each vertex that still stands from `first` on, round the ring, up to `end`,
    /// in their order.
    template <class Visit>
    void forEachStanding(int first, int end, Visit visit)
    {
        if (first <= end) {
            forEachStandingInStretch(first, end, visit);
        } else {
            forEachStandingInStretch(first, size(), visit);
            forEachStandingInStretch(0, end, visit);
        }
    }

private:
    int size() const { return static_cast<int>(m_isCutOff.size()); }

    /// Within the ring as it lies in the list, `end` not past its size. `visit` may cut off the vertex
    /// it is given.
    template <class Visit>
    void forEachStandingInStretch(int first, int end, Visit& visit)
    {
        for (int vertex = nextStanding(first); vertex < end; vertex = nextStanding(vertex + 1))
            visit(vertex);
    }

    /// The first vertex from `vertex` on that still stands, or the size of the ring.
    int nextStanding(int vertex)
    {
        while (m_nextCandidate[vertex] != vertex) {
            m_nextCandidate[vertex] = m_nextCandidate[m_nextCandidate[vertex]];
            vertex = m_nextCandidate[vertex];
        }
        return vertex;
    }

    std::vector<bool> m_isCutOff;
    /// Points on towards the next vertex that may still stand; one that stands points to itself, and the
    /// size of the ring stands for its end.
    std::vector<int> m_nextCandidate;
};

/// The vertices of a closed outline without the closing repeat, on their way to their new places.
class Ring
{
public:
    explicit Ring(const Vertices& closedOutline)
        : m_vertices(closedOutline.begin(), closedOutline.end() - 1),
          m_cutOff(static_cast<int>(m_vertices.size())), m_closingBulge(closedOutline.back().bulge)
    {}

    void shiftEdgesLeft(double distance)
    {
        const Vertices before = m_vertices;
        for (int index = 0; index < size(); ++index) {
            const ZELTCyclicIndex corner(index, size());
            const KvGeVector2d edgeIn = before[index].point - before[corner - 1].point;
            const KvGeVector2d edgeOut = before[corner + 1].point - before[index].point;
            m_vertices[index].point += Mitre(edgeIn, edgeOut) * distance;
        }
    }

    /// Tests each edge against all but its neighbours, in the order in which they follow it. A later test
    /// sees what the earlier ones moved. Only edges whose boxes meet can cross, so only those are tried.
    /// `runsCounterClockwise` tells which way the outline runs round, and so which loops run against it.
    void cutOffLoops(bool runsCounterClockwise)
    {
        m_orientation = runsCounterClockwise ? 1.0 : -1.0;
        std::vector<SegmentBox> boxes;
        boxes.reserve(size());
        for (int index = 0; index < size(); ++index)
            boxes.push_back(ZeltShape::BoxOf(chordOf(ZELTCyclicIndex(index, size()))));
        m_margin = MarginFor(KvGeContext::gTol.equalPoint(), boxes);
        for (SegmentBox& box : boxes)
            box = box.grownBy(m_margin);
        SegmentGrid grid(boxes);

        for (int index = 0; index < size(); ++index) {
            const ZELTCyclicIndex edge(index, size());
            const KvGeLineSeg2d chord = chordOf(edge);
            for (const int candidate : followingEdgesMeeting(grid, edge, boxes[index])) {
                const ZELTCyclicIndex other(candidate, size());
                KvGePoint2d crossing;
                if (!chord.intersectWith(chordOf(other), crossing))
                    continue;
                const bool isAhead = edge.distanceTo(other.value()) > 0;
                ZELTCyclicIndex earlier = isAhead ? edge : other;
                ZELTCyclicIndex later = isAhead ? other : edge;
                orderToCutOffTheLoopThatRunsAgainst(earlier, later, crossing);
                cutOffBetween(earlier, later, crossing);
                remeasure(grid, boxes, later - 1);
                remeasure(grid, boxes, later.value());
            }
        }
    }

    Vertices closedOutline() const
    {
        Vertices outline;
        for (int index = 0; index < size(); ++index) {
            if (!m_cutOff.isCutOff(index))
                outline.push_back(m_vertices[index]);
        }
        if (!outline.empty())
            outline.push_back({outline.front().point, m_closingBulge});
        return outline;
    }

private:
    int size() const { return static_cast<int>(m_vertices.size()); }

    KvGeLineSeg2d chordOf(const ZELTCyclicIndex& edge) const
    {
        return {m_vertices[edge.value()].point, m_vertices[edge + 1].point};
    }

    /// The edges but `edge` and its neighbours whose boxes meet `box`, in the order in which they follow it.
    std::vector<int> followingEdgesMeeting(const SegmentGrid& grid, const ZELTCyclicIndex& edge,
                                           const SegmentBox& box) const
    {
        const auto stepsAhead = [&](int other) { return (other - edge.value() + size()) % size(); };
        std::vector<int> edges = grid.meeting(box);
        std::erase_if(edges,
                      [&](int other) { return stepsAhead(other) < 2 || stepsAhead(other) > size() - 2; });
        std::ranges::sort(edges, {}, stepsAhead);
        return edges;
    }

    void remeasure(SegmentGrid& grid, std::vector<SegmentBox>& boxes, int edge) const
    {
        boxes[edge] = ZeltShape::BoxOf(chordOf(ZELTCyclicIndex(edge, size()))).grownBy(m_margin);
        grid.move(edge, boxes[edge]);
    }

    /// The loop between two crossing edges that is cut off is the one the shorter way round, from the
    /// `earlier` to the `later`, unless that loop runs round the way the outline does while the loop the
    /// other way round runs against it: then that one goes, as where a corner cut in more pieces than
    /// the rest of the outline has edges vanishes.
    void orderToCutOffTheLoopThatRunsAgainst(ZELTCyclicIndex& earlier, ZELTCyclicIndex& later,
                                             const KvGePoint2d& crossing)
    {
        const double tolerance = KvGeContext::gTol.equalPoint();
        const double shorterWay = m_orientation * doubledAreaOfLoop(earlier, later, crossing);
        if (shorterWay <= tolerance)
            return;
        const double otherWay = m_orientation * doubledAreaOfLoop(later, earlier, crossing);
        if (otherWay <= tolerance && -otherWay < shorterWay)
            std::swap(earlier, later);
    }

    /// Twice the signed area of the loop that runs from `crossing` over the vertices still standing
    /// after the edge `earlier`, to the start of the edge `later` and back.
    double doubledAreaOfLoop(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                             const KvGePoint2d& crossing)
    {
        double area = 0.0;
        KvGeVector2d fromCrossing;
        const auto passOver = [&](const KvGePoint2d& point) {
            const KvGeVector2d next = point - crossing;
            area += fromCrossing.crossProduct(next);
            fromCrossing = next;
        };
        m_cutOff.forEachStanding(earlier + 1, later.value(),
                                 [&](int vertex) { passOver(m_vertices[vertex].point); });
        passOver(m_vertices[later.value()].point);
        return area;
    }

    /// Makes the edge `earlier` end, and the edge `later` start, in `crossing`.
    void cutOffBetween(const ZELTCyclicIndex& earlier, const ZELTCyclicIndex& later,
                       const KvGePoint2d& crossing)
    {
        m_cutOff.cutOff(earlier + 1, later.value());
        m_vertices[later.value()].point = crossing;
    }

    Vertices m_vertices;
    CutOffMarks m_cutOff;
    double m_closingBulge;
    /// How far the boxes of the edges are grown, so that those that may cross meet.
    double m_margin = 0.0;
    /// 1 where the outline runs counter-clockwise, -1 where it runs clockwise.
    double m_orientation = 1.0;
};

/// Moves the outline outwards by `growth`. One whose vertices enclose no area, such as a circle, has no
/// edges to shift and is scaled.
void Grow(Vertices& outline, const Box& box, double growth)
{
    const double area = DoubledArea(outline);
    if (area == 0.0) {
        ScaleAboutCentre(outline, box, growth);
        return;
    }

    Ring ring(outline);
    ring.shiftEdgesLeft(area > 0.0 ? -growth : growth);
    ring.cutOffLoops(area > 0.0);
    outline = ring.closedOutline();
}

} // namespace

void ZELTBaseContour::enlargeBy(double distance)
{
    if (!m_polyline || distance == 0.0)
        return;

    const double growth = m_isHole ? -distance : distance;
    const Box box = BoxOf(*m_polyline);
    if (growth < 0.0 && 2.0 * std::abs(growth) >= box.shorterSide) {
        m_polyline.reset();
        forgetBoundaries();
        return;
    }

    Vertices outline = DistinctVerticesOf(*m_polyline);
    KvDbPolyline candidate;
    SetVertices(candidate, outline);
    if (outline.size() < kFewestVertices || isPolyValid(&candidate) != kPolyValid)
        return;

    Grow(outline, box, growth);
    SetVertices(ownPolyline(), outline);
}
