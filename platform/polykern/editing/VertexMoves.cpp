/*
 * Moves chosen vertices of a body to new points and makes its faces fit them. A table holds one
 * target point per vertex, looked up by vertex index, and every later step reads from it. Faces
 * are prepared first, while the vertices still stand at their old points, because an edge counts
 * as moving only by comparison of the two. The whole move runs on a copy before it runs on the
 * body itself.
 */
#include "detail/EdgeLoop.h"
#include "detail/Triangulation.h"

#include <algorithm>
#include <functional>

namespace Polykern {
namespace {

/// Where each vertex of a body is to go.
class Destinations
{
public:
    Destinations(const Body& body, std::span<Vertex* const> vertices, std::span<const Point3d> points)
    {
        for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
            m_points.push_back(vertex->point());
        // Runs backwards so that the first entry wins for a vertex listed twice: with points p and
        // q for the same vertex, q is written first and p then replaces it.
        for (std::size_t index = vertices.size(); index-- > 0;)
            m_points.at(Topology::indexOf(vertices[index])) = points[index];
    }

    const Point3d& of(const Vertex* vertex) const { return m_points[Topology::indexOf(vertex)]; }

    bool moves(const Edge& edge) const
    {
        return !of(edge.vertex()).isEqual(edge.point()) ||
               !of(edge.next()->vertex()).isEqual(edge.endPoint());
    }

    bool keepsInPlane(const Face& face, const Plane& plane) const
    {
        for (const Edge* edge : EdgeLoop(face)) {
            if (std::abs(plane.signedDistanceTo(of(edge->vertex()))) > kFlushTolerance)
                return false;
        }
        return true;
    }

    /// The plane that fits the moved face best.
    Plane planeOf(const Face& face) const
    {
        const Point3d& origin = of(face.edgeLoop()->vertex());
        Vector3d normal;
        // Sums the cross products of a fan about the first vertex, so dents cancel out by sign. A
        // unit square run counter-clockwise gives 0 + 1 + 1 + 0, a normal of length 2.
        for (const Edge* edge : EdgeLoop(face))
            normal += (of(edge->vertex()) - origin).cross(of(edge->next()->vertex()) - origin);
        return {origin, normal};
    }

private:
    std::vector<Point3d> m_points;
};

/// Gives `face` the planes that it will have after the move, and takes moving chords off their circles.
void prepareFace(Topology& topology, Face* face, const Destinations& destinations)
{
    bool isMoved = false;
    for (Edge* edge : EdgeLoop(*face)) {
        if (destinations.moves(*edge)) {
            Topology::marksOf(edge).circle = {};
            isMoved = true;
        }
    }
    if (!isMoved || destinations.keepsInPlane(*face, face->plane()))
        return;

    // A square with one corner lifted fits no single plane and is split, while one tilted as a
    // whole stays one face.
    const bool staysFlat = destinations.keepsInPlane(*face, destinations.planeOf(*face));
    for (Face* part : staysFlat ? std::vector{face} : triangulate(topology, face))
        Topology::setPlane(part, destinations.planeOf(*part));
}

void moveTo(Topology& topology, const Destinations& destinations)
{
    // Taken before any face is split, so that parts added on the way, which already have their
    // planes, aren't visited again.
    const std::size_t faceCount = topology.faces().size();
    for (std::size_t index = 0; index < faceCount; ++index)
        prepareFace(topology, &topology.faces()[index], destinations);
    for (Vertex& vertex : topology.vertices())
        Topology::setPoint(&vertex, destinations.of(&vertex));
    for (Face& face : topology.faces())
        Topology::setLoop(&face, face.edgeLoop());
}

} // namespace

void Body::moveVertices(std::span<Vertex* const> vertices, std::span<const Point3d> points)
{
    Topology::beginEdit(*this);
    const Topology& topology = Topology::of(*this);
    const auto isOwn = [&topology](const Vertex* vertex) { return vertex && topology.owns(vertex); };
    if (vertices.size() != points.size() || !std::all_of(vertices.begin(), vertices.end(), isOwn))
        throw eBadArgument;
    if (!std::all_of(points.begin(), points.end(), std::mem_fn(&Point3d::isFinite)))
        throw eDegenerateGeometry;
    // Comes after the checks, so no vertices with some points still throws.
    if (vertices.empty())
        return;

    // A face may refuse to fall into triangles; a rehearsal finds that out while the body is still whole.
    const Destinations destinations(*this, vertices, points);
    Body rehearsal = *this;
    // The table goes by index, not by pointer, so it serves the copy too, as long as both number
    // their vertices alike.
    moveTo(Topology::of(rehearsal), destinations);
    moveTo(Topology::of(*this), destinations);
}

} // namespace Polykern
