#include "model/detail/MitreReach.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cmath>

namespace ZeltShape {

namespace {

/// Whether the mitre of a corner between the edges `edgeIn` and `edgeOut`, which turn back by more than a
/// right angle, shifted by `shift`, may reach farther than `clearance` from the corner.
bool MitreMayReachFartherThan(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift,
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

} // namespace

double MitreSlack(const OutlineBox& box, double shift)
{
    const double extent =
        std::max({std::abs(box.low.x), std::abs(box.low.y), std::abs(box.high.x), std::abs(box.high.y)});
    return std::abs(shift) + KvGeContext::gTol.equalPoint() * (1.0 + extent);
}

bool MitreLeaves(const OutlineBox& box, double slack, const KvGePoint2d& point, const KvGeVector2d& edgeIn,
                 const KvGeVector2d& edgeOut, double shift)
{
    const double clearance =
        std::min({point.x - box.low.x, box.high.x - point.x, point.y - box.low.y, box.high.y - point.y}) +
        slack;
    if (!MitreMayReachFartherThan(edgeIn, edgeOut, shift, clearance))
        return false;
    const KvGeVector2d normalIn = edgeIn.perpVector().normal();
    const KvGeVector2d normalOut = edgeOut.perpVector().normal();
    const double meeting = 1.0 + normalIn.dotProduct(normalOut);
    if (!(meeting > 0.0))
        return true;
    const KvGePoint2d mitre = point + (normalIn + normalOut) * (shift / meeting);
    return mitre.x < box.low.x - slack || mitre.y < box.low.y - slack || mitre.x > box.high.x + slack ||
           mitre.y > box.high.y + slack;
}

} // namespace ZeltShape
