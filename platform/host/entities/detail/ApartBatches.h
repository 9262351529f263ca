#pragma once

#include "BatchOverlays.h"
#include "FaceNotes.h"

#include <optional>

namespace Near {

/// Where a face that `CombinedInBatches` gives came from: the boxes of its loops where they are known, and
/// where it came out of a kept overlay of a batch, that overlay, the face's place among its faces and the
/// batch's number among those of that overlay of the whole region.
struct BatchedFace
{
    KnownBoxes boxes = nullptr;
    BatchOverlays::Overlay* overlay = nullptr;
    std::size_t index = 0;
    std::size_t batch = 0;
    /// Where the face came back from its batch as it went in and is left where it lies in the region until
    /// `TakeFacesLeftInPlace` moves it, its index there; the combined faces hold an empty face in its stead.
    std::optional<std::size_t> leftAt;
};

/// `Combined` of the faces, taken batch by batch where they fall into batches that lie apart, beyond the
/// overlay's reach of each other, as rows do along y and, from the second overlay of the whole region that
/// `overlays` counts on, the stretches of a row between gaps along x: what an overlay of all gives, in its
/// order, to the bit, at the cost of overlays that never pair edges of one row with those of another, as an
/// overlay of rows side by side pairs them. Nothing where the faces make one
/// batch, or where the batches' overlays cannot be filed as an overlay of all files them: one fails at its
/// first tolerance or files a loop by a point that it made. Then the overlay of all is the one to try. The
/// faces' boxes are those of their `notes`, where these are theirs. A batch that the second operand does not
/// join and that went through an overlay lately, as it stands, takes what came out of it from `overlays`,
/// which keeps the others' overlays; the faces that come out of such a batch come with the boxes of their
/// loops and their kept overlay in `sources`, those of other batches with none. The kept overlays stay
/// where they are until the next overlay that may ask for kept ones starts. Where `leavesInPlace`, the faces
/// of a batch whose kept overlay gave them back as they went in are not copied: each is left in `first`, as
/// its source tells, and must be moved into what this gives by `TakeFacesLeftInPlace`.
std::optional<Faces> CombinedInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                       KvDb::BoolOperType operation, const Faces& second,
                                       BatchOverlays& overlays, std::vector<BatchedFace>& sources,
                                       bool leavesInPlace);

/// Moves the faces that `CombinedInBatches` left in `first` into their places in `combined`.
void TakeFacesLeftInPlace(Faces& first, Faces& combined, const std::vector<BatchedFace>& sources);

/// The notes of `faces`, which `CombinedInBatches` gave with `sources`, as `NotesOf(faces,
/// tellsCornerMeetings, boxes)` makes them: a face of a kept overlay takes how it comes near the others of
/// its batch from that overlay, and is measured only against those of other batches. A face that was left in
/// place takes its note from `before`, the notes of the faces that went in, made fresh where it lies, and
/// knows whether its loops settle from its own note, as `SettledLoops` would tell it: no other loop of the
/// region is the same as one that stays.
std::vector<FaceNote> NotesOfBatched(const Faces& faces, bool tellsCornerMeetings,
                                     const std::vector<BatchedFace>& sources, std::vector<FaceNote>& before);

/// Whether each face that `CombinedInBatches` gave was left in place.
std::vector<bool> FacesLeftInPlace(const std::vector<BatchedFace>& sources);

} // namespace Near
