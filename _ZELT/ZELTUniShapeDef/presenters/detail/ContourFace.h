#pragma once

#include "ZELTContour.h"
#include "ZeLTBody.h"

namespace ZeltShape {

/// The face within `contour` that looks along `normal`, the Z direction or its opposite, carried into space
/// by `frame`. It has `slices` facets for each arc or for a full circle, and they lie alike in every frame.
/// Empty for fewer than three vertices. Throws what the modeller throws.
ZeLTBody ContourFace(ZELTContour contour, const Polykern::Vector3d& normal, const Polykern::Transf3d& frame,
                     int slices);

} // namespace ZeltShape
