#pragma once

#include "ZelxPosition.h"

#include <optional>

namespace ZelxGe::detail {

/// A foothold's place in the grid of three by three.
struct GridPlace
{
    static constexpr int kFirst = 0;
    static constexpr int kMiddle = 1;
    static constexpr int kLast = 2;
    static constexpr int kSize = 3;

    int row = kFirst;    ///< From the top.
    int column = kFirst; ///< From the left.

    /// Nothing for a value that is no foothold.
    static std::optional<GridPlace> Of(long foothold)
    {
        if (foothold < ZelxPosition::eTopLeft || foothold > ZelxPosition::eBottomRight)
            return std::nullopt;
        const int index = static_cast<int>(foothold);
        return GridPlace{index / kSize, index % kSize};
    }

    ZelxPosition::ZelxFoothold Foothold() const
    {
        return static_cast<ZelxPosition::ZelxFoothold>(row * kSize + column);
    }

    /// The share of the box's width from its left side.
    double WidthShare() const { return static_cast<double>(column) / kLast; }
    /// The share of the box's height from its bottom side.
    double HeightShare() const { return static_cast<double>(kLast - row) / kLast; }
};

} // namespace ZelxGe::detail
