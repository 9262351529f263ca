/*
 * Answers length, point, derivative and area queries on a planar segment by converting it to the
 * modeller's form on each call, and lifts it into world space through the entity's plane.
 */
#include "KvDbSegment.h"

#include "KvDbExtents.h"
#include "detail/ModellerArcs.h"

KvDbSegment KvDbSegment::leaving(const std::vector<KvDbVertex>& vertices, std::size_t index)
{
    // `index` must name an existing vertex, as an empty list would make the modulo divide by zero.
    return {vertices[index].point, vertices[(index + 1) % vertices.size()].point, vertices[index].bulge};
}

bool KvDbSegment::isArc() const
{
    // The arc's height over its chord: bulge 1 on a chord of 10 gives 5, the radius of that half
    // circle.
    const double height = std::abs(bulge) * start.distanceTo(end) / 2.0;
    const bool isFlat = height <= KvGeContext::gTol.equalPoint();
    return !isFlat && start != end;
}

double KvDbSegment::length() const
{
    return ToModeller(*this).length();
}

KvGePoint2d KvDbSegment::pointAt(double fraction) const
{
    return FromModeller(ToModeller(*this).pointAt(fraction));
}

KvGeVector2d KvDbSegment::derivativeAt(double fraction) const
{
    return FromModeller(ToModeller(*this).derivativeAt(fraction)).asVector();
}

double KvDbSegment::areaAbout(const KvGePoint2d& pole) const
{
    return ToModeller(*this).areaAbout(ToModeller(pole));
}

KvGeCircArc3d KvDbSegment::arcIn(const KvDbEntityPlane& plane) const
{
    const KvGeCircArc2d flat = arc();
    // The angles run counter-clockwise about the axis, so a clockwise arc takes the reversed
    // normal.
    const KvGeVector3d axis = flat.isClockWise() ? -plane.normal() : plane.normal();
    return KvGeCircArc3d(plane.toWorld(flat.center()), axis, plane.toWorld(flat.refVec()), flat.radius(),
                         flat.startAng(), flat.endAng());
}

KvGeLineSeg3d KvDbSegment::chordIn(const KvDbEntityPlane& plane) const
{
    return KvGeLineSeg3d(plane.toWorld(start), plane.toWorld(end));
}

void KvDbSegment::addTo(KvDbExtents& extents, const KvDbEntityPlane& plane) const
{
    extents.addPoint(plane.toWorld(start));
    extents.addPoint(plane.toWorld(end));
    // An arc can reach beyond its end points, while a flat segment has no arc to build.
    if (isArc())
        extents.addArc(arcIn(plane));
}
