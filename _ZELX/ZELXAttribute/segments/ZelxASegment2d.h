#pragma once

#include "ZELXAttribute_export.h"
#include "ZelxTSegmentAttribute.h"

/// A line, an arc or a circle as a link of a plane contour. It is filed as the kernel's segment.
class ZELXATTRIBUTE_EXPORT ZelxASegment2d : public ZelxTSegmentAttribute<ZeltGe::Segment2d>
{
public:
    using ZelxTSegmentAttribute::SetValue;

    /// A first or third point is snapped to the horizontal or the vertical through the other of the two
    /// when it misses it by less than `gZelxEpsLength` millimetres.
    bool SetValue(long par, const KvGePoint2d& value, int index) override;
};
