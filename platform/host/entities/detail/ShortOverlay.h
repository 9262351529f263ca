#pragma once

#include "OutlineStretches.h"
#include "RegionOverlay.h"

namespace Near {

/// `CombinedAtFirstTolerance` of one face without holes with `second`, by a union or a subtraction, with
/// the points numbered alike, but worked out from its outline cut short where that outline is long and
/// meets the box `reach` of `second` along a few edges: each stretch comes back in place of the chords
/// that stood for it. Nothing where the overlay did not give each chord back as it went in, between the
/// edges round it as they went in, where it began a loop with a chord that stands for more than one edge
/// (a loop is filed by where its first edge leads, and such a chord leads elsewhere than the outline's
/// own edge), or where the outline can't be cut short. `runs` are those of the
/// outline, or are made; the outline that takes all stretches comes with its own, and with `arcBulges`, the
/// bulges known of its arcs, and those that its arcs stepped on to.
std::optional<std::vector<TracedFace>>
CombinedCutShort(const Loop& outline, std::vector<EdgeRun>& runs,
                 const std::shared_ptr<const KvDbRegion::ArcBulges>& arcBulges, KvDb::BoolOperType operation,
                 const Faces& second, const Box& reach);

} // namespace Near
