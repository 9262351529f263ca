/*
 * Extends the extents by the arc's two ends and by the points between them where x, y or z peaks.
 */
#include "KvDbExtents.h"
#include "KvGeAngles.h"
#include "KvGeCircArc3d.h"

#include <initializer_list>

void KvDbExtents::addArc(const KvGeCircArc3d& arc)
{
    addPoint(arc.startPoint());
    addPoint(arc.endPoint());

    // Each coordinate has an extreme every half turn.
    const KvGeVector3d atZero = arc.refVec();
    const KvGeVector3d atQuarterTurn = arc.normal().crossProduct(atZero);
    for (const KvGeVector3d& axis : {KvGeVector3d::kXAxis, KvGeVector3d::kYAxis, KvGeVector3d::kZAxis}) {
        // A coordinate varies as a·cos + b·sin, which peaks at atan2(b, a).
        const double extreme = std::atan2(atQuarterTurn.dotProduct(axis), atZero.dotProduct(axis));
        // Rounds up to the first extreme at or after the start: for a peak at π/2 and a start of
        // 0.5, ceil(-0.34) is 0 and the angle stays π/2. Beyond the second extreme the points
        // repeat.
        const double firstOnArc = extreme + KvGe::kPi * std::ceil((arc.startAng() - extreme) / KvGe::kPi);
        for (const double angle : {firstOnArc, firstOnArc + KvGe::kPi}) {
            if (angle < arc.endAng())
                addPoint(arc.evalPoint(angle));
        }
    }
}
