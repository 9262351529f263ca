#pragma once

#include "detail/BooleanOperands.h"
#include "detail/OrientedBox.h"

#include <span>

namespace Polykern {

class Face;

/// Whether the box round the points of some face of `faces`, in `frame`, lies within `reach` of `box`, a box
/// in that frame, as `OrientedBox::gapTo` tells. The answer is the one that measuring each face whole gives;
/// the faces with few half-edges are asked first, and the walk of a face stops once the box round the
/// points met so far comes near, as the box round them all then does too.
POLYKERNLIB_EXPORT bool anyFaceNearToolBox(std::span<const Face* const> faces, const ToolFrame& frame,
                                           const OrientedBox& box, double reach);

} // namespace Polykern
