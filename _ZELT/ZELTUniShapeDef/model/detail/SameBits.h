#pragma once

// Equality to the last bit, for values kept or passed on where a result must stay exactly as it was: the
// operators of the host's points are tolerant, and 0.0 == -0.0 although the two give different results.

#include "KvGePoint2d.h"
#include "KvGeVector3d.h"

#include <bit>
#include <cstdint>

namespace ZeltShape {

inline bool IsSameBits(double first, double second)
{
    return std::bit_cast<std::uint64_t>(first) == std::bit_cast<std::uint64_t>(second);
}

inline bool IsSameBits(const KvGePoint2d& first, const KvGePoint2d& second)
{
    return IsSameBits(first.x, second.x) && IsSameBits(first.y, second.y);
}

/// Whether `normal` is exactly that of a new polyline.
inline bool IsUpright(const KvGeVector3d& normal)
{
    const KvGeVector3d& upright = KvGeVector3d::kZAxis;
    return IsSameBits(normal.x, upright.x) && IsSameBits(normal.y, upright.y) &&
           IsSameBits(normal.z, upright.z);
}

} // namespace ZeltShape
