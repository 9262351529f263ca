#pragma once

#include "PolykernPlane.h"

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

/// The box, in `frame`, round all that `box` holds within `reach` of `plane`: it holds nothing where the box
/// lies farther off. Each edge of the box adds its part within reach, found where the corners lie in the
/// frame, as flattening keeps straight lines straight.
inline FlatBox sliceOf(const OrientedBox& box, const Plane& plane, const PlaneFrame& frame, double reach)
{
    std::array<double, kBoxCorners> heights{};
    std::array<Point2d, kBoxCorners> flat{};
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Point3d point = cornerOf(box, corner);
        heights[corner] = plane.signedDistanceTo(point);
        flat[corner] = frame.flatten(point);
    }
    FlatBox slice;
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        for (const int side : {1, 2, 4}) {
            // Each edge of the box once, from its low end.
            if ((corner & side) != 0)
                continue;
            const int other = corner | side;
            double from = 0.0;
            double to = 1.0;
            if (!narrowToSlab(heights[corner], heights[other] - heights[corner], -reach, reach, from, to))
                continue;
            const Point2d along = flat[other] - flat[corner];
            slice.add(flat[corner] + along * from);
            slice.add(flat[corner] + along * to);
        }
    }
    return slice;
}

} // namespace Polykern
