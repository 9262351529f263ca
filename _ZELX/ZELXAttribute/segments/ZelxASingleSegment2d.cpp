/*
 * Lets a lone segment answer to the last point by translating that parameter to the third point
 * before the base class sees it. Setting the last point therefore gets the same axis snapping as
 * the third.
 */
#include "ZelxASingleSegment2d.h"

ZelxASingleSegment2d::ZelxASingleSegment2d(const ZeltGe::SingleSegment2d& segment)
    : ZeltGe::Segment2d(segment)
{}

ZelxASingleSegment2d::ZelxASingleSegment2d(const ZelxASegment2d& segment, const KvGePoint2d& last)
    : ZeltGe::Segment2d(segment)
{
    if (GetDefinitionType() == ZeltGe::eLine)
        SetLastPoint(last);
}

bool ZelxASingleSegment2d::GetValue(long par, KvGePoint2d& out, int index) const
{
    return ZelxASegment2d::GetValue(LastPointAsThird(par), out, index);
}

bool ZelxASingleSegment2d::SetValue(long par, const KvGePoint2d& value, int index)
{
    return ZelxASegment2d::SetValue(LastPointAsThird(par), value, index);
}
