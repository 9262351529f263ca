#pragma once

#include "LoopBoxes.h"

namespace Near {

using LoopNote = KvDbRegion::LoopNote;
using FaceNote = KvDbRegion::FaceNote;

/// The note of a loop with its box, not yet known to come near another or to settle.
LoopNote NoteOf(const Loop& loop);

/// The notes of the faces: their loops' boxes, the holes that come near their outline or each other, and
/// the faces that come near each other. Boxes are swept, so that this costs no square of the loops.
std::vector<FaceNote> NotesOf(const Faces& faces);

/// Whether an overlay of the loop alone, the outline at 0 and the holes after it, gives it back as it is
/// to the bit. Tried with `SettlesAlone` once, and kept in `note`.
bool SettlesAlone(const Face& face, std::size_t loop, const LoopNote& note);
inline bool Settles(const Face& face, std::size_t loop, LoopNote& note)
{
    if (!note.settles)
        note.settles = SettlesAlone(face, loop, note);
    return *note.settles;
}

/// Whether a face that lies clear of the second operand and of all other faces comes out of the overlay
/// as it is: each of its loops settles, and no hole comes near another loop. Tried with `StaysAlone`
/// once, and kept in `note`.
bool StaysAlone(const Face& face, FaceNote& note);
inline bool StaysAsItIs(const Face& face, FaceNote& note)
{
    if (!note.staysAsItIs)
        note.staysAsItIs = StaysAlone(face, note);
    return *note.staysAsItIs;
}

/// Marks the holes `fresh` that come near the outline or another hole, and those other holes. Holes that
/// are not fresh must be known not to come near the outline.
void MarkCrowdedHoles(const Face& face, FaceNote& note, const std::vector<std::size_t>& fresh);

/// Marks the faces `fresh` that come near another face, and those others. Marks are never taken back.
void MarkCrowdedFaces(const Faces& faces, std::vector<FaceNote>& notes,
                      const std::vector<std::size_t>& fresh);

} // namespace Near
