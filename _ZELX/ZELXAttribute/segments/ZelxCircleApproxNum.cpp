/*
 * Picks a fixed facet count for certain contexts and otherwise leaves the count to the kernel,
 * which derives it from radius and sweep.
 */
#include "ZelxCircleApproxNum.h"

#include "ZeltGeFunctions.h"

#include <algorithm>

int ZelxCircleApproxNum(double radius, double angle, int context)
{
    constexpr int kContextsWithFixedCount[] = {402, 403};
    constexpr int kFixedCount = 32;

    if (std::ranges::count(kContextsWithFixedCount, context) > 0)
        return kFixedCount;
    return ZeltGe::CircleApproxNum(radius, angle);
}
