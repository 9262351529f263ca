#include "detail/PlaneSlice.h"

namespace Polykern {

template <class Frame>
FlatBox sliceOf(const OrientedBox& box, const Frame& boxFrame, const Plane& plane, const PlaneFrame& frame,
                double reach)
{
    std::array<double, kBoxCorners> heights{};
    std::array<Point2d, kBoxCorners> flat{};
    for (int corner = 0; corner < kBoxCorners; ++corner) {
        const Point3d point = boxFrame.pointAt(cornerOf(box, corner).asVector());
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

template FlatBox sliceOf(const OrientedBox& box, const WorldFrame& boxFrame, const Plane& plane,
                         const PlaneFrame& frame, double reach);
template FlatBox sliceOf(const OrientedBox& box, const BoxFrame& boxFrame, const Plane& plane,
                         const PlaneFrame& frame, double reach);

} // namespace Polykern
