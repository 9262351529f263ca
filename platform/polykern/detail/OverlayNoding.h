#pragma once

#include "PolykernOverlay.h"

namespace Polykern {

/// Splits and merges the segments until they meet only at their ends, and no two run along each other.
/// Arcs come out monotone in x and y. Returns whether it cut segments where they cross.
bool nodeSegments(OverlayInput& graph, double tolerance);

} // namespace Polykern
