/*
 * Makes a segment in space from a plane one through the kernel's own assignment.
 */
#include "ZelxASegment3d.h"

ZelxASegment3d::ZelxASegment3d(const ZelxASegment2d& segment)
{
    ZeltGe::Segment3d::operator=(segment);
}
