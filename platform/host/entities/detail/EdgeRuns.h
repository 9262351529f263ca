#pragma once

#include "LoopBoxes.h"

namespace Near {

using EdgeRun = KvDbRegion::EdgeRun;

/// How many edges a run holds at most.
inline constexpr std::size_t kRunEdges = 64;

/// `BoxOfEdge`, found for a straight edge without looking for arcs.
Box EdgeBox(const Loop& loop, std::size_t edge);

/// Whether the loop turns clearly at the corner, by some 30 degrees at least between the directions in
/// which its edges meet there, edges that `StaysWhole` and whose chords are longer than the overlay reaches:
/// no rejoining of edges that run on can take the corner away, whichever edges it joins before it.
bool TurnsClearly(const Loop& loop, std::size_t corner);

/// The same at a corner where the edge `kept`, which leaves it or reaches it, goes through the overlay:
/// that edge need not stay whole, as the pieces that the overlay cuts from it there are longer than it
/// reaches, and lead off as the edge does.
bool TurnsClearlyBeside(const Loop& loop, std::size_t corner, std::size_t kept);

/// Joins to the run of the loop the one that follows it. The run joined has no orbit.
void Join(EdgeRun& run, const EdgeRun& next, const Loop& loop);

/// `BoxOf` the loop whose edges the runs cover.
Box BoxOfRuns(const std::vector<EdgeRun>& runs);

/// Appends the runs of the edges from `first` up to `end`, `kRunEdges` to each but the last.
KVDBENT_EXPORT void AppendRuns(const Loop& loop, std::size_t first, std::size_t end,
                               std::vector<EdgeRun>& runs);

/// Whether the runs follow each other from corner 0 round all `edgeCount` edges.
bool CoverAll(const std::vector<EdgeRun>& runs, std::size_t edgeCount);

/// Calls `whole` with each of the runs, which cover all edges from corner 0, that lies among the `count`
/// edges from `first` on round the end, and `single` with each edge of those that lies in no such run, in
/// their order.
template <class Whole, class Single>
void ForEachPiece(const std::vector<EdgeRun>& runs, std::size_t first, std::size_t count, Whole whole,
                  Single single)
{
    std::size_t run =
        static_cast<std::size_t>(std::ranges::upper_bound(runs, first, {}, &EdgeRun::first) - runs.begin()) -
        1;
    std::size_t edge = first;
    std::size_t left = count;
    while (left > 0) {
        const EdgeRun& current = runs[run];
        const std::size_t end = current.first + current.count;
        if (edge == current.first && current.count <= left) {
            whole(current);
            left -= current.count;
        } else {
            for (; edge < end && left > 0; ++edge, --left)
                single(edge);
        }
        run = run + 1 == runs.size() ? 0 : run + 1;
        edge = runs[run].first;
    }
}

} // namespace Near
