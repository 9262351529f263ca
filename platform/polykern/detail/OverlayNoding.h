#pragma once

#include "PolykernOverlay.h"

namespace Polykern {

/// Splits and merges the segments until they meet only at their ends, and no two have the same ends.
void nodeSegments(OverlayInput& graph, double tolerance);

} // namespace Polykern
