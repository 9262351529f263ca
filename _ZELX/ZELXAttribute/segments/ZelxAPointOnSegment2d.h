#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxASingleSegment2d.h"
#include "ZelxIObjectAttribute.h"

/// A point kept as an offset along a segment, which `ZELX_PAR_POINT` reads and writes as a point.
/// Only the offset is filed, and only to DWG: the owner supplies the segment and its limit.
class ZELXATTRIBUTE_EXPORT ZelxAPointOnSegment2d : public ZelxIObjectAttribute
{
public:
    static const short m_nVersion;

    ZelxASingleSegment2d GetSegment() const { return m_segment; }
    ZelxASingleSegment2d GetLimit() const { return m_limit; }

    /// Given points are first projected onto `limit`, unless that has no length.
    void SetSegmentAndLimit(const ZelxASingleSegment2d& segment, const ZelxASingleSegment2d& limit) const;

    /// The limit becomes `segment` itself, extended at each end by a hundred times its length.
    void SetSegmentNoLimit(const ZelxASingleSegment2d& segment) const;

    void SetOffset(double offset) { m_offset = offset; }
    double GetOffset() const { return m_offset; }

    /// Takes the offset of the place nearest to `point` within the limit. It may lie beyond the segment.
    void SetPoint(const KvGePoint2d& point);
    KvGePoint2d GetPoint() const { return m_segment.GetPointAt(m_offset); }

    /// The unit normal to the left of the segment, at the point.
    KvGeVector2d GetPerpVector() const;

    using ZelxIObjectAttribute::GetValue;
    using ZelxIObjectAttribute::SetValue;
    bool GetValue(long par, KvGePoint2d& out, int index) const override;
    bool SetValue(long par, const KvGePoint2d& value, int index) override;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

private:
    mutable ZelxASingleSegment2d m_segment;
    mutable ZelxASingleSegment2d m_limit;
    double m_offset = 0.0;
};
