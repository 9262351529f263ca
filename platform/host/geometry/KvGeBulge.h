#pragma once

#include "KvGePoint2d.h"

#include <cmath>

/// The bulge of a segment is the tangent of a quarter of its sweep: 0 for a line, and negative for an arc
/// that turns clockwise.
namespace KvGe {

inline constexpr double kHalfCircleBulge = 1.0;

inline double sweepOfBulge(double bulge)
{
    return 4.0 * std::atan(bulge);
}

inline double bulgeOfSweep(double sweep)
{
    return std::tan(sweep / 4.0);
}

/// The point half-way along the segment, straight or curved.
inline KvGePoint2d middleOfSegment(const KvGePoint2d& start, const KvGePoint2d& end, double bulge)
{
    const KvGeVector2d halfChord = (end - start) / 2.0;
    return start + halfChord - halfChord.perpVector() * bulge;
}

} // namespace KvGe
