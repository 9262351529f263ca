#pragma once

#include "model/detail/Vertices.h"

#include <optional>

namespace ZeltShape {

/// The outline that runs round the outside of the closed chain of chords through `corners`, which does not
/// repeat its first corner: counter-clockwise where `runsCounterClockwise`, else clockwise, from the chain's
/// leftmost corner on. Where two chords cross, it goes on along the one that turns outwards; a corner that
/// starts a chord, or the crossing where the outline turns onto it, keeps the chord's bulge. None where the
/// chain runs the other way round at its leftmost corner, the walk round does not come back to it, as where
/// chords cross at a corner or lie over each other, a corner is not a finite point, or the chords cross so
/// many times over that the walk would cost far more than the chain's length.
std::optional<Vertices> OuterBoundaryOf(const Vertices& corners, bool runsCounterClockwise);

} // namespace ZeltShape
