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

/// `hash` with `word` mixed in by the multiplier of a 64-bit Fibonacci hash, for keys made of the bits of
/// numbers.
inline std::uint64_t MixedIn(std::uint64_t hash, std::uint64_t word)
{
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    return (std::rotl(hash, 23) ^ word) * kMultiplier;
}

} // namespace Near
