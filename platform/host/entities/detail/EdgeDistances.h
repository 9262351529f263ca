#pragma once

// How far apart two edges of loops lie, straight or arcs.

#include "KvGePoint2d.h"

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

/// How far apart the edges lie at least; 0 where they meet. Where either is straight, that is how far
/// apart they lie; two arcs lie no nearer than the chord of the one that strays less from it, less that
/// reach, lies from the other. Rounding may make it wrong by a few units in the last place of the
/// coordinates.
double DistanceBetween(const EdgeShape& one, const EdgeShape& other);

} // namespace Near
