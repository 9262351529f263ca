#pragma once

#include "ZELXAttribute_export.h"

/// The number of facets into which an arc of that radius and sweep is cut. In the contexts 402 and 403
/// it is 32, whatever the arc.
ZELXATTRIBUTE_EXPORT int ZelxCircleApproxNum(double radius, double angle, int context);
