#pragma once

#include "PolykernPlane.h"

#include "detail/BoxFrame.h"
#include "detail/FlatBox.h"
#include "detail/OrientedBox.h"
#include "detail/PlaneFrame.h"
#include "detail/SegmentInBox.h"

#include <array>

namespace Polykern {

/// Adds to `box`, in `frame`, the part of the segment from `start` to `end` that lies within `reach` of
/// `plane`.
inline void addSliceOf(FlatBox& box, const Point3d& start, const Point3d& end, const Plane& plane,
                       const PlaneFrame& frame, double reach)
{
    const double startHeight = plane.signedDistanceTo(start);
    const double endHeight = plane.signedDistanceTo(end);
    double from = 0.0;
    double to = 1.0;
    if (!narrowToSlab(startHeight, endHeight - startHeight, -reach, reach, from, to))
        return;
    box.add(frame.flatten(start + (end - start) * from));
    box.add(frame.flatten(start + (end - start) * to));
}

/// Whether the slice of `box`, a box in the frame of `boxFrame` (`BoxFrame` or `WorldFrame`), widened by
/// `margin`, overlaps `other`: told as soon as a part of it does. The slice is the box, in `frame`, round
/// all that `box` holds within `reach` of `plane`, and holds nothing where the box lies farther off. Each
/// edge of the box adds its part within reach, found where the corners lie in the frame, as flattening
/// keeps straight lines straight.
template <class Frame>
POLYKERNLIB_EXPORT bool sliceMeets(const OrientedBox& box, const Frame& boxFrame, const Plane& plane,
                                   const PlaneFrame& frame, double reach, double margin,
                                   const FlatBox& other);

} // namespace Polykern
