#pragma once

#include <cstdint>

/// Names one bar of a distribution or of a shape.
struct HwBarKey
{
    /// Of a net; negative for none.
    std::int32_t sector = -1;
    std::int32_t subShape = 0;
    /// Counted within the zone.
    std::int32_t bar = 0;
    std::int32_t zone = 0;
};
