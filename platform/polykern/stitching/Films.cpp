#include "detail/DisjointSets.h"
#include "detail/Stitching.h"

namespace Polykern {
namespace {

struct ShellSize
{
    const Point3d* apex = nullptr;
    double volume = 0.0;
    double area = 0.0;
};

DisjointSets shellsOfFaces(const Mesh& mesh, const std::vector<int>& partners)
{
    DisjointSets shells(mesh.faces.size());
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (mesh.isLive(edge) && edge < partners[edge])
            shells.join(mesh.edges[edge].face, mesh.edges[partners[edge]].face);
    }
    return shells;
}

/// The size of each shell, at the index of its first face.
std::vector<ShellSize> measure(const Mesh& mesh, DisjointSets& shells)
{
    std::vector<ShellSize> sizes(mesh.faces.size());
    std::vector<const Point3d*> hubs(mesh.faces.size());
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge))
            continue;
        const int face = mesh.edges[edge].face;
        const Point3d& start = mesh.points[mesh.edges[edge].from];
        ShellSize& size = sizes[shells.find(face)];
        if (!hubs[face])
            hubs[face] = &start;
        if (!size.apex)
            size.apex = &start;
        const Vector3d fan = (start - *hubs[face]).cross(mesh.points[mesh.endOf(edge)] - start) / 2.0;
        size.area += fan % mesh.faces[face].plane.normal;
        size.volume += fan % (start - *size.apex) / 3.0;
    }
    return sizes;
}

/// Whether the loop of `first` lies back to back with one other, all the way round.
bool isDoubleSheet(const Mesh& mesh, const std::vector<int>& partners, int first)
{
    int edge = first;
    do {
        const int next = mesh.edges[edge].next;
        if (mesh.edges[partners[next]].next != partners[edge])
            return false;
        edge = next;
    } while (edge != first);
    return true;
}

} // namespace

void dropFilms(Mesh& mesh, const std::vector<int>& partners, double tolerance, double gap)
{
    DisjointSets shells = shellsOfFaces(mesh, partners);
    const std::vector<ShellSize> sizes = measure(mesh, shells);
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge))
            continue;
        const ShellSize& size = sizes[shells.find(mesh.edges[edge].face)];
        const double area = std::abs(size.area);
        if (2.0 * size.volume <= tolerance * area && 2.0 * size.volume >= -gap * area)
            mesh.edges[edge].face = Mesh::kRemoved;
        else if (isDoubleSheet(mesh, partners, edge))
            throw eInconsistentGeometry;
    }
}

} // namespace Polykern
