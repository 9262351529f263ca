#pragma once

#include "BatchOverlays.h"
#include "FaceNotes.h"
#include "NearAssembly.h"

#include <optional>

namespace Near {

/// `NewFacesOf` the overlay of the near faces of `first` with `second`, taken batch by batch where they fall
/// into batches that lie apart, as `CombinedInBatches` takes all faces, and from `overlays` for a batch that
/// the second operand does not join and that went through an overlay lately: the same faces, places and
/// order. Nothing where a near face goes through without some of its holes, the near faces make one batch,
/// or the batches' faces cannot be told so: an overlay fails at its first tolerance, gives a face that
/// stays apart with holes, or tells a place by a point that it made. Then the overlay of all near faces is
/// the one to try.
std::optional<std::vector<NewFace>> NewFacesInBatches(const Faces& first, const std::vector<FaceNote>& notes,
                                                      const std::vector<NearFace>& near,
                                                      KvDb::BoolOperType operation, const Faces& second,
                                                      BatchOverlays& overlays);

} // namespace Near
