#pragma once

// Where faces meet only at corners that they share, an overlay of all gives each face back as it is, but
// for the corner it starts at and where it is filed. The overlay numbers points as they come, the faces in
// their order and the corners of each in turn, and a point that came before keeps its first number. Each
// face starts at its corner of the least number, and the faces are filed by their edges whose ends have
// the least numbers. So a face moves or turns only where a face that it shares a corner with came before
// it, and filing it anew moves or turns only faces that share corners with it: those, and the new face,
// are all that the next union must file anew.

#include "FaceNotes.h"

namespace Near {

/// What filing by corners made of a union.
enum class CornerUnion
{
    kUnited,
    /// The faces are unchanged, and filing by corners forgotten.
    kNotFiled,
    /// The same, where an overlay of a loop alone failed, as an overlay of all may fail: that is the one to
    /// try.
    kOverlayAll,
};

/// Where `operation` unites and `second` is one face, unites it into `first` as an overlay of all would: to
/// the same faces in the same order, each from the same corner. Only where the new face is plain, and every
/// face is plain and comes back as it is from an overlay of its own, or lies clear of all others and comes
/// back as it is or with the next loops of its orbits, and faces meet only at corners of their outlines
/// that they share, nothing coming near a hole; files anew only the new face and those that may move.
/// `notes` are those of the faces of `first`, and `index` is kept beside them; `steps` are the region's.
CornerUnion UnitedAtCorners(Faces& first, std::vector<FaceNote>& notes, KvDbRegion::CornerIndex& index,
                            std::uint64_t& steps, KvDb::BoolOperType operation, const Faces& second);

} // namespace Near
