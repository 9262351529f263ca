/*
 * Gives a lone segment in space its last-point parameter, translated to the third point before the
 * base class handles it, and compares two such segments for colinearity. The comparison first
 * demands equal types, then compares carriers: infinite lines or whole circles, never the end
 * points.
 */
#include "ZelxASingleSegment3d.h"

#include "KvGeArcComparison.h"
#include "ZelxEpsLength.h"

#include <cmath>

namespace {

KvGeLine3d LineOf(const ZeltGe::SingleSegment3d& segment)
{
    // The line runs from last to first point; its direction has no bearing on colinearity.
    return {segment.GetLastPoint(), segment.GetFirstPoint()};
}

bool HaveOneCenterAndRadius(const ZeltGe::Segment3d& first, const ZeltGe::Segment3d& second)
{
    // Both arcs are fetched as circular arcs so that centre and radius can be compared directly.
    KvGeCircArc3d firstArc;
    KvGeCircArc3d secondArc;
    first.GetCircArcSegment(firstArc, false);
    second.GetCircArcSegment(secondArc, false);
    return KvGe::haveOneCenterAndRadius(firstArc, secondArc, gZelxEpsLength);
}

} // namespace

ZelxASingleSegment3d::ZelxASingleSegment3d(const ZeltGe::SingleSegment3d& segment)
    : ZeltGe::Segment3d(segment)
{}

ZelxASingleSegment3d::ZelxASingleSegment3d(const ZelxASegment3d& segment, const KvGePoint3d& last)
    : ZeltGe::Segment3d(segment)
{
    if (GetDefinitionType() == ZeltGe::eLine)
        SetLastPoint(last);
}

bool ZelxASingleSegment3d::GetValue(long par, KvGePoint3d& out, int index) const
{
    return ZelxASegment3d::GetValue(LastPointAsThird(par), out, index);
}

bool ZelxASingleSegment3d::SetValue(long par, const KvGePoint3d& value, int index)
{
    return ZelxASegment3d::SetValue(LastPointAsThird(par), value, index);
}

bool ZelxASingleSegment3d::isColinear(const ZelxASingleSegment3d& other) const
{
    const long type = GetSegmentType();
    if (type != other.GetSegmentType())
        return false;
    if (type == ZeltGe::eLine)
        return LineOf(*this).isColinearTo(LineOf(other));
    // Two quarter arcs of radius 5 about one centre pass even if they do not touch. Two circles
    // get this far as well, and end here with false.
    return type == ZeltGe::eArc && HaveOneCenterAndRadius(*this, other);
}
