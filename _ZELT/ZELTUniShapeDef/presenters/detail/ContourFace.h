#pragma once

#include "ZELTContour.h"
#include "ZeLTBody.h"

namespace ZeltShape {

/// The face within `contour`, carried into space by `frame`. It looks along `normal`, which is the frame's
/// Z direction or its opposite, and has `slices` facets for each arc or for a full circle. Empty for fewer
/// than three vertices. Throws what the modeller throws.
ZeLTBody ContourFace(ZELTContour contour, const Polykern::Transf3d& frame, const Polykern::Vector3d& normal,
                     int slices);

} // namespace ZeltShape
