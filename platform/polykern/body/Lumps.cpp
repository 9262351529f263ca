/*
 * Tells whether a point lies in a body, and splits a body into its connected solids. `lumps`
 * gathers faces into shells by stepping across partners, tells cavities from outer shells by the
 * sign of their volume, gives each cavity to the smallest outer shell around it, and builds a new
 * body from each group. Both containment tests add up the solid angles that faces fill as seen
 * from the point.
 */
#include "detail/EdgeLoop.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <numbers>
#include <utility>

namespace Polykern {
namespace {

/// A connected part of the boundary. That of a cavity has a negative volume.
struct Shell
{
    std::vector<const Face*> faces;
    double volume = 0.0;
};

/// Positive if `eye` is behind the face.
double solidAngle(const Face& face, const Point3d& eye)
{
    // From within its plane a face is seen edge on and fills no angle. Leaving here also keeps
    // `eye` off the vertices, where the directions below would have no length.
    if (std::abs(face.plane().signedDistanceTo(eye)) <= gEpsAbs)
        return 0.0;
    const Vector3d hub = (face.edgeLoop()->point() - eye).normalize();
    double angle = 0.0;
    for (const Edge* edge : EdgeLoop(face)) {
        const Vector3d start = (edge->point() - eye).normalize();
        const Vector3d end = (edge->endPoint() - eye).normalize();
        // The signed solid angle of one triangle of a fan from `hub`; the signs let triangles
        // outside a concave face cancel. Three directions square to each other give 2 * atan2(1,
        // 1) = pi/2, an eighth of the sphere.
        angle += 2.0 * std::atan2(hub % start.cross(end), 1.0 + hub % start + start % end + end % hub);
    }
    return angle;
}

bool surrounds(const std::vector<const Face*>& faces, const Point3d& point)
{
    constexpr double kHalfSphere = 2.0 * std::numbers::pi;
    double angle = 0.0;
    for (const Face* face : faces)
        angle += solidAngle(*face, point);
    // A closed shell fills 4 pi seen from inside and 0 from outside, so the limit halfway leaves
    // wide room for rounding. In a cavity the outer shell and the cavity's own faces cancel to 0.
    return angle > kHalfSphere;
}

Shell shellFrom(const Face* first, std::vector<char>& isTaken)
{
    Shell shell{{first}};
    isTaken[Topology::indexOf(first)] = true;
    // The list is also the queue: neighbours are appended while it is walked, so it must be
    // indexed, not iterated. A face is marked as it is appended, and so enters once.
    for (std::size_t index = 0; index < shell.faces.size(); ++index) {
        const Face& face = *shell.faces[index];
        // Every face must use the same apex, or the signed volumes would not add up to that of the
        // shell.
        shell.volume += pyramidVolume(face, first->edgeLoop()->point());
        for (const Edge* edge : EdgeLoop(face)) {
            if (!edge->partner())
                throw eInvalidBody;
            const Face* neighbour = edge->partner()->face();
            if (!std::exchange(isTaken[Topology::indexOf(neighbour)], true))
                shell.faces.push_back(neighbour);
        }
    }
    return shell;
}

/// A point of the shell that is clear of its edges, in which it may touch another shell.
Point3d pointOn(const Shell& shell)
{
    const Edge& edge = *shell.faces.front()->edgeLoop();
    // The material of the face lies to the left of its edge: with the normal along z and the edge
    // along x, this points along y.
    const Vector3d inwards = edge.plane().normal.cross(edge.vector()).normalize();
    return edge.point() + edge.vector() / 2.0 + inwards * (10.0 * kFlushTolerance);
}

Shell* smallestAround(std::vector<Shell>& outerShells, const Shell& cavity)
{
    Shell* smallest = nullptr;
    for (Shell& shell : outerShells) {
        // The cheap tests of volume come before the costly one of angles. Around a cavity of -8,
        // shells of 1000 and 100 both qualify and the one of 100 wins, as when a solid floats in
        // the hollow of another.
        if (shell.volume > -cavity.volume && (!smallest || shell.volume < smallest->volume) &&
            surrounds(shell.faces, pointOn(cavity)))
            smallest = &shell;
    }
    return smallest;
}

/// Nearly flush faces can leave a speck that is too thin to have a reliable inside.
bool isSpeck(const Shell& shell, double tolerance)
{
    double area = 0.0;
    for (const Face* face : shell.faces)
        area += std::abs(face->area());
    // Volume over area measures thickness: a sheet of 1 by 1 and thickness t has an area of about
    // 2, so it is a speck up to twice the tolerance.
    return std::abs(shell.volume) <= tolerance * area;
}

/// Gives the mesh of `faces`, whose half-edges start at the indices of their vertices, the points of those
/// vertices alone, numbered in the same order, so that a part of a body costs what its own faces do.
void takePointsOf(const std::vector<const Face*>& faces, Mesh& mesh)
{
    std::vector<std::pair<int, const Vertex*>> vertices;
    for (const Face* face : faces) {
        for (const Edge* edge : EdgeLoop(*face))
            vertices.emplace_back(Topology::indexOf(edge->vertex()), edge->vertex());
    }
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());

    std::vector<int> indices;
    indices.reserve(vertices.size());
    mesh.points.reserve(vertices.size());
    for (const auto& [index, vertex] : vertices) {
        indices.push_back(index);
        mesh.points.push_back(vertex->point());
    }
    // An edge's new start is the rank of its old one: with vertices 3, 7 and 9 in use, 7 becomes
    // 1. The search relies on `indices` being sorted.
    for (Mesh::HalfEdge& edge : mesh.edges)
        edge.from =
            static_cast<int>(std::lower_bound(indices.begin(), indices.end(), edge.from) - indices.begin());
}

Body bodyOf(const Body& whole, const std::vector<const Face*>& faces)
{
    Mesh mesh;
    for (const Face* face : faces)
        mesh.addFace(*face, 0);
    takePointsOf(faces, mesh);
    Body part = assemble(mesh, pairEdges(mesh));
    // The part keeps the whole's points, so its faces may stray from their planes as far as the
    // whole's did.
    Topology::of(part).widenTolerance(Topology::of(whole).tolerance());
    return part;
}

} // namespace

bool Body::contains(const Point3d& point) const
{
    std::vector<const Face*> faces;
    for (const Face* face = faceList(); face; face = face->next())
        faces.push_back(face);
    return surrounds(faces, point);
}

std::vector<Body> Body::lumps() const
{
    std::vector<Shell> outerShells;
    std::vector<Shell> cavities;
    std::vector<char> isTaken(faceCount());
    for (const Face* face = faceList(); face; face = face->next()) {
        if (isTaken[Topology::indexOf(face)])
            continue;
        Shell shell = shellFrom(face, isTaken);
        (shell.volume < 0.0 ? cavities : outerShells).push_back(std::move(shell));
    }
    // With one outer shell the body is copied as it stands, and its cavities are not matched to
    // it.
    if (outerShells.size() == 1)
        return {*this};

    for (const Shell& cavity : cavities) {
        if (Shell* owner = smallestAround(outerShells, cavity))
            owner->faces.insert(owner->faces.end(), cavity.faces.begin(), cavity.faces.end());
        else if (!isSpeck(cavity, m_topology->tolerance()))
            throw eInvalidBody;
    }
    std::vector<Body> parts;
    parts.reserve(outerShells.size());
    for (const Shell& shell : outerShells)
        parts.push_back(bodyOf(*this, shell.faces));
    return parts;
}

} // namespace Polykern
