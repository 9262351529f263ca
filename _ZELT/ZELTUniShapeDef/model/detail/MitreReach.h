#pragma once

#include "KvGePoint2d.h"
#include "KvGeVector2d.h"

namespace ZeltShape {

/// The corners of a box that holds an outline.
struct OutlineBox
{
    KvGePoint2d low;
    KvGePoint2d high;
};

/// How far beyond `box` a mitre of edges shifted by `shift` must lie to be taken as outside it: the distance
/// and the rounding of coordinates of the box's size.
double MitreSlack(const OutlineBox& box, double shift);

/// Whether the mitre of the corner at `point`, between the edges `edgeIn` and `edgeOut` whose shifted edges
/// part where both are shifted to their left by `shift` and which turn back by more than a right angle,
/// lies beyond `box` by more than `slack`: it then lies outside the outline that the box holds, and the
/// shifted edges that run on to it cut right across the outline. The mitre is found only where it may
/// reach farther than the corner's clearance of the box, which is told without a root.
bool MitreLeaves(const OutlineBox& box, double slack, const KvGePoint2d& point, const KvGeVector2d& edgeIn,
                 const KvGeVector2d& edgeOut, double shift);

} // namespace ZeltShape
