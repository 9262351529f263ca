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

/// Whether the loop of `first` lies back to back with one other, all the way round. Marks each half-edge of
/// the loop as walked.
bool walkIsDoubleSheet(const Mesh& mesh, const std::vector<int>& partners, int first,
                       std::vector<char>& isWalked)
{
    bool isBackToBack = true;
    int edge = first;
    do {
        isWalked[edge] = 1;
        const int next = mesh.edges[edge].next;
        isBackToBack = isBackToBack && mesh.edges[partners[next]].next == partners[edge];
        edge = next;
    } while (edge != first);
    return isBackToBack;
}

/// How the faces of a paired mesh hang together.
struct Shells
{
    std::vector<int> shellOf; ///< For each face the first face of its shell.
    std::vector<int>
        doubleSheets;           ///< The faces with a loop that lies back to back with one other, once a loop.
    std::vector<char> isFramed; ///< At the first face of each shell: whether it has a frame, and is no film.
};

/// A loop back to back with a frame is a face that meets the body only along its border, not a sheet.
bool isOnFrame(const Mesh& mesh, const std::vector<int>& partners, int edge)
{
    return mesh.isOnFrame(edge) || mesh.isOnFrame(partners[edge]);
}

Shells findShells(const Mesh& mesh, const std::vector<int>& partners)
{
    DisjointSets sets(mesh.faces.size());
    Shells shells;
    std::vector<char> isWalked(mesh.edges.size());
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge))
            continue;
        if (edge < partners[edge])
            sets.join(mesh.edges[edge].face, mesh.edges[partners[edge]].face);
        if (!isWalked[edge] && walkIsDoubleSheet(mesh, partners, edge, isWalked) &&
            !isOnFrame(mesh, partners, edge))
            shells.doubleSheets.push_back(mesh.edges[edge].face);
    }
    shells.shellOf.resize(mesh.faces.size());
    shells.isFramed.resize(mesh.faces.size());
    for (std::size_t face = 0; face < shells.shellOf.size(); ++face) {
        shells.shellOf[face] = sets.find(static_cast<int>(face));
        if (mesh.faces[face].isFrame)
            shells.isFramed[shells.shellOf[face]] = true;
    }
    return shells;
}

/// The size of each shell, at the index of its first face. The half-edges of a face mostly follow each
/// other, so what belongs to the face is looked up only where they pass to another.
std::vector<ShellSize> measure(const Mesh& mesh, const std::vector<int>& shellOf)
{
    std::vector<ShellSize> sizes(mesh.faces.size());
    std::vector<const Point3d*> hubs(mesh.faces.size());
    int face = -1;
    const Point3d* hub = nullptr;
    const Vector3d* normal = nullptr;
    ShellSize* size = nullptr;
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (!mesh.isLive(edge))
            continue;
        const Point3d& start = mesh.points[mesh.edges[edge].from];
        if (mesh.edges[edge].face != face) {
            face = mesh.edges[edge].face;
            if (!hubs[face])
                hubs[face] = &start;
            hub = hubs[face];
            normal = &mesh.faces[face].plane.normal;
            size = &sizes[shellOf[face]];
            if (!size->apex)
                size->apex = &start;
        }
        const Vector3d fan = (start - *hub).cross(mesh.points[mesh.endOf(edge)] - start) / 2.0;
        size->area += fan % *normal;
        size->volume += fan % (start - *size->apex) / 3.0;
    }
    return sizes;
}

/// Whether each shell is on average no thicker than `tolerance`, and not turned inside out by more than
/// closing a `gap` may do, at the index of its first face. A shell with a frame is part of a body, and no
/// film.
std::vector<char> findFilms(const std::vector<ShellSize>& sizes, const Shells& shells, double tolerance,
                            double gap)
{
    std::vector<char> isFilm(sizes.size());
    for (std::size_t shell = 0; shell < sizes.size(); ++shell) {
        const double area = std::abs(sizes[shell].area);
        const double doubledVolume = 2.0 * sizes[shell].volume;
        isFilm[shell] =
            !shells.isFramed[shell] && doubledVolume <= tolerance * area && doubledVolume >= -gap * area;
    }
    return isFilm;
}

} // namespace

void dropFilms(Mesh& mesh, const std::vector<int>& partners, double tolerance, double gap)
{
    const Shells shells = findShells(mesh, partners);
    const std::vector<char> isFilm = findFilms(measure(mesh, shells.shellOf), shells, tolerance, gap);
    const auto isOnFilm = [&](int face) { return isFilm[shells.shellOf[face]]; };
    for (const int face : shells.doubleSheets) {
        if (!isOnFilm(face))
            throw eInconsistentGeometry;
    }
    // Most meshes have no films, and their half-edges need no second walk.
    bool hasFilms = false;
    for (int face = 0; face < std::ssize(mesh.faces) && !hasFilms; ++face)
        hasFilms = isOnFilm(face);
    if (!hasFilms)
        return;
    for (Mesh::HalfEdge& edge : mesh.edges) {
        if (!edge.isRemoved() && isOnFilm(edge.face))
            edge.markRemoved();
    }
}

} // namespace Polykern
