#pragma once

#include "ZelrObject.h"
#include "ZelrReUtil.h"

/// The two points of a distribution's shape that are brought onto each bar's ends.
ZelrBarEnds ShapeReferenceOf(ZelrHwIData distribution);

/// Moves the start of `reference` onto that of `ends` and turns the bar about the Z axis to match them.
void PlaceBar(ZelrObject& bar, const ZelrBarEnds& reference, const ZelrBarEnds& ends);

int SubShapeCount(ZelrHwIData shape);
