// The far stretches of a long loop, spliced back into a face of the result, as chords from the start.

#include "detail/PlaneCombiner.h"

#include "PolykernFaults.h"

#include "detail/Topology.h"

#include <algorithm>
#include <utility>

namespace Polykern {
namespace {

/// A stretch shorter than this goes in half-edge by half-edge: a chord would save little.
constexpr int kLeastChordLength = 16;

/// The stitching keeps the first two half-edges of a run apart from its chord, so a chord made early starts
/// two half-edges into the span, and the span holds one more half-edge after it.
constexpr int kEdgesBeforeChord = 2;
constexpr int kEdgesAfterChord = 1;

/// Whether all that the blocks `first` to `end` of `blocked`, within one run of `blocks`, hold lies clear of
/// all change, as `early` tells of the box round them: for a whole run, the run's box.
bool areBlocksClear(const EarlyChords& early, const EdgeBlocks& blocks, const BlockedLoop& blocked, int first,
                    int end)
{
    if (first % EdgeBlocks::kBlocksInRun == 0 && end - first == EdgeBlocks::kBlocksInRun)
        return early.isBoxClear(blocks.runBoxOf(first / EdgeBlocks::kBlocksInRun));
    OrientedBox box;
    for (int block = first; block < end; ++block)
        box = joined(box, blocked.blocks[block].box);
    return early.isBoxClear(CentredBox::of(box));
}

} // namespace

/// Adds the run of the long loop that the overlay was not given, from the half-edge after `exit.exitEdge` up
/// to `exit.entryEdge`: in the loop's order, which may wrap round the end of its half-edges in the mesh.
void PlaneCombiner::addOutsideRun(const LoopExit& exit, bool allowsChords)
{
    const int first = m_input.mesh.edges[exit.exitEdge].next;
    if (first <= exit.entryEdge) {
        addOutsideSpan(exit.loop, first, exit.entryEdge, allowsChords);
        return;
    }
    // The run wraps: it holds the end of the loop's half-edges and their start.
    addOutsideSpan(exit.loop, first, m_input.loops[exit.loop].endEdge, allowsChords);
    addOutsideSpan(exit.loop, m_input.loops[exit.loop].firstEdge, exit.entryEdge, allowsChords);
}

/// Adds the half-edges `first` up to `end` of `loop`, a long loop, one after the other in the mesh; where
/// `allowsChords`, and the stitching would take them as part of a chord, those but the first two and the last
/// as one chord.
void PlaneCombiner::addOutsideSpan(int loop, int first, int end, bool allowsChords)
{
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    const int chordFirst = first + kEdgesBeforeChord;
    const int chordLast = end - 1 - kEdgesAfterChord;
    std::optional<std::pair<const Edge*, const Edge*>> chordEnds;
    if (allowsChords && chordLast - chordFirst + 1 >= kLeastChordLength &&
        canStandAsChord(loop, first, end - 1))
        chordEnds = bodyEdgesAt(loop, chordFirst, chordLast);
    for (int edge = first; edge < end; ++edge) {
        if (chordEnds && edge == chordFirst) {
            m_earlyChords->chords.push_back({m_result.edgeCount(), chordFirst, chordEnds->first,
                                             chordEnds->second, chordLast - chordFirst + 1});
            m_result.addEdge(edges[edge].from, edges[edge].marks);
            edge = chordLast;
            continue;
        }
        m_result.addEdge(edges[edge].from, edges[edge].marks);
    }
}

/// Whether the half-edges `first` to `last` of `loop`, in order in the mesh, copy the body's, and the
/// points of all but the first lie clear of all change and on no other loop that the boolean works on: the
/// stitching then takes those but the first two and the last as part of one chord. Every face beside those
/// half-edges, as it passes through their points, is then one that the boolean leaves as it stands. The
/// blocks of the loop's half-edges whose boxes lie clear of all change save measuring each point.
bool PlaneCombiner::canStandAsChord(int loop, int first, int last)
{
    const BooleanOperands::FaceInfo& face = m_input.faces[m_input.mesh.edges[first].face];
    if (face.endLoop - face.firstLoop != 1)
        return false;
    if (hasEdgeFromSharedPoint(first + 1, last))
        return false;
    const EdgeBlocks& blocks = m_trees.blocksOf(loop);
    const std::vector<Mesh::HalfEdge>& edges = m_input.mesh.edges;
    const BlockedLoop* blocked = m_input.loops[loop].blocked;
    const int lastBlock = blocks.blockOf(last);
    // The end of the last blocks measured together and not found clear: each before it is measured alone.
    int endOfBlocksNotClear = 0;
    for (int edge = first + 1, block = blocks.blockOf(edge); edge <= last; ++block) {
        if (blocked && block >= endOfBlocksNotClear) {
            // Blocks are measured together up to the end of their run, so that a whole run is measured by
            // its box, made once for the loop.
            const int runEnd = (block / EdgeBlocks::kBlocksInRun + 1) * EdgeBlocks::kBlocksInRun;
            const int together = std::min(runEnd, lastBlock + 1);
            if (together - block > 1 && areBlocksClear(*m_earlyChords, blocks, *blocked, block, together)) {
                block = together - 1;
                edge = blocks.stretchOf(block).end;
                continue;
            }
            endOfBlocksNotClear = together;
        }
        const EdgeStretch stretch = blocks.stretchOf(block);
        const int end = std::min(stretch.end, last + 1);
        if (m_earlyChords->isBoxClear(blocks.boxOf(block))) {
            edge = end;
            continue;
        }
        for (; edge < end; ++edge) {
            if (!m_earlyChords->isClear(m_input.mesh.points[edges[edge].from]) ||
                faults::takesFallback(faults::Fallback::stretchPointClear))
                return false;
        }
    }
    return true;
}

/// The body's half-edges that the half-edges `first` and `last` of `loop`, a loop of a face without bridges,
/// copy: found by walking the face's loop from its start, as the mesh holds it, or where the body keeps its
/// loop in blocks, from the start of theirs. Nothing where the blocks' half-edges are not those that the mesh
/// copies.
std::optional<std::pair<const Edge*, const Edge*>> PlaneCombiner::bodyEdgesAt(int loop, int first, int last)
{
    const BooleanOperands::LoopInfo& info = m_input.loops[loop];
    if (info.blocked && !faults::takesFallback(faults::Fallback::chordEndsInBlocks)) {
        const EdgeBlocks& blocks = m_trees.blocksOf(loop);
        const Edge* firstEdge = blocks.bodyEdgeAt(first);
        const Edge* lastEdge = blocks.bodyEdgeAt(last);
        if (m_input.mesh.edges[first].marks != &firstEdge->marks() ||
            m_input.mesh.edges[last].marks != &lastEdge->marks() ||
            faults::takesFallback(faults::Fallback::chordCopies))
            return std::nullopt;
        return std::pair(firstEdge, lastEdge);
    }
    // The mesh holds a face of one loop as the face's loop, half-edge by half-edge from its start. Only a
    // bridge to a lone vertex, whose contour the mesh leaves out, would set them apart, and a body that keeps
    // the index of its near faces has no lone vertex: the index is not made for one, an edit drops it, and
    // the booleans that keep it make none.
    const Edge* edge = m_input.faces[m_input.mesh.edges[first].face].face->edgeLoop();
    for (int index = info.firstEdge; index < first; ++index)
        edge = edge->next();
    const Edge* firstEdge = edge;
    for (int index = first; index < last; ++index)
        edge = edge->next();
    return std::pair(firstEdge, edge);
}

/// Whether one of the half-edges `first` to `last` of the mesh starts from a point that the loops of the
/// body's faces in the mesh pass more than once.
bool PlaneCombiner::hasEdgeFromSharedPoint(int first, int last)
{
    const std::vector<int>& shared = edgesFromSharedPoints();
    const auto after = std::lower_bound(shared.begin(), shared.end(), first);
    return after != shared.end() && *after <= last;
}

namespace {

/// Up to this many meetings of points met again are looked up by a search among the points; more, by a table
/// of every point.
constexpr std::size_t kMeetingsSearched = 8;

/// The points met again, each told by its place among them: found by a search where they were met again
/// seldom, else read from a table by point.
class PlacesMetAgain
{
public:
    static constexpr int kNone = -1;

