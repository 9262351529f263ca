#pragma once

#include "PolykernOverlay.h"

namespace Polykern {

/// Whether two sets of weights agree in every channel. They are compared channel by channel: `==` on the
/// arrays calls `memcmp`, which takes another way, and costs more, where an array lies near the end of a
/// page, so that the overlay's cost would follow where the heap put its parts.
inline bool isSameWeights(const OverlayWeights& one, const OverlayWeights& other)
{
    for (std::size_t channel = 0; channel < one.size(); ++channel) {
        if (one[channel] != other[channel])
            return false;
    }
    return true;
}

inline bool isWeightless(const OverlayWeights& weights)
{
    return isSameWeights(weights, OverlayWeights{});
}

} // namespace Polykern
