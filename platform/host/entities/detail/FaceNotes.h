#pragma once

#include "LoopBoxes.h"

#include <cstdint>
#include <memory>
#include <optional>

/// The loops that overlaying a loop alone gives, pass after pass: the first that was tried, then each
/// one's overlay, while none comes round again, and then where the overlay of the last comes round to.
struct KvDbRegion::LoopOrbit
{
    std::vector<Loop> loops;
    std::optional<std::size_t> comesRoundTo;
    /// Round every loop of the orbit and the loop's note before it, as `BoxOf` gives it.
    Box box{};
};

namespace Near {

using LoopNote = KvDbRegion::LoopNote;
using FaceNote = KvDbRegion::FaceNote;

/// The note of a loop with its box, not yet known to come near another or to settle.
LoopNote NoteOf(const Loop& loop);

/// How a face is known to come near the others of its batch, faces that lie beyond the reach of every
/// other batch's, as `NotesOf` of the batch alone marks it.
struct KnownCrowding
{
    /// The face's batch; none where nothing is known.
    std::optional<std::size_t> batch;
    bool isCrowded = false;
    bool isCrowdedOtherwise = false;
};

/// The notes of the faces: their loops' boxes, the holes that come near their outline or each other, and
/// the faces that come near each other. Boxes are swept, so that this costs no square of the loops. Faces
/// that meet only at shared corners are told from those that come near otherwise where
/// `tellsCornerMeetings`; otherwise all that come near count as meeting otherwise. A face whose entry in
/// `knownBoxes` holds boxes takes those as its loops' boxes: they must be what `BoxOf` gives its loops. A
/// face whose entry in `knownCrowding` names a batch takes its marks from there, and is measured only
/// against faces of other batches, as the marks must be what measuring it against those of its own gives.
std::vector<FaceNote> NotesOf(const Faces& faces, bool tellsCornerMeetings = false,
                              const std::vector<KnownBoxes>& knownBoxes = {},
                              const std::vector<KnownCrowding>& knownCrowding = {});

/// The note that `NotesOf` makes of the face before it is measured against the others: its loops' boxes,
/// taken from `boxes` where it holds them, and the holes that come near its outline or each other.
FaceNote NoteOfFace(const Face& face, KnownBoxes boxes);

/// `NoteOfFace` of a face with the boxes of its loops, made in the room of `before`, the face's note before
/// an overlay of all gave it back as it was, which is left empty. Each loop that `before` knew to settle, not
/// behind its orbit and, of a hole, with the same box, is known to settle still, as its overlay of its own,
/// framed round that box, gives it back.
FaceNote NoteOfFaceInPlace(FaceNote& before, const Face& face, KnownBoxes boxes);

/// Marks the faces that come near each other in `notes`, made by `NoteOfFace`, as `NotesOf` does.
void MarkCrowdedFaces(const Faces& faces, std::vector<FaceNote>& notes, bool tellsCornerMeetings,
                      const std::vector<KnownCrowding>& knownCrowding);

/// The loop of the face whose note is at `loop` among the face's loop notes: the outline at 0, the holes
/// after it.
inline Loop& LoopAt(Face& face, std::size_t loop)
{
    return loop == 0 ? face.outline : face.holes[loop - 1];
}

/// Whether the loop's orbit is known to come round, so that each of its next loops is known.
inline bool ComesRound(const LoopNote& note)
{
    return note.orbit && note.orbit->comesRoundTo;
}

/// Gives the loop the loop of its orbit that its note stepped on to, where it is behind, once the note has
/// taken the steps that it owes of the region's `steps`. Answers whether the loop settled on the way, as an
/// orbit that comes round to its last loop does: then the face must forget how it comes out.
bool ShowLoop(Loop& loop, LoopNote& note, std::uint64_t steps);

/// Gives the face the loops that its notes stepped on to along their orbits, of the region's `steps`. Call
/// it before the face's loops or notes are read, or their notes forgotten.
void ShowLoops(Face& face, FaceNote& note, std::uint64_t steps);

/// `ShowLoops` where the face may hold loops behind their notes: not where it is known to stay as it is, as
/// its loops then settle.
inline void ShowLoopsIfBehind(Face& face, FaceNote& note, std::uint64_t steps)
{
    if (note.staysAsItIs != true)
        ShowLoops(face, note, steps);
}

/// `ShowLoops` for every face, where `notes` are theirs.
void ShowAllLoops(Faces& faces, std::vector<FaceNote>& notes, std::uint64_t steps);

/// Whether the loops have the same corners and bulges, to the bit.
bool IsSameLoop(const Loop& one, const Loop& other);

/// A box far round `box`, to be the outline of a face that holds as holes loops within `box`.
Loop FrameRound(const Box& box);

/// The loop that an overlay of it alone gives back, the outline of a face or, where `isHole`, a hole in a
/// face that is a box far round `box`; nothing where the overlay fails, gives another number of loops, or
/// files the loop by points that it made rather than by the loop's corners, as it may a sliver thinner than
/// the tolerance: an overlay of all would file that loop elsewhere than where its face lies.
std::optional<Loop> LoopAlone(const Loop& loop, bool isHole, const Box& box);

/// Whether an overlay of the loop alone, the outline at 0 and the holes after it, gives it back as it is
/// to the bit. Tried with `SettlesAlone` once, and kept in `note`; where it does not, the loop that the
/// overlay gave starts the loop's orbit.
bool SettlesAlone(const Face& face, std::size_t loop, LoopNote& note);
inline bool Settles(const Face& face, std::size_t loop, LoopNote& note)
{
    if (!note.settles)
        note.settles = SettlesAlone(face, loop, note);
    return *note.settles;
}

/// Whether a hole of the face comes near another loop of it.
bool HasCrowdedHole(const FaceNote& note);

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

/// Forgets whether the face comes out of an overlay as it is or with the next loops of their orbits, where
/// its loops or their notes changed.
inline void ForgetHowItComesOut(FaceNote& note)
{
    note.staysAsItIs.reset();
    note.takesItsOrbits.reset();
}

/// Marks the holes `fresh` that come near the outline or another hole, and those other holes. Holes that
/// are not fresh must be known not to come near the outline.
void MarkCrowdedHoles(const Face& face, FaceNote& note, const std::vector<std::size_t>& fresh);

/// Marks the face `fresh` where it comes near another face, and those others, of `others` or of all where
/// that holds nothing; all whose boxes meet its box must be among them. Marks are never taken back. The
/// faces that are read take their steps of the region's `steps` first. Tells faces that meet only at shared
/// corners as `NotesOf` does.
void MarkCrowdedFace(Faces& faces, std::vector<FaceNote>& notes, std::size_t fresh,
                     const std::optional<std::vector<std::size_t>>& others, std::uint64_t steps,
                     bool tellsCornerMeetings = false);

} // namespace Near
