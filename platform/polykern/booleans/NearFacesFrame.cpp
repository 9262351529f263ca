// The frame that a boolean on the near faces stitches its result within, with the chords made early.

#include "detail/NearFaces.h"

#include "detail/EdgeLoop.h"
#include "detail/ScratchTable.h"
#include "detail/Topology.h"

#include <algorithm>

namespace Polykern {
namespace {

/// About how many half-edges of the frame there are for each half-edge of the body that the boolean works
/// on: the frame's loops hold the partners of those, and the rest of the loops of the faces beside them.
constexpr std::size_t kFramedForEachEdgeMade = 2;

/// Adds the frame's faces to the result: for each loop of the other faces' half-edges that meet near faces, a
/// face of those half-edges in that order; the partners of a chord's stretch as one half-edge.
class FrameBuilder
{
public:
    FrameBuilder(Mesh& result, const BooleanOperands& input, Topology& topology,
                 const RoundTable<char>& isNear, std::vector<EarlyChord>& chords)
        : m_result(result), m_input(input), m_topology(topology), m_isNear(isNear), m_chords(chords),
          m_isFramed(topology.scratchTables().isFramed.borrow(
              topology.storedEdgeCount(),
              kFramedForEachEdgeMade * input.operands[BooleanOperands::kBody].endEdge))
    {}

    NearFacesFrame take(std::span<Face* const> near)
    {
        for (const Face* face : near)
            addLoopsAlong(*face);
        requireSound(std::none_of(m_chords.begin(), m_chords.end(),
                                  [](const EarlyChord& chord) { return chord.frameEdge == kNotFramed; }));
        return std::move(m_frame);
    }

private:
    /// Gives up the frame where `holds`, what its loops hold round the near faces of a sound body, is false:
    /// the boolean on the near faces fails, and a later way makes the result.
    static void requireSound(bool holds)
    {
        if (!holds || faults::takesFallback(faults::Fallback::frameLoops))
            throw eInconsistentGeometry;
    }

    /// Adds the loops of the frame that meet `face` and are not made yet. A chord's stretch is passed over:
    /// the loop of the partner of the half-edge before it, which its face's loop meets first, holds the
    /// partners of all its half-edges, as no other face that the boolean works on meets their points.
    void addLoopsAlong(const Face& face)
    {
        Edge* const start = face.edgeLoop();
        Edge* edge = start;
        do {
            if (const EarlyChord* chord = chordFrom(edge)) {
                requireSound(m_isFramed.find(Topology::indexOf(edge->partner())));
                edge = m_topology.counterpartOf(chord->last)->next();
                continue;
            }
            Edge* outside = edge->partner();
            if (!edge->isBridge() && !isNear(outside->face()) && !m_isFramed.find(Topology::indexOf(outside)))
                addLoop(outside);
            edge = edge->next();
        } while (edge != start);
    }

    /// Adds the loop of the frame from `outside` on; the partners of a chord's stretch, from that of its
    /// last half-edge to that of its first, as one half-edge.
    void addLoop(Edge* outside)
    {
        m_result.faces.push_back({outside->plane(), outside->face()->color(), nullptr, true});
        const int first = m_result.edgeCount();
        Edge* current = outside;
        do {
            Edge* last = current;
            if (EarlyChord* chord = chordEnteredAt(current)) {
                last = m_topology.counterpartOf(chord->first)->partner();
                chord->frameEdge = m_result.edgeCount();
                markFramed(last);
            }
            markFramed(current);
            m_result.addEdge(pointOf(current->vertex()), &current->marks());
            m_frame.edges.push_back(current);
            m_frame.lastEdges.push_back(last);
            current = nextOnFrame(last);
        } while (current != outside);
        m_result.closeLoop(first);
    }

    void markFramed(const Edge* edge)
    {
        char& isFramed = m_isFramed[Topology::indexOf(edge)];
        requireSound(!isFramed);
        isFramed = true;
    }

    /// The chord whose stretch starts with `edge`, of a near face.
    const EarlyChord* chordFrom(const Edge* edge) const
    {
        const auto chord = std::find_if(m_chords.begin(), m_chords.end(),
                                        [edge](const EarlyChord& early) { return early.first == edge; });
        return chord == m_chords.end() ? nullptr : &*chord;
    }

    /// The chord whose stretch's partners start with `edge`, of the frame: the partner of its last.
    EarlyChord* chordEnteredAt(const Edge* edge)
    {
        const auto chord = std::find_if(m_chords.begin(), m_chords.end(), [edge](const EarlyChord& early) {
            return early.last->partner() == edge;
        });
        return chord == m_chords.end() ? nullptr : &*chord;
    }

    bool isNear(const Face* face) const { return m_isNear[Topology::indexOf(face)]; }

    /// The point of a vertex of the near faces.
    int pointOf(const Vertex* vertex) const
    {
        const int point = m_input.pointOfVertex.find(Topology::indexOf(vertex));
        requireSound(point != Mesh::kNoPoint);
        return point;
    }

