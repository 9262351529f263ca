/*
 * Converts points both ways between the Kv and Polykern types, and segments only towards Polykern.
 */
#pragma once

#include "KvDbSegment.h"
#include "PolykernArc2d.h"

inline Polykern::Point2d ToModeller(const KvGePoint2d& point)
{
    return {point.x, point.y};
}

inline KvGePoint2d FromModeller(const Polykern::Point2d& point)
{
    return {point.x, point.y};
}

inline Polykern::Arc2d ToModeller(const KvDbSegment& segment)
{
    /* Where `isArc()` is false the bulge passed is 0.0, whatever `segment.bulge` holds. */
    return {ToModeller(segment.start), ToModeller(segment.end), segment.isArc() ? segment.bulge : 0.0};
}
