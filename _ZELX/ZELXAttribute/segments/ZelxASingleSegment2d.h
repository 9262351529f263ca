#pragma once

#include "ZelxASegment2d.h"

/// A line, an arc or a circle in the plane that stands alone. `ZELX_PAR_LASTPOINT` is another name
/// for its third point. It is a `ZelxASegment2d` too, and can be read and assigned as one.
class ZELXATTRIBUTE_EXPORT ZelxASingleSegment2d : public ZeltGe::SingleSegment2d, public ZelxASegment2d
{
public:
    ZelxASingleSegment2d() = default;
    ZelxASingleSegment2d(const ZeltGe::SingleSegment2d& segment);

    /// `last` ends a segment that is stored as a line; any other keeps its third point.
    ZelxASingleSegment2d(const ZelxASegment2d& segment, const KvGePoint2d& last);

    using ZelxASegment2d::GetValue;
    using ZelxASegment2d::SetValue;
    bool GetValue(long par, KvGePoint2d& out, int index) const override;
    bool SetValue(long par, const KvGePoint2d& value, int index) override;
};
