#pragma once

#include "LoopOrbits.h"

#include <optional>

namespace Near {

/// A face of the first operand that goes through the overlay, with those of its holes that do, by rising
/// index.
struct NearFace
{
    std::size_t face;
    std::vector<std::size_t> holes;
};

/// The faces of `first` that go through the overlay, by rising index, with their holes that do: those that
/// come near the second operand, whose box is `reach`, or near other loops, those that an overlay of their
/// own changes, unless it takes the next loop of its orbit, and the holes of near faces that meet another
/// near face, which may lie inside them. Tries, and notes, whether loops settle or have orbits where that
/// decides it. The loops that stay out of the overlay and take the next loop of their orbit, whose orbits
/// do not come round yet, go to `orbiting`, by rising index. Only the faces `lookedAt`, by rising index, are
/// looked at, or all where it holds nothing: the others must be quiet and keep clear of `reach`. Where
/// `mayLeaveChains`, a face that meets others only at shared corners stays out where it may
/// (`MayStayOutAtCorners`); otherwise every face that comes near another goes through.
std::vector<NearFace> NearFacesOf(const Faces& first, std::vector<FaceNote>& notes, const Faces& second,
                                  const Box& reach, const std::optional<std::vector<std::size_t>>& lookedAt,
                                  std::vector<LoopIndex>& orbiting, bool mayLeaveChains);

/// Whether the near faces hold more than half of the loops of a large region, when overlaying all costs
/// little more than overlaying them, and less than failing to. In a small region either costs little. Where
/// the near faces are no more than half of the faces, they must hold more than two thirds of the loops: an
/// overlay of all notes every face anew.
bool AreMostLoops(const Faces& first, const std::vector<NearFace>& near);

/// Whether the near faces hold a fifth of the loops of a region large enough to chain its faces at corners
/// or more.
bool AreManyLoops(const Faces& first, const std::vector<NearFace>& near);

/// Whether the crowded faces among those looked at, `lookedAt` as for `NearFacesOf`, are already most
/// loops as `AreMostLoops` counts them: every such face goes through the overlay, so the near faces are
/// then most loops whatever the others do, and the region is overlaid whole without asking them.
bool AreMostLoopsWhenCrowded(const Faces& first, const std::vector<FaceNote>& notes,
                             const std::optional<std::vector<std::size_t>>& lookedAt);

} // namespace Near
