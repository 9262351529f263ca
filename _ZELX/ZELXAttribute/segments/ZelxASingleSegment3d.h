#pragma once

#include "ZelxASegment3d.h"

/// A line, an arc or a circle in space that stands alone. `ZELX_PAR_LASTPOINT` is another name
/// for its third point. It is a `ZelxASegment3d` too, and can be read and assigned as one.
class ZELXATTRIBUTE_EXPORT ZelxASingleSegment3d : public ZeltGe::SingleSegment3d, public ZelxASegment3d
{
public:
    ZelxASingleSegment3d() = default;
    ZelxASingleSegment3d(const ZeltGe::SingleSegment3d& segment);

    /// `last` ends a segment that is stored as a line; any other keeps its third point.
    ZelxASingleSegment3d(const ZelxASegment3d& segment, const KvGePoint3d& last);

    using ZelxASegment3d::GetValue;
    using ZelxASegment3d::SetValue;
    bool GetValue(long par, KvGePoint3d& out, int index) const override;
    bool SetValue(long par, const KvGePoint3d& value, int index) override;

    /// Whether both are lines on one line, or arcs of one centre and radius within `gZelxEpsLength`.
    /// Circles are never colinear, and the planes of two arcs are not compared.
    bool isColinear(const ZelxASingleSegment3d& other) const;
};
