/*
 * Turns points into an offset along a segment and back. A point given is first held within the
 * limit, then measured on the segment; only that offset is stored. The owner must therefore set
 * segment and limit before it sets or asks for a point, and again after reading from DWG. Giving
 * another segment keeps the offset, so the point moves along with it.
 */
#include "ZelxAPointOnSegment2d.h"

#include "DwgFiling.h"

const short ZelxAPointOnSegment2d::m_nVersion = 1;

void ZelxAPointOnSegment2d::SetSegmentAndLimit(const ZelxASingleSegment2d& segment,
                                               const ZelxASingleSegment2d& limit) const
{
    m_segment = segment;
    m_limit = limit;
}

void ZelxAPointOnSegment2d::SetSegmentNoLimit(const ZelxASingleSegment2d& segment) const
{
    constexpr double kReachInLengths = 100.0;

    // The limit starts as a copy and is then stretched: a segment of length 2 gets 200 more at
    // each end, 402 in all.
    SetSegmentAndLimit(segment, segment);
    const double reach = kReachInLengths * segment.GetLength();
    m_limit.Extend(reach, reach, true);
}

void ZelxAPointOnSegment2d::SetPoint(const KvGePoint2d& point)
{
    // A limit without length would pull every point onto one spot, so it is passed over.
    const KvGePoint2d limited = m_limit.GetLength() > 0.0 ? m_limit.GetClosestPoint(point, false) : point;
    m_offset = m_segment.GetClosestPointOffset(limited, true);
}

KvGeVector2d ZelxAPointOnSegment2d::GetPerpVector() const
{
    return m_segment.GetTangent(GetPoint()).perpVector().normal();
}

bool ZelxAPointOnSegment2d::GetValue(long par, KvGePoint2d& out, int /*index*/) const
{
    if (par != ZELX_PAR_POINT)
        return false;
    out = GetPoint();
    return true;
}

bool ZelxAPointOnSegment2d::SetValue(long par, const KvGePoint2d& value, int /*index*/)
{
    if (par != ZELX_PAR_POINT)
        return false;
    SetPoint(value);
    return true;
}

Kvad::ErrorStatus ZelxAPointOnSegment2d::dwgInFields(KvDbDwgFiler* filer)
{
    return Dwg::ReadRecord(filer, m_nVersion, m_offset);
}

Kvad::ErrorStatus ZelxAPointOnSegment2d::dwgOutFields(KvDbDwgFiler* filer) const
{
    return Dwg::WriteRecord(filer, m_nVersion, m_offset);
}
