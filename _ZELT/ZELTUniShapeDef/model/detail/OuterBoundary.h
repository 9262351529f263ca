#pragma once

#include "model/detail/Vertices.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ZeltShape {

/// The outline that runs round the outside of the closed chain of chords through `corners`, which does not
/// repeat its first corner: counter-clockwise where `runsCounterClockwise`, else clockwise, from the chain's
/// leftmost corner on. Where two chords cross, it goes on along the one that turns outwards; a corner that
/// starts a chord, or the crossing where the outline turns onto it, keeps the chord's bulge. None where the
/// chain runs the other way round at its leftmost corner, the walk round does not come back to it, as where
/// chords cross at a corner or lie over each other, a corner is not a finite point, or the chords cross so
/// many times over that the walk would cost far more than the chain's length.
std::optional<Vertices> OuterBoundaryOf(const Vertices& corners, bool runsCounterClockwise);

/// An outline traced round a closed chain of chords, and how far rounding may have moved each of its
/// corners from where it lies exactly, by corner.
struct TracedOutline
{
    Vertices corners;
    std::vector<double> rounding;
};

/// The outline that runs round the inside of the closed chain of chords through `corners`, which does not
/// repeat its first corner, the chain running counter-clockwise where `runsCounterClockwise`, else
/// clockwise: the walk along the chords' way from the first piece of a chord between its corners and
/// crossings whose chord and middle `startsOn` accepts, or the loop that the walk comes round to where it
/// does not come back to that piece. Where two chords cross, it goes on along the one that turns inwards,
/// so that it bounds what lies on the inner side of the chords it passes; a corner or crossing where it
/// turns onto a chord keeps the chord's bulge, and one that it passes straight through is none of its own.
/// None where no piece is accepted, a corner is not a finite point, or the chords cross so many times over
/// that the walk would cost far more than the chain's length. Where rounding may have moved each corner of
/// the chain by `rounding`, by corner, a corner of the outline that is one of them keeps its figure, and a
/// crossing takes the largest of those of the corners of the two chords that cross there; with none, every
/// corner's is 0. Where `mayStartOn` is given, it must accept each chord of which `startsOn` may accept a
/// piece; where it accepts none, none is found at once, without a crossing looked for.
std::optional<TracedOutline> InnerBoundaryOf(const Vertices& corners, bool runsCounterClockwise,
                                             const std::function<bool(int, const KvGePoint2d&)>& startsOn,
                                             std::span<const double> rounding = {},
                                             const std::function<bool(int)>& mayStartOn = {});

/// The outline that runs round the inside of the closed chain of chords through `corners`, as
/// `InnerBoundaryOf` walks it, that bounds the room holding `point`: the walk from the piece of a chord that
/// a ray from the point to its right meets first. None where that piece has the point on its outer side,
/// as where the point lies in no room that the chain runs round its way, the walk does not come back to
/// it, a corner is not a finite point, or the chords cross so many times over that the walk would cost far
/// more than the chain's length. Whether the outline holds the point is left to the caller to tell, as
/// where the ray passes through a crossing, it meets two pieces at once. Rounding is told as by
/// `InnerBoundaryOf`.
std::optional<TracedOutline> InnerBoundaryRound(const Vertices& corners, bool runsCounterClockwise,
                                                const KvGePoint2d& point,
                                                std::span<const double> rounding = {});

} // namespace ZeltShape
