#pragma once

#include <cstdint>

namespace ZeltShape {

/// A run of bits in a filed flag word.
struct FlagField
{
    int firstBit;
    int width = 1;

    constexpr int readFrom(std::uint32_t flags) const
    {
        return static_cast<int>((flags & mask()) >> firstBit);
    }

    /// Bits of `value` that do not fit are dropped.
    constexpr void writeTo(std::uint32_t& flags, int value) const
    {
        flags = (flags & ~mask()) | ((static_cast<std::uint32_t>(value) << firstBit) & mask());
    }

    constexpr std::uint32_t mask() const { return ((1U << width) - 1U) << firstBit; }
};

} // namespace ZeltShape
