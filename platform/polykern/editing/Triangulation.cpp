#include "detail/Triangulation.h"

#include "detail/EdgeLoop.h"

#include <numbers>
#include <set>

namespace Polykern {
namespace {

/// How far `point` lies to the left of the line from `start` to `end`.
double offsetToLeft(const Point3d& start, const Point3d& end, const Point3d& point, const Vector3d& normal)
{
    return (end - start).normalize().cross(point - start) % normal;
}

/// Whether the triangle of `edge` and the next half-edge can be cut off their loop.
bool startsEar(Edge* edge)
{
    const Vector3d& normal = edge->plane().normal;
    const Point3d& first = edge->point();
    const Point3d& tip = edge->endPoint();
    const Point3d& last = edge->next()->endPoint();
    if (offsetToLeft(last, first, tip, normal) <= gEpsAbs)
        return false;

    for (const Edge* other : EdgeLoop(edge)) {
        const Point3d& point = other->point();
        if (point.isEqual(first) || point.isEqual(tip) || point.isEqual(last))
            continue;
        if (offsetToLeft(first, tip, point, normal) >= -gEpsAbs &&
            offsetToLeft(tip, last, point, normal) >= -gEpsAbs &&
            offsetToLeft(last, first, point, normal) >= -gEpsAbs)
            return false;
    }
    return true;
}

Edge* findEar(Edge* loop)
{
    for (Edge* edge : EdgeLoop(loop)) {
        if (startsEar(edge))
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
    for (Edge* rest = face->edgeLoop(); rest->next()->next() != rest->prev();) {
        Edge* ear = findEar(rest);
        rest = topology.connect(ear, ear->next()->next(), false);
        diagonals.push_back(rest);
        edges.insert(edges.end(), {rest, rest->partner()});
    }
    flipToDelaunay(diagonals);

    std::vector<Face*> triangles;
    std::set<const Edge*> placed;
    for (Edge* edge : edges) {
        if (placed.contains(edge))
            continue;
        placed.insert({edge, edge->next(), edge->prev()});
        triangles.push_back(
            triangles.empty() ? face : topology.addFace(face->plane(), face->color(), face->surface()));
        Topology::setLoop(triangles.back(), edge);
    }
    return triangles;
}

} // namespace Polykern
