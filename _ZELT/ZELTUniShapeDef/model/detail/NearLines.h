#pragma once

// Whether the straight segments of a polyline come near one another anywhere but at their joints, found by
// a sweep across them. Where long segments lie side by side, as the spikes of a deep star do, their boxes
// all meet though the segments keep apart; the sweep looks only at segments that lie next to each other
// across it.

#include "KvGeLines.h"

#include <optional>
#include <utility>
#include <vector>

namespace ZeltShape {

/// A pair (earlier, later) of `lines` that come within `reach` of each other, other than two that follow
/// each other in the list and the first with the last; nothing when no such pair comes that near. Which
/// pair is given where several are near is not said. No coordinate may be so large that the product of
/// two differences overflows, and `reach` must be positive.
std::optional<std::pair<int, int>> NearPairBesidesJoints(const std::vector<KvGeLineSeg2d>& lines,
                                                         double reach);

} // namespace ZeltShape