    explicit PlacesMetAgain(const BooleanOperands& input)
    {
        const std::vector<int>& metAgain = input.pointsMetAgain;
        if (metAgain.size() <= kMeetingsSearched) {
            m_points = metAgain;
            std::sort(m_points.begin(), m_points.end());
            m_points.erase(std::unique(m_points.begin(), m_points.end()), m_points.end());
            return;
        }
        m_table.assign(input.mesh.points.size(), kNone);
        for (const int point : metAgain) {
            if (m_table[point] != kNone)
                continue;
            m_table[point] = static_cast<int>(m_points.size());
            m_points.push_back(point);
        }
    }

    /// Each once.
    const std::vector<int>& points() const { return m_points; }

    /// The place of `point` in `points`; `kNone` where it was not met again.
    int placeOf(int point) const
    {
        if (!m_table.empty())
            return m_table[point];
        const auto found = std::lower_bound(m_points.begin(), m_points.end(), point);
        return found != m_points.end() && *found == point ? static_cast<int>(found - m_points.begin())
                                                          : kNone;
    }

private:
    std::vector<int> m_points; ///< Sorted where there is no table.
    std::vector<int> m_table;  ///< By point, where they were met again often.
};

/// The same, in rising order as the mesh holds the faces' loops and their blocks in order, where the body's
/// points were numbered as its loops first met them: only a point met again can be passed more than once, and
/// of a long loop kept in blocks only the blocks whose boxes meet the box round such points are walked, as
/// each block's box holds the starts of its half-edges to the bit.
std::vector<int> edgesFromPointsMetAgain(const BooleanOperands& input)
{
    const PlacesMetAgain metAgain(input);
    OrientedBox boxOfMetAgain;
    for (const int point : metAgain.points())
        boxOfMetAgain.add(input.mesh.points[point].asVector());

    // The half-edges walked from a point met again, in order, each with the place of its start.
    std::vector<std::pair<int, int>> starts;
    std::vector<int> startCounts(metAgain.points().size());
    const auto walk = [&](int first, int end) {
        for (int edge = first; edge < end; ++edge) {
            const int place = metAgain.placeOf(input.mesh.edges[edge].from);
            if (place == PlacesMetAgain::kNone)
                continue;
            starts.emplace_back(edge, place);
            ++startCounts[place];
        }
    };
    const BooleanOperands::Operand& body = input.operands[BooleanOperands::kBody];
    for (int face = body.firstFace; face < body.endFace; ++face) {
        const BooleanOperands::FaceInfo& info = input.faces[face];
        for (int index = info.firstLoop; index < info.endLoop; ++index) {
            const BooleanOperands::LoopInfo& loop = input.loops[index];
            if (!loop.blocked) {
                walk(loop.firstEdge, loop.endEdge);
                continue;
            }
            for (const LoopBlock& block : loop.blocked->blocks) {
                if (!block.box.isApartFrom(boxOfMetAgain, 0.0))
                    walk(loop.firstEdge + block.start, loop.firstEdge + block.start + block.count);
            }
        }
    }
    std::vector<int> shared;
    for (const auto& [edge, place] : starts) {
        if (startCounts[place] > 1)
            shared.push_back(edge);
    }
    return shared;
}

} // namespace

/// The body's half-edges in the mesh, in order, whose start its loops pass more than once.
const std::vector<int>& PlaneCombiner::edgesFromSharedPoints()
{
    if (!m_edgesFromSharedPoints)
        m_edgesFromSharedPoints = edgesFromPointsMetAgain(m_input);
    return *m_edgesFromSharedPoints;
}

} // namespace Polykern
