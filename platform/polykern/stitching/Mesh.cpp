#include "detail/Mesh.h"

#include "detail/EdgeLoop.h"
#include "detail/IndexMap.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// Appends the loop of a face without bridges as a loop of the last face, each half-edge from the point
/// `pointOf(its vertex)`, and shows each to `visit`. Appends nothing and returns false if the loop meets a
/// bridge.
template <class PointOf, class Visitor = void (*)(const Edge*)>
bool addLoopWithoutBridges(
    Mesh& mesh, const Face& face, const PointOf& pointOf, const Visitor& visit = [](const Edge*) {})
{
    const int first = mesh.edgeCount();
    const int faceIndex = static_cast<int>(mesh.faces.size()) - 1;
    for (const Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge()) {
            mesh.edges.resize(first);
            return false;
        }
        const int index = mesh.edgeCount();
        mesh.edges.push_back({pointOf(edge->vertex()), index + 1, index - 1, faceIndex, &edge->marks()});
        visit(edge);
    }
    mesh.closeLoop(first);
    return true;
}

/// Appends each contour of a face with bridges as a loop of the last face, in the order of
/// `Face::contours`, which drops the contours without half-edges, without making the contours: one walk
/// counts their half-edges, and a second writes each half-edge in its place.
template <class PointOf>
void addContours(Mesh& mesh, const Face& face, const PointOf& pointOf)
{
    // For each contour first the number of its half-edges, then the place of its next half-edge.
    std::vector<int> places;
    forEachContourEdge(face, [&](const Edge*, int contour) {
        if (contour >= std::ssize(places))
            places.resize(contour + 1);
        ++places[contour];
    });
    const int first = mesh.edgeCount();
    int start = first;
    for (int& place : places) {
        const int count = place;
        place = start;
        start += count;
    }
    mesh.edges.resize(start);

    const int faceIndex = static_cast<int>(mesh.faces.size()) - 1;
    forEachContourEdge(face, [&](const Edge* edge, int contour) {
        const int index = places[contour]++;
        mesh.edges[index] = {pointOf(edge->vertex()), index + 1, index - 1, faceIndex, &edge->marks()};
    });
    // Each place is now the end of its contour, and the start of the next.
    start = first;
    for (const int end : places) {
        if (end > start) {
            mesh.edges[end - 1].next = start;
            mesh.edges[start].prev = end - 1;
        }
        start = end;
    }
}

template <class PointOf>
void addFaceFrom(Mesh& mesh, const Face& face, const PointOf& pointOf)
{
    mesh.faces.push_back({face.plane(), face.color(), face.surface()});
    if (!addLoopWithoutBridges(mesh, face, pointOf))
        addContours(mesh, face, pointOf);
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
    addFaceFrom(*this, face,
                [firstPoint](const Vertex* vertex) { return firstPoint + Topology::indexOf(vertex); });
}

Vector3d Mesh::addFace(const Face& face, const PointsOfVertices& pointOf)
{
    const auto pointOfVertex = [&pointOf](const Vertex* vertex) {
        return pointOf.find(Topology::indexOf(vertex));
    };
    faces.push_back({face.plane(), face.color(), face.surface()});
    // The terms of `areaVector`, in its order.
    const Point3d& origin = face.edgeLoop()->point();
    Vector3d doubled;
    const auto addArea = [&](const Edge* edge) { doubled += (edge->point() - origin).cross(edge->vector()); };
    if (addLoopWithoutBridges(*this, face, pointOfVertex, addArea))
        return doubled / 2.0;
    addContours(*this, face, pointOfVertex);
    return Polykern::areaVector(face.edgeLoop());
}

