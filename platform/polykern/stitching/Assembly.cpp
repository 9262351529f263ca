#include "bridging/Bridges.h"
#include "detail/EdgeLoop.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <numeric>

namespace Polykern {
namespace {

class Assembler
{
public:
    Assembler(const Mesh& mesh, const std::vector<int>& partners, Topology& topology)
        : m_mesh(mesh), m_partners(partners), m_topology(topology), m_starts(mesh.edges.size()),
          m_edges(mesh.edges.size())
    {}

    void run()
    {
        addFaces();
        for (int index = 0; index < m_mesh.edgeCount(); ++index) {
            if (!m_edges[index] || m_partners[index] < index)
                continue;
            Topology::pair(m_edges[index], m_edges[m_partners[index]]);
            settleMarks(*m_edges[index]);
        }
    }

private:
    /// The loops of a face follow each other in the mesh, but for the pieces that splits have added.
    std::vector<int> loopsByFace() const
    {
        std::vector<int> loops;
        std::vector<char> isSeen(m_mesh.edges.size());
        for (int first = 0; first < m_mesh.edgeCount(); ++first) {
            if (isSeen[first] || !m_mesh.isLive(first))
                continue;
            loops.push_back(first);
            for (int edge = first; !isSeen[edge]; edge = m_mesh.edges[edge].next)
                isSeen[edge] = true;
        }
        const auto byFace = [&](int one, int other) {
            return m_mesh.edges[one].face < m_mesh.edges[other].face;
        };
        if (std::is_sorted(loops.begin(), loops.end(), byFace))
            return loops;
        return sortedByFace(loops);
    }

    /// A counting sort, so the loops of each face keep their order.
    std::vector<int> sortedByFace(const std::vector<int>& loops) const
    {
        std::vector<int> starts(m_mesh.faces.size() + 1);
        for (const int loop : loops)
            ++starts[m_mesh.edges[loop].face + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<int> sorted(loops.size());
        for (const int loop : loops)
            sorted[starts[m_mesh.edges[loop].face]++] = loop;
        return sorted;
    }

    void addFaces()
    {
        const std::vector<int> loops = loopsByFace();
        std::vector<Edge*> contours;
        for (auto loop = loops.begin(); loop != loops.end();) {
            const int index = m_mesh.edges[*loop].face;
            const Mesh::Facet& facet = m_mesh.faces[index];
            Face* face = m_topology.addFace(facet.plane, facet.color, facet.surface);
            contours.clear();
            for (; loop != loops.end() && m_mesh.edges[*loop].face == index; ++loop)
                contours.push_back(addLoop(*loop, face));
            bridgeContours(m_topology, face, contours);
        }
    }

    Edge* addLoop(int first, Face* face)
    {
        const EdgeMarks fresh;
        for (int index = first; !m_edges[index]; index = m_mesh.edges[index].next) {
            const Mesh::HalfEdge& source = m_mesh.edges[index];
            m_edges[index] = m_topology.addEdge(startOf(index), face, source.marks ? *source.marks : fresh);
            if (index != first)
                Topology::link(m_edges[source.prev], m_edges[index]);
        }
        Topology::link(m_edges[m_mesh.edges[first].prev], m_edges[first]);
        return m_edges[first];
    }

    /// Each fan of faces round a point has a vertex of its own.
    Vertex* startOf(int edge)
    {
        if (!m_starts[edge]) {
            Vertex* vertex = m_topology.addVertex(m_mesh.points[m_mesh.edges[edge].from]);
            for (int spoke = edge; !m_starts[spoke]; spoke = m_mesh.edges[m_partners[spoke]].next)
                m_starts[spoke] = vertex;
        }
        return m_starts[edge];
    }

    const Mesh& m_mesh;
    const std::vector<int>& m_partners;
    Topology& m_topology;
    std::vector<Vertex*> m_starts;
    std::vector<Edge*> m_edges;
};

} // namespace

Body assemble(const Mesh& mesh, const std::vector<int>& partners)
{
    Body body;
    Assembler(mesh, partners, Topology::of(body)).run();
    return body;
}

Body stitch(Mesh& mesh, double tolerance)
{
    std::vector<KeyedEdge> groups;
    const double gap = weld(mesh, tolerance, groups);
    std::vector<int> partners = pairEdges(mesh, groups);
    dropFilms(mesh, partners, tolerance, gap);
    dropStraightVertices(mesh, partners, tolerance);
    Body body = assemble(mesh, partners);
    Topology::of(body).widenTolerance(2.0 * gap);
    return body;
}

} // namespace Polykern
