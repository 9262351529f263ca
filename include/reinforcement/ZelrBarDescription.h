#pragma once

#include "KvGeMatrix3d.h"
#include "KvGeVector3d.h"
#include "ZELTString.h"

#include <utility>
#include <vector>

class ZelrRealBar;

/// One bar in memory. A number in a member's name is the parameter that the member stands for.
struct ZelrBarDescription
{
    /// The diameter.
    double Value805 = 0.0;
    /// The real diameter.
    double Value918 = 0.0;
    /// The steel grade.
    ZELTString Text806;
    /// The steel type.
    long Value803 = 1;
    /// The length mode.
    long Value808 = 1;
    /// The cover mode. It is written into bars but never read from them.
    long Value900 = 0;
    /// The position.
    long Value889 = 0;

    /// The geometry of a bar that is not bound to a shape. Borrowed.
    ZelrRealBar* RealBar = nullptr;
    /// Whether the bar has a hook at its start and at its end.
    bool Hook1 = false;
    bool Hook2 = false;
    bool BoundToShape = false;

    /// The name of the shape that the bar is bound to.
    ZELTString ShapeText;
    /// The texts of the shape service and of the job settings when the bar was read.
    ZELTString ServiceText;
    ZELTString JobText;

    /// The lengths of the hooks, and their angles in radians.
    double Hook1Value = 0.0;
    double Hook2Value = 0.0;
    double Hook1Angle = 0.0;
    double Hook2Angle = 0.0;

    /// Where the shape lies.
    KvGeMatrix3d Placement;
    /// Set by the caller: the origin of `Placement` is the nearer end of the bar's first segment.
    bool AtFirstSegmentEnd = false;
    /// The shape's dimensions by name.
    std::vector<std::pair<ZELTString, double>> ShapeCodes;

    /// Not 0 when the four lists are in use. They are equally long, and give for each segment the cover,
    /// the side cover and whether each of these applies.
    long SegmentMode = 0;
    std::vector<double> SegmentValues615;
    std::vector<double> SegmentValues614;
    std::vector<long> SegmentCodes612;
    std::vector<long> SegmentCodes613;

    KvGeVector3d Direction;
};
