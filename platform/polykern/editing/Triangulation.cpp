#include "detail/Triangulation.h"

#include "detail/CellGrid.h"
#include "detail/EdgeLoop.h"
#include "detail/IndexMap.h"
#include "detail/PlaneFrame.h"

#include <array>
#include <numbers>
#include <optional>
#include <set>

namespace Polykern {
namespace {

/// How far `point` lies to the left of the line from `start` to `end`.
double offsetToLeft(const Point3d& start, const Point3d& end, const Point3d& point, const Vector3d& normal)
{
    return (end - start).normalize().cross(point - start) % normal;
}

/// Whether `point` lies in the triangle, within the tolerance of its sides, and is none of its corners.
bool liesInTriangle(const Point3d& first, const Point3d& tip, const Point3d& last, const Point3d& point,
                    const Vector3d& normal)
{
    if (point.isEqual(first) || point.isEqual(tip) || point.isEqual(last))
        return false;
    return offsetToLeft(first, tip, point, normal) >= -gEpsAbs &&
           offsetToLeft(tip, last, point, normal) >= -gEpsAbs &&
           offsetToLeft(last, first, point, normal) >= -gEpsAbs;
}

/// The corners of the loop that is being cut into ears, flattened onto the face's plane and filed in a
/// grid, so that those which may lie in a triangle are found without looking at the others.
class LoopCorners
{
public:
    explicit LoopCorners(const Face& face) : m_frame(face.plane(), face.edgeLoop()->point())
    {
        std::vector<FlatBox> boxes;
        for (const Edge* edge : EdgeLoop(face)) {
            setItem(edge, static_cast<int>(m_points.size()));
            m_points.push_back(edge->point());
            boxes.emplace_back().add(m_frame.flatten(edge->point()));
        }
        m_isCut.assign(m_points.size(), false);
        m_grid = CellGrid(std::move(boxes));
    }

    /// Whether a corner of the loop lies in the triangle of `edge` and the next half-edge, as
    /// `liesInTriangle` tells.
    bool holdsCornerIn(const Edge& edge) const
    {
        const Point3d& first = edge.point();
        const Point3d& tip = edge.endPoint();
        const Point3d& last = edge.next()->endPoint();
        const Vector3d& normal = edge.plane().normal;
        const auto isInside = [&](int item) {
            return !m_isCut[item] && liesInTriangle(first, tip, last, m_points[item], normal);
        };
        if (const std::optional<FlatBox> reach = reachOf(first, tip, last))
            return m_grid.anyIn(*reach, isInside);
        for (int item = 0; item < std::ssize(m_points); ++item) {
            if (isInside(item))
                return true;
        }
        return false;
    }

    /// The tip of the ear that starts with `ear` leaves the loop, and `rest`, which runs on from its start,
    /// takes its place.
    void cut(const Edge& ear, const Edge& rest)
    {
        m_isCut[itemOf(ear.next())] = true;
        setItem(&rest, itemOf(&ear));
    }

private:
    int itemOf(const Edge* edge) const { return m_itemOfEdge.find(Topology::indexOf(edge)); }
    void setItem(const Edge* edge, int item) { m_itemOfEdge[Topology::indexOf(edge)] = item; }

    /// The box, on the plane, round the points that `liesInTriangle` may take: those within the tolerance
    /// of each side, or farther off a side that runs out of the plane, with that reach doubled for
    /// rounding. None where the corners of that area run off, as they do at a needle.
    std::optional<FlatBox> reachOf(const Point3d& first, const Point3d& tip, const Point3d& last) const
    {
        const std::array<Point3d, 3> corners{first, tip, last};
        std::array<Point2d, 3> flat{};
        std::array<Point2d, 3> outwards{};
        std::array<double, 3> levels{};
        for (std::size_t side = 0; side < 3; ++side) {
            flat[side] = m_frame.flatten(corners[side]);
            const Vector3d step = corners[(side + 1) % 3] - corners[side];
            const Point2d flatStep =
                m_frame.flatten(corners[(side + 1) % 3]) - m_frame.flatten(corners[side]);
            const double flatLength = flatStep.length();
            outwards[side] = Point2d{flatStep.y, -flatStep.x} * (1.0 / flatLength);
            levels[side] = outwards[side] % flat[side] + kReachFactor * gEpsAbs * step.length() / flatLength;
        }
        FlatBox reach;
        for (std::size_t side = 0; side < 3; ++side) {
            const std::size_t next = (side + 1) % 3;
            const double determinant = outwards[side].cross(outwards[next]);
            if (!(std::abs(determinant) > kLeastDeterminant))
                return std::nullopt;
            reach.add(Point2d{levels[side] * outwards[next].y - levels[next] * outwards[side].y,
                              levels[next] * outwards[side].x - levels[side] * outwards[next].x} *
                      (1.0 / determinant));
        }
        return reach;
    }

