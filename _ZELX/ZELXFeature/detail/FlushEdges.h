#pragma once

#include "ZeltGeMultiBody.h"

/// Finds the stretches of `body`'s edges where `partner` touches it and their outer faces continue each
/// other, makes each an edge of its own and gives `color` to its side on the outer face.
void ColorFlushEdges(ZeltGe::MultiBody& body, const ZeltGe::MultiBody& partner, Polykern::Color color);
