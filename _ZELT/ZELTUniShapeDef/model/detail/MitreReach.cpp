/*
 * Finds where a corner's two shifted edges meet and tests that point against a box widened on
 * every side by a slack.
 */
#include "model/detail/MitreReach.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cmath>

namespace ZeltShape {

double MitreSlack(const OutlineBox& box, double shift)
{
    const double extent =
        std::max({std::abs(box.low.x), std::abs(box.low.y), std::abs(box.high.x), std::abs(box.high.y)});
    // The 1.0 keeps the rounding part at one tolerance or more for boxes near the origin.
    return std::abs(shift) + KvGeContext::gTol.equalPoint() * (1.0 + extent);
}

bool MitreLiesBeyond(const OutlineBox& box, double slack, const KvGePoint2d& point,
                     const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift)
{
    const KvGeVector2d normalIn = edgeIn.perpVector().normal();
    const KvGeVector2d normalOut = edgeOut.perpVector().normal();
    const double meeting = 1.0 + normalIn.dotProduct(normalOut);
    // Edges that double straight back have opposite normals, so the sum is 0 and the division
    // below would fail; NaN also lands here.
    if (!(meeting > 0.0))
        return true;
    // At a square left turn the sum is 1, so a shift of 1 moves the corner by (-1, 1) for edges
    // along +x, then +y.
    const KvGePoint2d mitre = point + (normalIn + normalOut) * (shift / meeting);
    return mitre.x < box.low.x - slack || mitre.y < box.low.y - slack || mitre.x > box.high.x + slack ||
           mitre.y > box.high.y + slack;
}

} // namespace ZeltShape
