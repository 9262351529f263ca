#pragma once

#include "KvGeTol.h"

#include <algorithm>
#include <limits>

namespace KvGe {

/// The point tolerance, widened to the rounding error of coordinates as large as `magnitude`.
inline double Reach(const KvGeTol& tol, double magnitude)
{
    constexpr double kRelativeError = 16 * std::numeric_limits<double>::epsilon();
    return std::max(tol.equalPoint(), kRelativeError * magnitude);
}

} // namespace KvGe
