/*
 * Finds the plane that a chain of 3D vertices spans, and projects the chain onto a plane or into
 * 2D coordinates. The plane comes from three extreme vertices, which yield a normal and from it
 * two axes in the plane. The 2D conversion and the test for a point inside turn a copy of the
 * contour into the wanted frame and then drop the third coordinate, so the contour itself stays
 * unchanged.
 */
#include "ZelxContour3d.h"

#include "ZeltGeEpsilon.h"
#include "ZelxEpsLength.h"
#include "ZelxGeCast.h"
#include "detail/SegmentChain.h"

#include <algorithm>

namespace {

/// Ties go to the later axis.
int LongestAxis(const KvDbExtents& extents)
{
    const KvGeVector3d size = extents.maxPoint() - extents.minPoint();
    int longest = 0;
    for (const int axis : {1, 2}) {
        if (size[axis] >= size[longest])
            longest = axis;
    }
    return longest;
}

/// The first of the vertices to which `measure` gives the highest value.
template <class Measure>
KvGePoint3d HighestVertex(const ZelxContour3d& contour, Measure measure)
{
    const auto measureStart = [&](const ZelxASegment3d& segment) { return measure(segment.GetFirstPoint()); };
    // Dereferencing the result needs at least one vertex. GetFarthestPoints makes sure of that by
    // returning early when there are no extents.
    return std::ranges::max_element(contour, {}, measureStart)->GetFirstPoint();
}

/// Takes world coordinates to those along three axes through the origin.
KvGeMatrix3d WorldToFrame(const KvGeVector3d& xAxis, const KvGeVector3d& yAxis, const KvGeVector3d& zAxis)
{
    return KvGeMatrix3d().setToAlignCoordSys(KvGePoint3d::kOrigin, xAxis, yAxis, zAxis, KvGePoint3d::kOrigin,
                                             KvGeVector3d::kXAxis, KvGeVector3d::kYAxis,
                                             KvGeVector3d::kZAxis);
}

} // namespace

bool ZelxContour3d::GetFarthestPoints(KvGePoint3d& lowest, KvGePoint3d& aside, KvGePoint3d& highest) const
{
    KvDbExtents extents;
    if (!GetSimplifiedGeomExtents(extents))
        return false;

    const int axis = LongestAxis(extents);
    // Negating the coordinate lets the same search for a maximum find the minimum.
    lowest = HighestVertex(*this, [&](const KvGePoint3d& vertex) { return -vertex[axis]; });
    highest = HighestVertex(*this, [&](const KvGePoint3d& vertex) { return vertex[axis]; });

    const KvGeLine3d line(lowest, highest);
    aside = HighestVertex(*this, [&](const KvGePoint3d& vertex) { return line.distanceTo(vertex); });
    // Fails when the vertices coincide or lie on one line within the tolerance, since the cross
    // product taken from these points would then give no usable normal.
    return lowest != highest && line.distanceTo(aside) >= gZelxEpsLength;
}

bool ZelxContour3d::FindBestProjectionPlane(KvGeVector3d& xDir, KvGeVector3d& yDir) const
{
    // Set first, so that each early return below leaves valid axes behind.
    xDir = KvGeVector3d::kXAxis;
    yDir = KvGeVector3d::kYAxis;

    KvGePoint3d lowest;
    KvGePoint3d aside;
    KvGePoint3d highest;
    if (!GetFarthestPoints(lowest, aside, highest))
        return false;

    // Only the direction of the plane matters here, so it is laid through the origin. The
    // horizontal plane below passes there too, and the two meet in a line unless they are
    // parallel.
    const KvGePlane plane(KvGePoint3d::kOrigin, (lowest - aside).crossProduct(highest - aside));
    if (plane.normal().isParallelTo(KvGeVector3d::kZAxis))
        return true;

    KvGeLine3d horizontal;
    if (!plane.intersectWith(KvGePlane(KvGePoint3d::kOrigin, KvGeVector3d::kZAxis), horizontal))
        return false;
    xDir = horizontal.direction();
    // Crossing with the normal keeps the second axis in the plane and perpendicular to the first.
    // The cross product of first and second axis then points against the normal.
    yDir = xDir.crossProduct(plane.normal()).normal();
    return true;
}

bool ZelxContour3d::CastToPlane(const KvGePlane& plane, ZelxContour3d& out) const
{
    // A copy, because `out` may be this contour.
    const std::vector<ZelxASegment3d> segments = *this;
    out.clear();
    out.reserve(segments.size());
    for (const ZelxASegment3d& segment : segments) {
        if (!segment.IsLineSegment())
            return false;
        const KvGePoint3d projection = plane.closestPointTo(segment.GetFirstPoint());
        // Compares with the last vertex kept, not with the last one projected, so a series of tiny
        // steps cannot vanish altogether. The final vertex is not compared with the first.
        if (out.empty() || projection.distanceTo(out.back().GetFirstPoint()) > ZeltGe::g_eps.General())
            AppendLine(out, projection);
    }
    return true;
}

bool ZelxContour3d::IsInside(const KvGePoint3d& point, const KvGeVector3d& normal) const
{
    const KvGeVector3d zAxis = normal.normal();
    const KvGeVector3d xAxis = zAxis.perpVector();
    // The second axis is x cross z, the reverse of the right-handed choice, so the view is
    // mirrored. That does not matter, because mirroring contour and point alike leaves inside and
    // outside as they are.
    const KvGeMatrix3d toView = WorldToFrame(xAxis, xAxis.crossProduct(zAxis), zAxis);

    ZelxContour3d inView = *this;
    inView.transformBy(toView);
    return ZelxGe::CastXY(inView).IsInside(ZelxGe::CastXY(toView * point));
}

bool ZelxContour3d::ConvertToContour2d(ZelxContour& out, KvGeVector3d xDir, KvGeVector3d yDir) const
{
    xDir.normalize();
    yDir.normalize();

    ZelxContour3d inPlane = *this;
    inPlane.transformBy(WorldToFrame(xDir, yDir, xDir.crossProduct(yDir)));
    // Has to follow the turn, because the shift is measured in the new axes. If the first vertex
    // then lies at (5, 3, 7), all move by (-5, -3, -7). The check protects front() on an empty
    // contour.
    if (!inPlane.empty())
        inPlane.transformBy(KvGeMatrix3d::translation(-inPlane.front().GetFirstPoint().asVector()));
    out = ZelxGe::CastXY(inPlane);
    return true;
}
