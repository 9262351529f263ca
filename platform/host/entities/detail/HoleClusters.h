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
#include <vector>

struct KvDbRegion::HoleCluster
{
    /// How many holes went into the overlay, each of which shares this.
    std::size_t holes = 0;
    /// Where none of them came near the outline and the overlay gave each back as it stands, in their order,
    /// each filed by a corner among them: the hole, by its place among them, at whose corner each is filed.
    /// Nothing otherwise.
    std::optional<std::vector<std::uint32_t>> filedBy;
};

namespace Near {

/// Leaves out of the holes of `nearFace` that go through the overlay each cluster of crowded holes, those
/// whose boxes meet chained together, that stands as it is (above): none of them meets `reach` or the box of
/// another near face's outline, or steps along an orbit, and an overlay of the cluster alone, tried once
/// for it and kept on its holes' notes, gives each back as it stands. `near` holds every near face, and
/// `nearFace` is among them.
void LeaveOutStandingClusters(const Faces& first, std::vector<FaceNote>& notes,
                              const std::vector<NearFace>& near, NearFace& nearFace, const Box& reach);

} // namespace Near
