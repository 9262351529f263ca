#include "detail/Mesh.h"

#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

namespace Polykern {
namespace {

/// Appends a loop of the last face: the `count` half-edges of `contour`, in order.
template <class Edges>
void addContour(Mesh& mesh, const Edges& contour, int count, int firstPoint)
{
    const int first = mesh.edgeCount();
    const int face = static_cast<int>(mesh.faces.size()) - 1;
    mesh.edges.resize(mesh.edges.size() + count);
    Mesh::HalfEdge* added = mesh.edges.data() + first;
    int index = first;
    for (const Edge* edge : contour) {
        *added++ = {firstPoint + Topology::indexOf(edge->vertex()), index + 1, index - 1, face,
                    &edge->marks()};
        ++index;
    }
    mesh.closeLoop(first);
}

} // namespace

int Mesh::addPoint(const Point3d& point)
{
    points.push_back(point);
    return static_cast<int>(points.size()) - 1;
}

int Mesh::addPointsOf(const Body& body)
{
    const int first = static_cast<int>(points.size());
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        points.push_back(vertex->point());
    return first;
}

void Mesh::closeLoop(int first)
{
    edges.back().next = first;
    edges[first].prev = edgeCount() - 1;
}

void Mesh::addFace(const Face& face, int firstPoint)
{
    faces.push_back({face.plane(), face.color(), face.surface()});
    int count = 0;
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge()) {
            for (const std::vector<Edge*>& contour : face.contours())
                addContour(*this, contour, static_cast<int>(contour.size()), firstPoint);
            return;
        }
        ++count;
    }
    addContour(*this, EdgeLoop(face), count, firstPoint);
}

void Mesh::addFaceOf(const Mesh& source, int face, int firstEdge, int endEdge)
{
    faces.push_back(source.faces[face]);
    const int shift = edgeCount() - firstEdge;
    const int newFace = static_cast<int>(faces.size()) - 1;
    edges.resize(edges.size() + (endEdge - firstEdge));
    for (int edge = firstEdge; edge < endEdge; ++edge) {
        const HalfEdge& copied = source.edges[edge];
        edges[edge + shift] = {copied.from, copied.next + shift, copied.prev + shift, newFace, copied.marks};
    }
}

void Mesh::reverseLastFace(int firstEdge)
{
    faces.back().plane = -faces.back().plane;
    std::vector<int> ends;
    for (int edge = firstEdge; edge < edgeCount(); ++edge)
        ends.push_back(endOf(edge));
    for (int edge = firstEdge; edge < edgeCount(); ++edge) {
        edges[edge].from = ends[edge - firstEdge];
        std::swap(edges[edge].next, edges[edge].prev);
    }
}

Vector3d Mesh::areaVector(int edge) const
{
    const Point3d& origin = points[edges[edge].from];
    Vector3d doubled;
    for (int other = edges[edge].next; other != edge; other = edges[other].next)
        doubled += (points[edges[other].from] - origin).cross(points[endOf(other)] - origin);
    return doubled / 2.0;
}

int Mesh::split(int edge, int point)
{
    const int piece = edgeCount();
    edges.push_back({point, edges[edge].next, edge, edges[edge].face, edges[edge].marks});
    edges[edges[edge].next].prev = piece;
    edges[edge].next = piece;
    return piece;
}

void Mesh::remove(int edge)
{
    HalfEdge& removed = edges[edge];
    edges[removed.prev].next = removed.next;
    edges[removed.next].prev = removed.prev;
    removed.face = kRemoved;
}

} // namespace Polykern
