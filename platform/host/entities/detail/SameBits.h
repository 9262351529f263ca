#pragma once

#include "KvGePoint2d.h"

#include <bit>
#include <cstdint>

namespace Near {

/// Whether two numbers are the same to the bit: 0.0 and -0.0 differ, and a number that is none equals
/// itself.
inline bool IsSameBits(double one, double other)
{
    return std::bit_cast<std::uint64_t>(one) == std::bit_cast<std::uint64_t>(other);
}

/// Whether two points are the same to the bit.
inline bool IsSamePoint(const KvGePoint2d& one, const KvGePoint2d& other)
{
    return IsSameBits(one.x, other.x) && IsSameBits(one.y, other.y);
}

} // namespace Near
