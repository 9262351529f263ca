#pragma once

#include "KvGePoint2d.h"
#include "KvGeVector2d.h"

#include <algorithm>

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

/// Whether the mitre of the corner at `point`, between the edges `edgeIn` and `edgeOut` shifted to their left
/// by `shift`, lies beyond `box` by more than `slack`.
bool MitreLiesBeyond(const OutlineBox& box, double slack, const KvGePoint2d& point,
                     const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift);

/// Whether the mitre of a corner between the edges `edgeIn` and `edgeOut`, which turn back by more than a
/// right angle, shifted by `shift`, may reach farther than `clearance` from the corner: told without a root,
/// as it is asked of every such corner of a shrink.
inline bool MitreMayReachFartherThan(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift,
                                     double clearance)
{
    // The squared mitre is 2 shift² |in||out| / (|in||out| + in·out), where in·out is negative.
    const double reachSquared = clearance * clearance;
    const double doubledShiftSquared = 2.0 * shift * shift;
    if (doubledShiftSquared >= reachSquared)
        return true;
    const double lengthsBound =
        reachSquared * -edgeIn.dotProduct(edgeOut) / (reachSquared - doubledShiftSquared);
    return edgeIn.lengthSqrd() * edgeOut.lengthSqrd() < lengthsBound * lengthsBound;
}

/// Whether the mitre of the corner at `point`, between the edges `edgeIn` and `edgeOut` whose shifted edges
/// part where both are shifted to their left by `shift` and which turn back by more than a right angle,
/// lies beyond `box` by more than `slack`: it then lies outside the outline that the box holds, and the
/// shifted edges that run on to it cut right across the outline. The mitre is found only where it may
/// reach farther than the corner's clearance of the box.
inline bool MitreLeaves(const OutlineBox& box, double slack, const KvGePoint2d& point,
                        const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift)
{
    const double clearance =
        std::min({point.x - box.low.x, box.high.x - point.x, point.y - box.low.y, box.high.y - point.y}) +
        slack;
    return MitreMayReachFartherThan(edgeIn, edgeOut, shift, clearance) &&
           MitreLiesBeyond(box, slack, point, edgeIn, edgeOut, shift);
}

} // namespace ZeltShape
