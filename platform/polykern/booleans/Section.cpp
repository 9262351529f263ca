/*
 * Cuts away what lies on the side that the plane's normal points to, by measuring the body in the
 * plane's frame and subtracting a block that covers that side.
 */
#include "PolykernBody.h"
#include "PolykernFaults.h"

#include "detail/OrientedBox.h"
#include "detail/PlaneFrame.h"
#include "detail/Topology.h"

namespace Polykern {

/// The half-space is a block that stands on the plane and overhangs the body on every other side.
Body& Body::operator-=(const Plane& plane)
{
    faults::countCall();
    if (!plane.isValid())
        throw eDegenerateGeometry;
    if (isEmpty())
        return *this;

    const PlaneFrame frame(plane, vertexList()->point());
    OrientedBox extents;
    for (const Vertex* vertex = vertexList(); vertex; vertex = vertex->next()) {
        const Point2d place = frame.flatten(vertex->point());
        extents.add({place.x, place.y, plane.signedDistanceTo(vertex->point())});
    }
    if (extents.high.z <= kFlushTolerance)
        return *this;
    if (extents.low.z >= -kFlushTolerance) {
        init();
        return *this;
    }

    // Extents of 0 to 4, 0 to 3 and -5 to 7 give a margin of 13, a corner at (-13, -13, 0) and a
    // block of 30 by 29 by 20.
    const double margin = (extents.high - extents.low).length();
    const Point3d corner(extents.low.x - margin, extents.low.y - margin, 0.0);
    Body block = box(corner, extents.high + Vector3d(margin, margin, margin) - corner.asVector());
    block.transform({frame.origin, frame.xAxis, frame.yAxis, plane.normal});
    return *this -= block;
}

} // namespace Polykern
