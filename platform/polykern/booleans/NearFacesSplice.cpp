#include "detail/NearFaces.h"

#include "PolykernFaults.h"

#include <algorithm>
#include <utility>

namespace Polykern {
namespace {

/// Twice the area vector that the segment from `from` to `to` adds to a loop, as seen from `origin`.
inline Vector3d doubledAreaOf(const Point3d& origin, const Point3d& from, const Point3d& to)
{
    return (from - origin).cross(to - origin);
}

/// What a walk along a stretch has summed so far: twice its area vector as seen from its first point, and the
/// box round its points.
struct StretchSums
{
    Point3d origin;
    Vector3d doubled;
    OrientedBox box;
    std::vector<const LoopBlock*> wholeBlocks;

    void addEdge(const Edge& edge)
    {
        doubled += doubledAreaOf(origin, edge.point(), edge.endPoint());
        box.add(edge.point().asVector());
    }
    /// Adds a block of the `left` half-edges that the stretch holds from its first on.
    void addBlock(const LoopBlock& block, int left)
    {
        if (wholeBlocks.empty())
            wholeBlocks.reserve(left / kHalfEdgesInBlock + 1);
        doubled += doubledAreaFrom(block, origin);
        box = joined(box, block.box);
        wholeBlocks.push_back(&block);
    }
};

/// The stretch of a near face's loop that `chord`, back to back with the frame's half-edges `frameFirst`
/// to `frameLast`, stands for: from the partner of the last to that of the first, `length` half-edges in
/// one loop, none a bridge. The blocks of `blocks` that it holds whole are passed at once: a loop kept in
/// blocks has no bridges.
std::optional<SplicedRun> stretchOf(const FramedChord& chord, const NearFacesFrame& frame,
                                    const BlocksByStart& blocks)
{
    Edge* first = frame.lastAt(chord.frameLast)->partner();
    Edge* last = frame.edges[chord.frameFirst]->partner();
    StretchSums sums{first->point(), {}, {}, {}};
    Edge* edge = first;
    for (int left = chord.length;;) {
        if (const LoopBlock* block = blocks.startingAt(edge); block && block->count <= left) {
            sums.addBlock(*block, left);
            left -= block->count;
            if (left == 0) {
                edge = block->last;
                break;
            }
            edge = block->last->next();
            continue;
        }
        if (edge->isBridge())
            return std::nullopt;
        sums.addEdge(*edge);
        if (--left == 0)
            break;
        edge = edge->next();
    }
    if (edge != last || faults::takesFallback(faults::Fallback::chordStretches))
        return std::nullopt;
    sums.doubled = sums.doubled - doubledAreaOf(sums.origin, first->point(), last->endPoint());
    sums.box.add(last->endPoint().asVector());
    return SplicedRun{chord.chord, first, last, sums.doubled / 2.0, sums.box, std::move(sums.wholeBlocks)};
}

/// Notes the blocks of the loops of the faces that hold the stretches of `made`'s chords, where `index`
/// keeps them.
void noteBlocksOfStretches(const FramedBody& made, const NearFacesFrame& frame, const Body& body,
                           NearFacesIndex& index)
{
    index.blockStarts.startRound(Topology::of(body).storedEdgeCount());
    std::vector<const Face*> noted;
    for (const FramedChord& chord : made.chords) {
        const Face* face = frame.lastAt(chord.frameLast)->partner()->face();
        if (std::find(noted.begin(), noted.end(), face) != noted.end())
            continue;
        noted.push_back(face);
        if (const BlockedLoop* loop = index.longLoops.keptOf(Topology::indexOf(face)))
            index.blockStarts.note(*loop);
    }
}

} // namespace

std::optional<std::vector<SplicedRun>> splicedRunsOf(const FramedBody& made, const NearFacesFrame& frame,
                                                     const Body& body, NearFacesIndex& index)
{
    noteBlocksOfStretches(made, frame, body, index);
    std::vector<SplicedRun> spliced;
    spliced.reserve(made.chords.size());
    for (const FramedChord& chord : made.chords) {
        std::optional<SplicedRun> stretch = stretchOf(chord, frame, index.blockStarts);
        if (!stretch)
            return std::nullopt;
        spliced.push_back(*stretch);
    }
    return spliced;
}

std::vector<const SplicedRun*> stretchesOf(const Face& face, const std::vector<SplicedRun>& spliced)
{
    std::vector<const SplicedRun*> stretches;
    for (const SplicedRun& stretch : spliced) {
        if (stretch.first->face() == &face)
            stretches.push_back(&stretch);
    }
    return stretches;
}

double volumeOfNearFaces(std::span<Face* const> faces, const std::vector<SplicedRun>& spliced,
                         const Point3d& apex)
{
    double volume = 0.0;
    for (const Face* face : faces) {
        const std::vector<const SplicedRun*> stretches = stretchesOf(*face, spliced);
        const Point3d origin = face->edgeLoop()->point();
        Vector3d doubled;
        walkPastStretches(*face, stretches, [&](const Point3d& from, const Point3d& to) {
            doubled += doubledAreaOf(origin, from, to);
        });
        Vector3d area = doubled / 2.0;
        for (const SplicedRun* stretch : stretches)
            area += stretch->areaBeyond;
        volume += area % (origin - apex) / 3.0;
    }
    return volume;
}

} // namespace Polykern
