#pragma once

#include <algorithm>

namespace Polykern {

/// Narrows `entry` and `exit`, shares of a segment that lie within a box so far, to those that also lie
/// between `low` and `high` along one axis, where the segment starts at `from` and moves by `by`. False
/// where no share is left. A segment that does not move along the axis keeps its shares unless it lies
/// below `low` or above `high`.
inline bool narrowToSlab(double from, double by, double low, double high, double& entry, double& exit)
{
    if (by == 0.0)
        return !(from < low || from > high);
    const double first = (low - from) / by;
    const double second = (high - from) / by;
    entry = std::max(entry, std::min(first, second));
    exit = std::min(exit, std::max(first, second));
    return !(entry > exit);
}

} // namespace Polykern
