#pragma once

// An overlay cuts an arc where it turns back in x or y and joins the pieces again, which may move its
// bulge, and the corners that the overlay made, in the last bits; the next overlay may move them again. A
// loop that lies clear of all else thus changes at every overlay of the region as an overlay of it alone
// changes it, and since those changes stay in the last bits, the loops that they give mostly come round
// again within a few passes. A loop whose next pass is known need not go through the overlay with the
// second operand: it takes the next loop of its orbit, which an overlay of it alone gives where it is not
// known yet. A union takes that step in the loop's note alone; the face is given the loop that the steps
// reach where it is next read. Once the orbit comes round, every next loop is known and no overlay of the
// loop alone can fail, so a union only counts the step for the whole region, and the note takes the steps it
// owes where it is read: a loop far from every union costs nothing at each of them.

#include "FaceNotes.h"

namespace Near {

/// A loop of a face of the first operand: the index of its face, then 0 for the outline or 1 more than
/// the index of the hole.
using LoopIndex = std::pair<std::size_t, std::size_t>;

/// Whether the loop, which does not settle, has an orbit: the overlay of it alone gave a loop.
inline bool HasOrbit(const LoopNote& note)
{
    return note.orbit != nullptr;
}

/// Whether a face that lies clear of the second operand and of all other faces comes out of the overlay
/// as it is or with the next loops of their orbits: no hole comes near another loop, and each loop settles
/// or has an orbit. Tried with `TakesItsOrbitsAlone` once, and kept in `note`.
bool TakesItsOrbitsAlone(const Face& face, FaceNote& note);
inline bool StaysOrTakesItsOrbit(const Face& face, FaceNote& note)
{
    if (!note.takesItsOrbits)
        note.takesItsOrbits = TakesItsOrbitsAlone(face, note);
    return *note.takesItsOrbits;
}

/// Finds by an overlay of each loop alone, which has an orbit, the next loop of its orbit where that is not
/// known yet, and notes it; the note's box then holds it. False where an overlay fails; that loop's face then
/// holds it as it stands, and its orbit is forgotten. `steps` are the region's.
bool FindNextLoops(Faces& faces, std::vector<FaceNote>& notes, const std::vector<LoopIndex>& loops,
                   std::uint64_t steps);

/// Steps each loop that stays out of the overlay and has an orbit on to the next loop of its orbit, as an
/// overlay would: `loops`, whose orbits do not come round yet and whose next loops are found, one by one,
/// and all whose orbits come round by counting the step in the region's `steps`. The steps are taken in the
/// notes; a face holds the loops they reach only once `ShowLoops` is called or the loop settles.
void TakeNextLoops(Faces& faces, std::vector<FaceNote>& notes, const std::vector<LoopIndex>& loops,
                   std::uint64_t& steps);

} // namespace Near
