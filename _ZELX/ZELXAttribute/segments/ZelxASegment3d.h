#pragma once

#include "ZelxASegment2d.h"

/// A line, an arc or a circle as a link of a contour in space. It is filed as the kernel's segment.
class ZELXATTRIBUTE_EXPORT ZelxASegment3d : public ZelxTSegmentAttribute<ZeltGe::Segment3d>
{
public:
    ZelxASegment3d() = default;

    /// The same segment at height 0.
    ZelxASegment3d(const ZelxASegment2d& segment);
};
