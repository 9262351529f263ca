#pragma once

#include "ZelrBarDescription.h"
#include "ZelrHwIData.h"

/// The end of the bar's first segment that is nearer to `point`, the start when neither is; `point`
/// itself for a bar without shape data.
KvGePoint3d NearerEndOfFirstSegment(ZelrHwIData bar, const KvGePoint3d& point);

KvGePoint3d OriginOf(const KvGeMatrix3d& placement);

/// Writes the diameters, the grade and the type, and the name that the library has for the diameter.
void WriteSteel(ZelrHwIData bar, const ZelrBarDescription& description);
