#pragma once

// A union asks of many faces whether their edges come near a contour that lies well inside their boxes: a
// square nested in the hole of another, or a face inside one that sprawls round it. Each plain loop keeps a
// hollow, a box that none of its edges comes near, so that a contour within it is told clear of the loop,
// and inside or outside it, without going over the loop's edges.

#include "CornerContacts.h"
#include "LoopBoxes.h"

namespace Near {

using LoopHollow = KvDbRegion::LoopHollow;
using LoopNote = KvDbRegion::LoopNote;

/// The hollow of a loop of no more corners than a plain face has, made and kept in its note; nothing where
/// the loop has arcs or corners that are not finite.
const LoopHollow* MadeHollow(const Loop& loop, LoopNote& note);

/// The hollow of the loop whose note is `note`, made the first time it is asked for; nothing where the loop
/// has arcs, corners that are not finite, or more corners than a plain face has.
inline const LoopHollow* HollowOf(const Loop& loop, LoopNote& note)
{
    if (note.hollow)
        return &*note.hollow;
    return loop.size() > kMostPlainCorners ? nullptr : MadeHollow(loop, note);
}

/// Whether the loop has straight edges only, and corners of finite coordinates, as `IsStraightAndFinite`
/// tells: as a loop with a hollow has.
inline bool IsStraightAndFinite(const Loop& loop, const LoopNote& note)
{
    return note.hollow || IsStraightAndFinite(loop);
}

/// Whether `box` lies within the loop's hollow, so that no edge of the loop meets it as `ChordMeets` tells.
/// The hollow is made where the loop's box holds `box`, as it may then repay making it: the box of a loop
/// that a contour nests in.
inline bool LiesInHollow(const Loop& loop, LoopNote& note, const Box& box)
{
    const LoopHollow* hollow = Holds(note.box, box) ? HollowOf(loop, note) : nullptr;
    return hollow && Holds(hollow->box, box);
}

/// The same where the loop's note keeps a hollow already: for loops whose notes are new, as making a hollow
/// costs more than looking at the loop's edges once.
inline bool LiesInKeptHollow(const LoopNote& note, const Box& box)
{
    return note.hollow && Holds(note.hollow->box, box);
}

/// Whether the loop encloses the point, as `Encloses` tells, told from its hollow where it keeps one and the
/// point lies in it.
inline bool Encloses(const Loop& loop, const LoopNote& note, const KvGePoint2d& point)
{
    if (note.hollow && Holds(note.hollow->box, point))
        return note.hollow->isInside;
    return Encloses(loop, point);
}

/// Forgets the loop's hollow, where the loop changed and its note stays.
inline void ForgetHollow(LoopNote& note)
{
    note.hollow.reset();
}

} // namespace Near
