#pragma once

#include "BatchOverlays.h"
#include "FaceNotes.h"

#include <optional>

namespace Near {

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
/// loops, those of other batches with none.
std::optional<Faces> CombinedInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                       KvDb::BoolOperType operation, const Faces& second,
                                       BatchOverlays& overlays, std::vector<KnownBoxes>& boxes);

} // namespace Near
