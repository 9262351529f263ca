#pragma once

// An overlay of faces alone depends on nothing but their loops, to the bit, and their order. Rows of circles
// that touch, whose batches lie apart, come back to where they stood once the overlay settles them or steps
// them round an orbit, so an overlay of such a batch is seldom new: the region keeps the overlays of the
// last few unions' batches, by what went in, and a batch that went in as it stands takes what came out.

#include "RegionOverlay.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct KvDbRegion::BatchOverlays
{
    /// What went into an overlay, the loops' sizes and the bits of their corners and bulges, and what came
    /// out of it.
    struct Overlay
    {
        std::vector<std::uint64_t> input;
        std::optional<std::vector<TracedFace>> traced;
        std::uint64_t lastAsked = 0;
    };

    /// The overlays by a hash of what went in.
    std::unordered_multimap<std::uint64_t, Overlay> overlays;
    /// The unions that asked for overlays.
    std::uint64_t unions = 0;
};

namespace Near {

using BatchOverlays = KvDbRegion::BatchOverlays;

/// `CombinedAtFirstTolerance(faces, operation, {})`, taken from `overlays` where the same faces, to the bit
/// and in the same order, went through one lately; kept there otherwise.
std::optional<std::vector<TracedFace>> OverlayOfBatch(BatchOverlays& overlays,
                                                      const std::vector<KvDbRegion::Face>& faces,
                                                      KvDb::BoolOperType operation);

/// Counts a union that asked for overlays of batches, and forgets those that the last few did not ask for.
void EndUnion(BatchOverlays& overlays);

} // namespace Near
