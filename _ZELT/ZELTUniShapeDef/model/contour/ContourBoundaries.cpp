#include "ZELTBaseContour.h"

#include "KvGeConversions.h"
#include "ZELTCyclicIndex.h"
#include "model/detail/Placement.h"
#include "model/detail/Vertices.h"

using namespace ZeltShape;

namespace {

/// A point of the circle belongs to the arc when it lies on the side of the chord to which the arc bulges.
void AddAxisExtremes(const KvGeCircArc2d& arc, const Vertex& start, const KvGePoint2d& end, KvDbExtents& box)
{
    const KvGeVector2d chord = end - start.point;
    const double radius = arc.radius();
    const KvGeVector2d spokes[] = {{radius, 0.0}, {0.0, radius}, {-radius, 0.0}, {0.0, -radius}};
    for (const KvGeVector2d& spoke : spokes) {
        const KvGePoint2d extreme = arc.center() + spoke;
        if (start.bulge * chord.crossProduct(extreme - start.point) < 0.0)
            box.addPoint(KvGe::to3d(extreme));
    }
}

/// Grows `box`, which holds the start of the segment already, by the rest of it. A point that the box
/// holds already changes nothing, not even the sign of a zero, so each vertex needs adding only once.
void AddSegment(const KvDbPolyline& polyline, int segment, const KvGePoint2d& start, const KvGePoint2d& end,
                KvDbExtents& box)
{
    box.addPoint(KvGe::to3d(end));

    const double bulge = BulgeAt(polyline, segment);
    KvGeCircArc2d arc;
    if (bulge != 0.0 && polyline.getArcSegAt(segment, arc) == Kvad::eOk)
        AddAxisExtremes(arc, {start, bulge}, end, box);
}

} // namespace

bool ZELTBaseContour::getBoundaries(int first, int last, KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    if (numVerts() == 0)
        return false;

    const int segmentCount = numVerts() - 1;
    if (segmentCount == 0) {
        maxCorner = minCorner = PointAt(*m_polyline, 0);
        return true;
    }

    KvDbExtents box;
    ZELTCyclicIndex segment(first, segmentCount);
    const int firstSegment = segment.value();
    const int lastSegment = ZELTCyclicIndex(last, segmentCount).value();
    KvGePoint2d start;
    do {
        // The walk starts afresh at its first segment and where it wraps round to the first vertex.
        if (segment == firstSegment || segment == 0) {
            start = PointAt(*m_polyline, segment.value());
            box.addPoint(KvGe::to3d(start));
        }
        const KvGePoint2d end = PointAt(*m_polyline, segment.value() + 1);
        AddSegment(*m_polyline, segment.value(), start, end, box);
        start = end;
    } while (segment++ != lastSegment);

    GetCorners(box, maxCorner, minCorner);
    return true;
}

bool ZELTBaseContour::getBoundaries(int segment, KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    return getBoundaries(segment, segment, maxCorner, minCorner);
}

bool ZELTBaseContour::getBoundaries(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    if (!m_boundaries || numVerts() == 0)
        return getBoundaries(0, -1, maxCorner, minCorner);

    maxCorner = m_boundaries->maxCorner;
    minCorner = m_boundaries->minCorner;
    return true;
}

void ZELTBaseContour::keepBoundaries()
{
    Corners box;
    if (!m_boundaries && getBoundaries(box.maxCorner, box.minCorner))
        m_boundaries = box;
}

void ZELTBaseContour::getGeomExtents(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    if (!getBoundaries(maxCorner, minCorner))
        maxCorner = minCorner = KvGePoint2d();
}

void ZELTBaseContour::getGeomExtents(KvDbExtents& extents) const
{
    KvGePoint2d maxCorner;
    KvGePoint2d minCorner;
    getGeomExtents(maxCorner, minCorner);
    extents.set(KvGe::to3d(minCorner), KvGe::to3d(maxCorner));
}
