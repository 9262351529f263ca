// The far stretches of a long loop, spliced back into a face of the result, as chords from the start.

#include "detail/PlaneCombiner.h"

#include "detail/Topology.h"

namespace Polykern {
namespace {

/// A stretch shorter than this goes in half-edge by half-edge: a chord would save little.
constexpr int kLeastChordLength = 16;

/// The stitching keeps the first two half-edges of a run apart from its chord, so a chord made early starts
/// two half-edges into the span, and the span holds one more half-edge after it.
constexpr int kEdgesBeforeChord = 2;
constexpr int kEdgesAfterChord = 1;

} // namespace

/// Adds the run of the long loop that the overlay was not given, from the half-edge after `exit.exitEdge` up
/// to `exit.entryEdge`: in the loop's order, which may wrap round the end of its half-edges in the mesh.
void PlaneCombiner::addOutsideRun(const LoopExit& exit, bool allowsChords)
{
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    const int first = edges[exit.exitEdge].next;
    if (first <= exit.entryEdge) {
        addOutsideSpan(first, exit.entryEdge, allowsChords);
        return;
    }
    // The run wraps: it holds the end of the loop's half-edges and their start.
    const BooleanOperands::FaceInfo& face = m_input.faces[edges[first].face];
    for (int index = face.firstLoop; index < face.endLoop; ++index) {
        const BooleanOperands::LoopInfo& loop = m_input.loops[index];
        if (loop.firstEdge <= first && first < loop.endEdge) {
            addOutsideSpan(first, loop.endEdge, allowsChords);
            addOutsideSpan(loop.firstEdge, exit.entryEdge, allowsChords);
            return;
        }
    }
    throw eInconsistentGeometry;
}

/// Adds the half-edges `first` up to `end` of a long loop, one after the other in the mesh; where
/// `allowsChords`, and the stitching would take them as part of a chord, those but the first two and the last
/// as one chord.
void PlaneCombiner::addOutsideSpan(int first, int end, bool allowsChords)
{
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    const int chordFirst = first + kEdgesBeforeChord;
    const int chordLast = end - 1 - kEdgesAfterChord;
    const bool isChord =
        allowsChords && chordLast - chordFirst + 1 >= kLeastChordLength && canStandAsChord(first, end - 1);
    for (int edge = first; edge < end; ++edge) {
        if (isChord && edge == chordFirst) {
            m_earlyChords->chords.push_back({m_result.edgeCount(), chordFirst, m_input.bodyEdgeOf[chordFirst],
                                             m_input.bodyEdgeOf[chordLast], chordLast - chordFirst + 1});
            m_result.addEdge(edges[edge].from, edges[edge].marks);
            edge = chordLast;
            continue;
        }
        m_result.addEdge(edges[edge].from, edges[edge].marks);
    }
}

/// Whether the half-edges `first` to `last` of a long loop, in order in the mesh, copy the body's, each of
/// them but the last meets a face that the boolean leaves as it stands, and the points of all but the first
/// lie clear of all change and on no other face that it works on: the stitching then takes those but the
/// first two and the last as part of one chord.
bool PlaneCombiner::canStandAsChord(int first, int last) const
{
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    for (int edge = first; edge <= last; ++edge) {
        const Edge* body = m_input.bodyEdgeOf[edge];
        if (!body)
            return false;
        if (edge < last && m_earlyChords->isWorkedOn[Topology::indexOf(body->partner()->face())])
            return false;
        const int point = edges[edge].from;
        if (edge > first &&
            (m_input.bodyPointPasses[point] != 1 || !m_earlyChords->isClear(m_input.mesh.points[point])))
            return false;
    }
    return true;
}

} // namespace Polykern
