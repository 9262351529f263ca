#include "PolykernFaults.h"
#include "bridging/Bridges.h"
#include "detail/EdgeLoop.h"
#include "detail/FramedRuns.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <algorithm>
#include <numeric>
#include <optional>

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

    /// The half-edge made for each live one of the mesh, once `run` is done.
    std::vector<Edge*> takeEdges() { return std::move(m_edges); }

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
        if (std::is_sorted(loops.begin(), loops.end(), byFace) &&
            !faults::takesFallback(faults::Fallback::loopsByFace))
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
            bridging::bridgeContours(m_topology, face, contours);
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

/// A half-edge of a frame as it went into the stitching.
struct FrameEdge
{
    int edge;
    int from;
    int next;
};

std::vector<FrameEdge> frameEdgesOf(const Mesh& mesh)
{
    std::vector<FrameEdge> frame;
    for (int edge = 0; edge < mesh.edgeCount(); ++edge) {
        if (mesh.isLive(edge) && mesh.isOnFrame(edge))
            frame.push_back({edge, mesh.edges[edge].from, mesh.edges[edge].next});
    }
    return frame;
}

/// Throws unless each half-edge of the frame still runs between the same points, and is paired with one
/// half-edge of the other faces alone.
void checkFrame(const Mesh& mesh, const std::vector<FrameEdge>& frame, std::span<const KeyedEdge> groups)
{
    for (const FrameEdge& kept : frame) {
        const Mesh::HalfEdge& edge = mesh.edges[kept.edge];
        if (!mesh.isLive(kept.edge) || edge.from != kept.from || edge.next != kept.next ||
            mesh.edges[edge.next].from != mesh.edges[kept.next].from)
            throw eInconsistentGeometry;
    }
    const auto isOnFrame = [&](const KeyedEdge& side) { return mesh.isOnFrame(side.edge); };
    forEachGroup(groups, [&](std::span<const KeyedEdge> group) {
        const auto framed = std::count_if(group.begin(), group.end(), isOnFrame);
        if (framed > 0 && (framed > 1 || !isOppositePair(group)))
            throw eInconsistentGeometry;
    });
}

/// Welds, pairs and assembles, after `checkWelded(groups)`. `edges` gets the half-edge made for each of the
/// mesh's, and `gap` the largest gap that welding was ready to close.
template <class Check>
Body stitchChecking(Mesh& mesh, double tolerance, Check checkWelded, std::vector<Edge*>& edges, double& gap)
{
    std::vector<KeyedEdge> groups;
    gap = weld(mesh, tolerance, groups);
    checkWelded(groups);
    std::vector<int> partners = pairEdges(mesh, groups);
    dropFilms(mesh, partners, tolerance, gap);
    dropStraightVertices(mesh, partners, tolerance);
    Body body;
    Assembler assembler(mesh, partners, Topology::of(body));
    assembler.run();
    edges = assembler.takeEdges();
    Topology::of(body).widenTolerance(2.0 * gap);
    return body;
}

/// The body of a mesh framed by `frame`, and the half-edge made for each of the mesh's in `edges`.
Body stitchWithFrame(Mesh& mesh, double tolerance, const std::vector<FrameEdge>& frame,
                     std::vector<Edge*>& edges, double& gap)
{
    return stitchChecking(
        mesh, tolerance, [&](std::span<const KeyedEdge> groups) { checkFrame(mesh, frame, groups); }, edges,
        gap);
}

/// `stitchWithFrame` of the mesh with its runs pinched, which keeps them as chords. Nothing where the
/// stitching of what is left fails, does more than join points and split edges within the weld's reach, or
/// pairs a chord otherwise: the whole mesh may come out otherwise then.
std::optional<Body> stitchPinched(const FramedRuns& runs, double tolerance, std::vector<Edge*>& edges)
{
    Mesh pinched = runs.pinched();
    try {
        std::vector<Edge*> made;
        double gap = 0.0;
        Body body = stitchWithFrame(pinched, tolerance, frameEdgesOf(pinched), made, gap);
        if (gap > kWeldFactor * tolerance)
            return std::nullopt;
        std::optional<std::vector<Edge*>> all = runs.edgesOf(made);
        if (!all)
            return std::nullopt;
        edges = std::move(*all);
        return body;
    } catch (ErrorCode) {
        return std::nullopt;
    }
}

/// By half-edge of the mesh: its place in the frame's order.
std::vector<int> placesInFrame(const Mesh& mesh, const std::vector<FrameEdge>& frame)
{
    std::vector<int> places(mesh.edges.size(), -1);
    for (std::size_t place = 0; place < frame.size(); ++place)
        places[frame[place].edge] = static_cast<int>(place);
    return places;
}

/// The body stitched from `mesh` with its `frame`, where `runs`, unless null, were kept as chords, and
/// `edges` holds the half-edge made for each of the mesh's.
FramedBody framedBodyOf(Body body, const Mesh& mesh, const std::vector<FrameEdge>& frame,
                        const std::vector<Edge*>& edges, const FramedRuns* runs)
{
    FramedBody framed{std::move(body), {}, {}};
    framed.frame.reserve(frame.size());
    for (const FrameEdge& edge : frame)
        framed.frame.push_back(edges[edge.edge]);
    if (runs)
        framed.chords = runs->chordsOf(edges, placesInFrame(mesh, frame));
    return framed;
}

} // namespace

Body assemble(const Mesh& mesh, const std::vector<int>& partners)
{
    Body body;
    Assembler(mesh, partners, Topology::of(body)).run();
    return body;
}

Body stitch(Mesh& mesh, double tolerance)
{
    std::vector<Edge*> edges;
    double gap = 0.0;
    return stitchChecking(
        mesh, tolerance, [](std::span<const KeyedEdge>) {}, edges, gap);
}

FramedBody stitchFramed(Mesh& mesh, double tolerance, const IsClearOfChanges& isClear)
{
    const std::vector<FrameEdge> frame = frameEdgesOf(mesh);
    std::vector<Edge*> edges;
    const FramedRuns runs(mesh, isClear);
    std::optional<Body> body;
    if (!runs.isEmpty())
        body = stitchPinched(runs, tolerance, edges);
    if (body)
        return framedBodyOf(std::move(*body), mesh, frame, edges, &runs);
    double gap = 0.0;
    Body whole = stitchWithFrame(mesh, tolerance, frame, edges, gap);
    return framedBodyOf(std::move(whole), mesh, frame, edges, nullptr);
}

std::optional<FramedBody> stitchFramedKeeping(const Mesh& mesh, double tolerance,
                                              const IsClearOfChanges& isClear,
                                              std::span<const StandingEdge> chords)
{
    // Most points of the mesh may be those of the stretches that the chords stand for.
    Mesh inUse{{}, mesh.edges, mesh.faces};
    takePointsInUse(inUse, mesh.points);
    const FramedRuns runs(inUse, isClear, chords);
    if (runs.isEmpty() || !runs.holds(chords))
        return std::nullopt;
    std::vector<Edge*> edges;
    std::optional<Body> body = stitchPinched(runs, tolerance, edges);
    if (!body)
        return std::nullopt;
    return framedBodyOf(std::move(*body), inUse, frameEdgesOf(inUse), edges, &runs);
}

} // namespace Polykern
