#pragma once

// How far apart two edges of loops lie, straight or arcs.

#include "LoopBoxes.h"

namespace Near {

/// An edge from `from` to `to`, straight where the bulge is 0, an arc otherwise, that strays as far as
/// `reach` from its chord.
struct EdgeShape
{
    KvGePoint2d from;
    KvGePoint2d to;
    double bulge = 0.0;
    double reach = 0.0;
};

/// The edge of the loop that leaves the corner `index`.
EdgeShape EdgeShapeOf(const Loop& loop, std::size_t index);

/// How far apart the edges lie at least; 0 where they meet. Where either is straight, that is how far
/// apart they lie; two arcs lie no nearer than the chord of the one that strays less from it, less that
/// reach, lies from the other, nor than their circles lie apart. Rounding may make it wrong by a few units
/// in the last place of the coordinates.
double DistanceBetween(const EdgeShape& one, const EdgeShape& other);

/// Whether the edges lie farther apart than the overlay reaches from both, with the rounding of
/// coordinates of their size.
bool LieApart(const EdgeShape& one, const EdgeShape& other);

/// Whether an edge of `loop` comes near the edge of `other` that leaves the corner `edge`, whose box is
/// `edgeBox`: their boxes meet, and they do not `LieApart`.
bool ComesNearEdge(const Loop& loop, const Loop& other, std::size_t edge, const Box& edgeBox);

} // namespace Near