namespace {

/// Forgets the points that the first `count` half-edges of the loop from `start` were given from
/// `firstPoint` on.
void forgetPointsFrom(const Edge* start, int count, int firstPoint, Mesh::PointsOfVertices& pointOf)
{
    const Edge* edge = start;
    for (int step = 0; step < count; ++step, edge = edge->next()) {
        int& point = pointOf[Topology::indexOf(edge->vertex())];
        if (point >= firstPoint)
            point = Mesh::kNoPoint;
    }
}

/// Where a walk that copies a loop into room made for it stands: the next half-edge and point to write.
struct NumberedCopy
{
    Mesh::HalfEdge* edgeOut;
    Point3d* pointOut;
    int nextPoint; ///< The number of the point at `pointOut`.
    int added = 0;
};

/// Copies the loop from `start` into `copy`'s room, as `Mesh::addNumberedLoop` does, up to `loopEdges`
/// half-edges or a bridge, the place of each vertex's point kept at `pointSlot(vertex)`. Gives the
/// half-edge where it stopped: `start` where the loop closed.
/// The walk can come back to `start` only at a vertex that has a point by then, that of `start`'s, so only
/// there is it asked whether the loop has closed.
template <class PointSlot>
const Edge* copyNumberedLoop(const Edge* start, int loopEdges, int firstEdge, const PointSlot& pointSlot,
                             NumberedCopy& copy, std::vector<int>& metAgain)
{
    const Edge* edge = start;
    Mesh::HalfEdge* out = copy.edgeOut;
    Mesh::HalfEdge* const end = out + loopEdges;
    // The index of the half-edge at `out`, which links to those next to it in the room.
    int index = firstEdge;
    while (!edge->isBridge() && out != end) {
        int& point = pointSlot(edge->vertex());
        if (point == Mesh::kNoPoint) {
            point = copy.nextPoint++;
            *copy.pointOut++ = edge->point();
        } else {
            if (edge == start && out != copy.edgeOut)
                break;
            metAgain.push_back(point);
        }
        out->marks = &edge->marks();
        out->from = point;
        out->prev = index - 1;
        ++index;
        out->next = index;
        ++out;
        edge = edge->next();
    }
    copy.added = static_cast<int>(out - copy.edgeOut);
    copy.edgeOut = out;
    return edge;
}

} // namespace

bool Mesh::addNumberedLoop(const Face& face, int loopEdges, PointsOfVertices& pointOf,
                           std::vector<int>& metAgain)
{
    const int first = edgeCount();
    const int firstPoint = static_cast<int>(points.size());
    const std::size_t firstMetAgain = metAgain.size();
    const int faceIndex = static_cast<int>(faces.size());
    // Room for the whole loop, written in place: half-edges that already name the face, and a point for each
    // half-edge at most.
    edges.resize(first + loopEdges, {kNoPoint, 0, 0, faceIndex, nullptr});
    points.resize(firstPoint + loopEdges);
    NumberedCopy copy{edges.data() + first, points.data() + firstPoint, firstPoint};
    const Edge* const start = face.edgeLoop();
    const Edge* stop = nullptr;
    if (int* const table = pointOf.table()) {
        const auto pointSlot = [table](const Vertex* vertex) -> int& {
            return table[Topology::indexOf(vertex)];
        };
        stop = copyNumberedLoop(start, loopEdges, first, pointSlot, copy, metAgain);
    } else {
        const auto pointSlot = [&pointOf](const Vertex* vertex) -> int& {
            return pointOf[Topology::indexOf(vertex)];
        };
        stop = copyNumberedLoop(start, loopEdges, first, pointSlot, copy, metAgain);
    }
    if (stop != start || copy.added != loopEdges) {
        forgetPointsFrom(start, copy.added, firstPoint, pointOf);
        metAgain.resize(firstMetAgain);
        edges.resize(first);
        points.resize(firstPoint);
        return false;
    }
    points.resize(copy.nextPoint);
    faces.push_back({face.plane(), face.color(), face.surface()});
    closeLoop(first);
    return true;
}

void Mesh::addFacesOf(const Mesh& source, int firstFace, int endFace, int firstEdge, int endEdge)
{
    const int edgeShift = edgeCount() - firstEdge;
    const int faceShift = static_cast<int>(faces.size()) - firstFace;
    faces.insert(faces.end(), source.faces.begin() + firstFace, source.faces.begin() + endFace);
    edges.insert(edges.end(), source.edges.begin() + firstEdge, source.edges.begin() + endEdge);
    for (auto copied = edges.end() - (endEdge - firstEdge); copied != edges.end(); ++copied) {
        copied->next += edgeShift;
        copied->prev += edgeShift;
        copied->face += faceShift;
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
    removed.markRemoved();
}

void takePointsInUse(Mesh& mesh, std::span<const Point3d> source)
{
    // By point of `source`: its place among those in use, once they are in order. Each half-edge starts
    // from one at most, and few of a big body's points may be in use.
    IndexMap<int, Mesh::kNoPoint> placeOf(mesh.edges.size(), source.size());
    std::vector<int> inUse;
    for (const Mesh::HalfEdge& edge : mesh.edges) {
        int& place = placeOf[edge.from];
        if (place == Mesh::kNoPoint) {
            place = 0;
            inUse.push_back(edge.from);
        }
    }
    std::sort(inUse.begin(), inUse.end());
    mesh.points.resize(inUse.size());
    for (std::size_t place = 0; place < inUse.size(); ++place) {
        placeOf[inUse[place]] = static_cast<int>(place);
        mesh.points[place] = source[inUse[place]];
    }
    for (Mesh::HalfEdge& edge : mesh.edges)
        edge.from = placeOf.find(edge.from);
}

} // namespace Polykern
