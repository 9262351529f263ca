#pragma once

#include "model/detail/MitreReach.h"
#include "model/detail/Vertices.h"

#include <optional>
#include <span>

namespace ZeltShape {

/// What an outline `grown`, closed by repetition and cut out of `outline`, closed by repetition, of doubled
/// signed area `area`, grown by `growth`, becomes: itself where it holds every point within the distance of
/// the outline; else the outline round the outside of the outline's edges shifted outwards by the distance,
/// where that one does; else itself all the same. Where the growth exceeds the outline's features, a loop
/// cut off between edges that cross across the outline can take the outline with it; this mends that.
/// Edges are taken as their chords; a vertex keeps the bulge of the edge it starts.
Vertices CheckedGrowth(Vertices grown, const Vertices& outline, double area, double growth);

/// What is left of `outline`, closed by repetition, of doubled signed area `area`, shrunk by `shrink`, a
/// positive distance, where cutting off the loops of its shifted edges left nothing: the outline round the
/// inside of those edges, closed by repetition, from the first stretch of them that runs the way of its
/// edge and lies within the outline at least the distance from its edges; where that one runs round the
/// outline's way, lies within the outline with each of its vertices at least the distance from the
/// outline's edges, and keeps the distance from each vertex of the outline. Traced round the chords between
/// the shifted corners, or, where that finds none such, as where the mitre of a sharp corner overshoots its
/// neighbours, round the shifted edges themselves; where that finds none such either, as where corners that
/// turn nearly back on themselves have mitres that run on past the middle, round the shifted edges with
/// those of each corner that turns by more than a right angle joined by a square cap the distance clear of
/// it, but only where the mean of those corners lies within the outline farther than the distance from its
/// edges, so that something must stand. Where that mean so lies and what any of the three traced first
/// does not hold it, as a sliver between valleys or what stands of one spike does not, the room of the
/// capped edges that holds the mean stands in its place where that one passes the same check. None
/// otherwise, as where the outline is nowhere wide enough, which is told first where every point within it
/// lies well nearer than the distance to its edges. Where the shrink splits the outline, only one part
/// stands. Edges are taken as their chords; a vertex keeps the bulge of the edge it starts. Where
/// `shiftedCorners` is given, it holds the outline's corners, without the closing repeat, already moved
/// along their mitres by `ShiftedLeft` so that each edge is shifted inwards by the shrink.
std::optional<Vertices> ShrunkWhereCutAway(const Vertices& outline, double area, double shrink,
                                           const Vertices* shiftedCorners = nullptr);

/// What stands of `outline`, closed by repetition, of doubled signed area `area`, shrunk by `shrink`, a
/// positive distance, where the cut of loops of its shifted edges left `shrunk`, closed by repetition, every
/// point at least the distance inside: `shrunk`, unless the mean of the corners that turn by more than a
/// right angle lies within the outline farther than the distance from its edges and `shrunk` does not hold
/// it, as where the shorter way round cut off the middle of a sunburst shrunk by nearly half its spikes'
/// width and kept what stands of one spike; then the room that holds the mean, traced round the shifted
/// edges capped at those corners as `ShrunkWhereCutAway` traces it, where that one is every point at least
/// the distance inside the outline, and else `shrunk` all the same. Where it holds the mean, or the mean
/// lies nearer the edges, but the mitre of such a corner lies beyond `box`, which holds the outline, so that
/// its edges cut right across the outline, as at a sharp valley between the teeth of a comb over a thin
/// back, the trace round the capped edges goes in its place where it passes the same check, encloses
/// more, holds the mean of the corners of `shrunk` and has a corner the distance clear outside it.
Vertices ShrunkHoldingTheMiddle(Vertices shrunk, const Vertices& outline, double area, double shrink,
                                const OutlineBox& box);

/// Whether `shrunk`, closed by repetition, is every point at least `shrink`, a positive distance, inside
/// `outline`, closed by repetition, of doubled signed area `area`, as far as their vertices tell: it runs
/// round the outline's way, each of its vertices lies within the outline at least the distance from the
/// outline's edges, and each vertex of the outline keeps the distance from its edges. Where rounding may
/// have moved each vertex of `shrunk` by `rounding`, by vertex, each is allowed that much nearer.
bool LiesAllWithin(const Vertices& shrunk, const Vertices& outline, double area, double shrink,
                   std::span<const double> rounding = {});

} // namespace ZeltShape