    static constexpr double kReachFactor = 2.0;
    static constexpr double kLeastDeterminant = 1e-6;
    static constexpr int kNoItem = -1;

    PlaneFrame m_frame;
    std::vector<Point3d> m_points;
    std::vector<char> m_isCut;
    IndexMap<int, kNoItem> m_itemOfEdge;
    CellGrid m_grid;
};

/// The first half-edge whose triangle with the next can be cut off their loop: it turns left, and holds
/// no other corner.
Edge* findEar(Edge* loop, const LoopCorners& corners)
{
    for (Edge* edge : EdgeLoop(loop)) {
        const double turn =
            offsetToLeft(edge->next()->endPoint(), edge->point(), edge->endPoint(), edge->plane().normal);
        if (turn > gEpsAbs && !corners.holdsCornerIn(*edge))
            return edge;
    }
    throw eDegenerateGeometry;
}

/// The angle that faces `edge` in its triangle.
double oppositeAngle(const Edge& edge)
{
    const Point3d& apex = edge.prev()->point();
    return (edge.point() - apex).angle(edge.endPoint() - apex);
}

/// Makes `edge` the other diagonal of its two triangles.
void flip(Edge* edge)
{
    Edge* partner = edge->partner();
    Edge* const quad[] = {edge->next(), edge->prev(), partner->next(), partner->prev()};
    const auto closeTriangle = [](Edge* diagonal, Edge* second, Edge* third, const Edge* after) {
        Topology::setStart(diagonal, after->vertex());
        Topology::link(diagonal, second);
        Topology::link(second, third);
        Topology::link(third, diagonal);
    };
    closeTriangle(edge, quad[1], quad[2], quad[3]);
    closeTriangle(partner, quad[3], quad[0], quad[1]);
}

/// Flips diagonals until no triangle's circumcircle holds the far corner of its neighbour.
void flipToDelaunay(const std::vector<Edge*>& diagonals)
{
    for (bool hasFlipped = true; hasFlipped;) {
        hasFlipped = false;
        for (Edge* diagonal : diagonals) {
            if (oppositeAngle(*diagonal) + oppositeAngle(*diagonal->partner()) > std::numbers::pi + gEpsAbs) {
                flip(diagonal);
                hasFlipped = true;
            }
        }
    }
}

} // namespace

std::vector<Face*> triangulate(Topology& topology, Face* face)
{
    std::vector<Edge*> edges = face->edges();
    std::vector<Edge*> diagonals;
    for (Edge* edge : edges) {
        if (edge->isBridge() && edge->isEulerEdge())
            diagonals.push_back(edge);
        Topology::setBridge(edge, false);
    }
    LoopCorners corners(*face);
    for (Edge* rest = face->edgeLoop(); rest->next()->next() != rest->prev();) {
        Edge* ear = findEar(rest, corners);
        rest = topology.connect(ear, ear->next()->next(), false);
        corners.cut(*ear, *rest);
        diagonals.push_back(rest);
        edges.insert(edges.end(), {rest, rest->partner()});
    }
    flipToDelaunay(diagonals);

    std::vector<Face*> triangles;
    std::set<int> placed;
    for (Edge* edge : edges) {
        if (placed.contains(Topology::indexOf(edge)))
            continue;
        placed.insert(
            {Topology::indexOf(edge), Topology::indexOf(edge->next()), Topology::indexOf(edge->prev())});
        triangles.push_back(
            triangles.empty() ? face : topology.addFace(face->plane(), face->color(), face->surface()));
        Topology::setLoop(triangles.back(), edge);
    }
    return triangles;
}

} // namespace Polykern
