#pragma once

#include "PolykernOverlay.h"

#include <cstring>

namespace Polykern {

/// Whether two sets of weights agree in every channel. `==` on the arrays calls the library's `memcmp`,
/// which takes another way, and costs more, where an array lies near the end of a page, so that the
/// overlay's cost would follow where the heap put its parts. A `memcmp` of a size known here, only asked
/// whether the two are equal, is compiled into a few loads and comparisons instead.
inline bool isSameWeights(const OverlayWeights& one, const OverlayWeights& other)
{
    static_assert(sizeof(OverlayWeights) == std::tuple_size_v<OverlayWeights> * sizeof(int),
                  "the weights are their channels, no gaps");
    return std::memcmp(one.data(), other.data(), sizeof(OverlayWeights)) == 0;
}

/// Whether every channel of the weights is 0.
inline bool isWeightless(const OverlayWeights& weights)
{
    static constexpr OverlayWeights kNoWeights{};
    return isSameWeights(weights, kNoWeights);
}

} // namespace Polykern
