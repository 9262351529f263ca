#pragma once

// Holes of a face that come near each other, as empty cells of a grid that touch at corners do, are traced
// by the overlay as one loop through the points they share and cut there into their pieces, so each of them
// comes out as an overlay of all of them gives it, not as an overlay of it alone. Where they keep clear of
// the outline, of the second operand and of every other loop, an overlay of all gives them back as an
// overlay of those holes alone in a frame does: their corners are numbered in the same order, and nothing
// else comes near them. Where that gives each back as it stands and in their order, filed by a corner among
// them, they stay out, and are merged with the new holes by the places of their own first corners. That
// files them as the overlay of all does where only holes of the cluster lie between each hole and the one
// it is filed by: every hole that goes through then lies on the same side of both.

#include "NearFaces.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

struct KvDbRegion::ClusterOverlays
{
    /// What went into an overlay of a cluster alone, each hole's size and the bits of its corners and
    /// bulges in their order, and where it gave each back as it stands, in their order, each filed by a
    /// corner among them, the hole, by its place among them, at whose corner each is filed; nothing
    /// otherwise. That depends on nothing else, so it holds wherever the same holes come together again.
    struct Overlay
    {
        std::vector<std::uint64_t> input;
        std::optional<std::vector<std::uint32_t>> filedBy;
    };

    /// The overlays by a hash of what went in, and how many words their inputs hold in all.
    std::unordered_multimap<std::uint64_t, Overlay> overlays;
    std::size_t words = 0;
};

namespace Near {

/// Leaves out of the holes of each near face that go through the overlay each cluster of crowded holes,
/// those whose boxes meet chained together, that stands as it is (above): none of them meets `reach` or the
/// box of another near face's outline, or steps along an orbit, none comes near the outline, and an overlay
/// of the cluster alone gives each back as it stands. Such overlays are kept in `overlays`, made where it is
/// null and copied where a copy of the region shares it, and taken from there where the same holes went
/// through one before.
void LeaveOutStandingClusters(const Faces& first, const std::vector<FaceNote>& notes,
                              std::vector<NearFace>& near, const Box& reach,
                              std::shared_ptr<KvDbRegion::ClusterOverlays>& overlays);

} // namespace Near
