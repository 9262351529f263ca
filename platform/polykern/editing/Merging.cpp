/*
 * Rebuilds a body with its coplanar neighbours merged. Patches of faces are grown across shared
 * edges from the largest face down, and the borders of each patch are traced into a mesh as the
 * loops of one face. The mesh is then paired, freed of straight vertices if asked, and assembled
 * into a new body that replaces the old one.
 */
#include "detail/EdgeLoop.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// Gathers neighbouring faces of one plane into patches, and writes each patch as one face.
class FaceMerger
{
public:
    FaceMerger(const Body& body, bool keepColorBorders)
        : m_keepColorBorders(keepColorBorders), m_seeds(body.faceCount()), m_patches(body.faceCount()),
          m_isTraced(Topology::of(body).storedEdgeCount())
    {
        for (const Face* face : largestFirst(body)) {
            if (!seedOf(face))
                growPatch(face);
        }
    }

    void addPatchesTo(Mesh& mesh)
    {
        for (const std::vector<const Face*>& patch : m_patches) {
            if (patch.empty())
                continue;
            const Face& seed = *patch.front();
            mesh.faces.push_back({seed.plane(), seed.color(), seed.surface()});
            for (const Face* face : patch) {
                for (const Edge* edge : EdgeLoop(*face))
                    addBorderFrom(edge, mesh);
            }
        }
    }

private:
    static std::vector<const Face*> largestFirst(const Body& body)
    {
        std::vector<const Face*> faces;
        std::vector<float> areas; // Rounded, so that equal faces keep their order.
        for (const Face* face = body.faceList(); face; face = face->next()) {
            faces.push_back(face);
            areas.push_back(static_cast<float>(face->area()));
        }
        std::stable_sort(faces.begin(), faces.end(), [&](const Face* one, const Face* other) {
            // Areas stay in list order while the faces are sorted, so this lookup relies on the
            // list running in the order of the indices.
            return areas[Topology::indexOf(one)] > areas[Topology::indexOf(other)];
        });
        return faces;
    }

    const Face*& seedOf(const Face* face) { return m_seeds[Topology::indexOf(face)]; }
    // Also true of a bridge, which has one face on both sides, so bridges vanish and holes become
    // loops of their own.
    bool isInner(const Edge* edge) { return seedOf(edge->face()) == seedOf(edge->partner()->face()); }

    bool belongsWith(const Face& face, const Face& seed) const
    {
        // Each face is measured against the seed, not the neighbour it was reached from, so that
        // small deviations cannot add up across a patch. Faces back to back have opposite normals
        // and stay apart.
        return face.plane().normal % seed.plane().normal > kCosineOfParallel &&
               (!m_keepColorBorders || face.color() == seed.color()) &&
               largestDistance(face, seed.plane()) <= kFlushTolerance;
    }

    void growPatch(const Face* seed)
    {
        std::vector<const Face*>& patch = m_patches[Topology::indexOf(seed)];
        patch.push_back(seed);
        seedOf(seed) = seed;
        // The patch grows while it is walked, so it is read by index, as `push_back` may move its
        // contents.
        for (std::size_t index = 0; index < patch.size(); ++index) {
            for (const Edge* edge : EdgeLoop(*patch[index])) {
                // Every face passes through here, which lets `isInner` follow partners without
                // testing them.
                if (!edge->partner())
                    throw eInvalidBody;
                const Face* neighbour = edge->partner()->face();
                if (!seedOf(neighbour) && belongsWith(*neighbour, *seed)) {
                    seedOf(neighbour) = seed;
                    patch.push_back(neighbour);
                }
            }
        }
    }

    void addBorderFrom(const Edge* edge, Mesh& mesh)
    {
        if (isInner(edge) || m_isTraced[Topology::indexOf(edge)])
            return;
        const int first = mesh.edgeCount();
        while (!m_isTraced[Topology::indexOf(edge)]) {
            m_isTraced[Topology::indexOf(edge)] = true;
            mesh.addEdge(Topology::indexOf(edge->vertex()), &edge->marks());
            edge = edge->next();
            // Turns about the vertex until an edge leaves the patch. For squares ABCD and BEFC, B
            // to C is inner; its partner C to B is followed by B to E, and the border goes on
            // there.
            while (isInner(edge))
                edge = edge->partner()->next();
        }
        mesh.closeLoop(first);
    }

    bool m_keepColorBorders;
    std::vector<const Face*> m_seeds;                ///< For each face the largest of its patch.
    std::vector<std::vector<const Face*>> m_patches; ///< At the index of their seeds.
    std::vector<char> m_isTraced;
};

} // namespace

void Body::mergeCoplanarEntities(bool keepColorBorders, bool joinEdges)
{
    Topology::beginEdit(*this);
    if (isEmpty())
        return;
    Mesh mesh;
    // All points are added, so that the borders can name vertices by their index in the body.
    mesh.addPointsOf(*this);
    FaceMerger(*this, keepColorBorders).addPatchesTo(mesh);

    std::vector<int> partners = pairEdges(mesh);
    if (joinEdges)
        dropStraightVertices(mesh, partners, kFlushTolerance);
    Body merged = assemble(mesh, partners);
    // The old tolerance has to be read before the move replaces this body's topology.
    Topology::of(merged).widenTolerance(m_topology->tolerance());
    *this = std::move(merged);
}

} // namespace Polykern
