#pragma once

#include "PolykernOverlay.h"

namespace Polykern {

/// In tolerances: how far apart segments must stay for the noding to leave them to themselves. Points this
/// far apart are neither joined nor put on each other's segments.
inline constexpr double kApartMargin = 2.0;

/// Splits and merges the segments until they meet only at their ends, and no two run along each other.
/// Arcs come out monotone in x and y. Returns whether it cut segments where they cross.
bool nodeSegments(OverlayInput& graph, double tolerance);

} // namespace Polykern