    /// The half-edge of the frame that leaves the end of `edge`, found by turning round that point through
    /// the other faces.
    Edge* nextOnFrame(const Edge* edge) const
    {
        Edge* next = edge->next();
        for (int step = 0, most = mostStepsRoundVertex(); step < most; ++step) {
            if (!next->isBridge() && isNear(next->partner()->face()))
                return next;
            next = next->partner()->next();
        }
        throw eInconsistentGeometry;
    }

    Mesh& m_result;
    const BooleanOperands& m_input;
    Topology& m_topology;
    const RoundTable<char>& m_isNear;
    std::vector<EarlyChord>& m_chords;
    ScratchTable<char>::Borrowed m_isFramed; ///< By half-edge of the body.
    NearFacesFrame m_frame;
};

/// A half-edge of the mesh made again, and the other faces' half-edge that it stands for on the frame.
struct MadeEdge
{
    int from;
    const EdgeMarks* marks;
    Edge* frameEdge;
};

/// The mesh and the frame made again with the half-edges that the chords stand for in their places.
class ChordExpansion
{
public:
    ChordExpansion(Mesh& result, NearFacesFrame& frame, const BooleanOperands& input, Topology& topology)
        : m_result(result), m_frame(frame), m_input(input), m_topology(topology),
          m_frameStart(result.edgeCount() - static_cast<int>(frame.edges.size()))
    {}

    void run(const std::vector<EarlyChord>& chords)
    {
        std::vector<const EarlyChord*> faceChord(m_result.edges.size());
        std::vector<const EarlyChord*> frameChord(m_result.edges.size());
        for (const EarlyChord& chord : chords) {
            faceChord[chord.edge] = &chord;
            frameChord[chord.frameEdge] = &chord;
        }
        std::vector<int> heads(m_result.edges.size() + 1);
        for (int edge = 0; edge < m_result.edgeCount(); ++edge) {
            heads[edge] = static_cast<int>(m_made.size());
            if (faceChord[edge])
                addStretch(*faceChord[edge]);
            else if (frameChord[edge])
                addPartnersOf(*frameChord[edge]);
            else
                m_made.push_back({m_result.edges[edge].from, m_result.edges[edge].marks, frameEdgeAt(edge)});
        }
        heads.back() = static_cast<int>(m_made.size());
        relink(heads);
    }

private:
    Edge* frameEdgeAt(int edge) const
    {
        return edge < m_frameStart ? nullptr : m_frame.edges[edge - m_frameStart];
    }

    /// The stretch's half-edges, as the operands' mesh holds them.
    void addStretch(const EarlyChord& chord)
    {
        for (int edge = chord.meshFirst; edge < chord.meshFirst + chord.length; ++edge)
            m_made.push_back({m_input.mesh.edges[edge].from, m_input.mesh.edges[edge].marks, nullptr});
    }

    /// The partners of the stretch's half-edges, from that of the last back to that of the first.
    void addPartnersOf(const EarlyChord& chord)
    {
        Edge* first = m_topology.counterpartOf(chord.first);
        for (Edge* edge = m_topology.counterpartOf(chord.last); edge != first; edge = edge->prev())
            addPartner(edge);
        addPartner(first);
    }

    void addPartner(Edge* edge)
    {
        Edge* partner = edge->partner();
        m_made.push_back(
            {m_input.pointOfVertex.find(Topology::indexOf(partner->vertex())), &partner->marks(), partner});
    }

    /// Links the half-edges made for each of the mesh's in turn, and the last of them to those made for the
    /// next.
    void relink(const std::vector<int>& heads)
    {
        std::vector<Mesh::HalfEdge> edges;
        edges.reserve(m_made.size());
        std::vector<Edge*> frame;
        for (int edge = 0; edge < m_result.edgeCount(); ++edge) {
            const Mesh::HalfEdge& old = m_result.edges[edge];
            const int head = heads[edge];
            const int tail = heads[edge + 1] - 1;
            for (int made = head; made <= tail; ++made) {
                const int next = made < tail ? made + 1 : heads[old.next];
                const int prev = made > head ? made - 1 : heads[old.prev + 1] - 1;
                edges.push_back({m_made[made].from, next, prev, old.face, m_made[made].marks});
                if (m_made[made].frameEdge)
                    frame.push_back(m_made[made].frameEdge);
            }
        }
        m_result.edges = std::move(edges);
        m_frame.edges = std::move(frame);
        m_frame.lastEdges.clear();
    }

    Mesh& m_result;
    NearFacesFrame& m_frame;
    const BooleanOperands& m_input;
    Topology& m_topology;
    int m_frameStart; ///< The first half-edge of the frame in the mesh, which holds it after the faces.
    std::vector<MadeEdge> m_made;
};

} // namespace

NearFacesFrame addNearFacesFrame(Mesh& result, const BooleanOperands& input, Topology& topology,
                                 std::span<Face* const> near, const RoundTable<char>& isNear,
                                 std::vector<EarlyChord>& chords)
{
    return FrameBuilder(result, input, topology, isNear, chords).take(near);
}

void expandEarlyChords(Mesh& result, NearFacesFrame& frame, const BooleanOperands& input, Topology& topology,
                       std::vector<EarlyChord>& chords)
{
    ChordExpansion(result, frame, input, topology).run(chords);
    chords.clear();
}

} // namespace Polykern
