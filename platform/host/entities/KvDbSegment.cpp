#include "KvDbSegment.h"

#include "detail/ArcExtents.h"

#include <cmath>

namespace {

double SweepOf(const KvDbSegment& segment)
{
    return segment.isArc() ? 4.0 * std::atan(segment.bulge) : 0.0;
}

/// The length of an arc's chord, over that of the arc.
double ChordRatio(double sweep)
{
    return sweep == 0.0 ? 1.0 : std::sin(sweep / 2.0) / (sweep / 2.0);
}

} // namespace

KvDbSegment KvDbSegment::leaving(const std::vector<KvDbVertex>& vertices, std::size_t index)
{
    return {vertices[index].point, vertices[(index + 1) % vertices.size()].point, vertices[index].bulge};
}

double KvDbSegment::length() const
{
    return start.distanceTo(end) / ChordRatio(SweepOf(*this));
}

KvGePoint2d KvDbSegment::pointAt(double fraction) const
{
    if (fraction == 1.0)
        return end;
    return start + derivativeAt(fraction / 2.0) * (fraction * ChordRatio(fraction * SweepOf(*this)));
}

KvGeVector2d KvDbSegment::derivativeAt(double fraction) const
{
    const double sweep = SweepOf(*this);
    KvGeVector2d atMiddle = (end - start) / ChordRatio(sweep);
    return atMiddle.rotateBy((fraction - 0.5) * sweep);
}

double KvDbSegment::areaAbout(const KvGePoint2d& pole) const
{
    const double triangle = (start - pole).crossProduct(end - pole) / 2.0;
    if (!isArc())
        return triangle;
    const double sweep = SweepOf(*this);
    const double radius = length() / sweep;
    return triangle + radius * radius * (sweep - std::sin(sweep)) / 2.0;
}

KvGeCircArc3d KvDbSegment::arcIn(const KvDbEntityPlane& plane) const
{
    const KvGeCircArc2d flat = arc();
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
    if (isArc())
        AddArc(extents, arcIn(plane));
}
