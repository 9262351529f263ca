#pragma once

#include "model/detail/Vertices.h"

namespace ZeltShape {

/// What an outline `grown`, closed by repetition and cut out of `outline`, closed by repetition, of doubled
/// signed area `area`, grown by `growth`, becomes: itself where it holds every point within the distance of
/// the outline; else the outline round the outside of the outline's edges shifted outwards by the distance,
/// where that one does; else itself all the same. Where the growth exceeds the outline's features, a loop
/// cut off between edges that cross across the outline can take the outline with it; this mends that.
/// Edges are taken as their chords; a vertex keeps the bulge of the edge it starts.
Vertices CheckedGrowth(Vertices grown, const Vertices& outline, double area, double growth);

} // namespace ZeltShape
