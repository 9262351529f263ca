#pragma once

#include "detail/SlotFiling.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Polykern {

/// Items that each span a range of heights, filed under equal bands of heights, so that those which
/// reach a given height are found without looking at the others.
class HeightBands
{
public:
    /// Holds nothing.
    HeightBands() = default;

    /// `spanOf(index)` gives the lowest and the highest height of each of `count` items as a pair.
    template <class Spans>
    HeightBands(int count, Spans spanOf) : m_scale(scaleOf(count, spanOf))
    {
        m_filing = SlotFiling(m_scale.bandCount, count, [&](int item, auto visit) {
            const auto [low, high] = spanOf(item);
            const int last = bandOf(high);
            for (int index = bandOf(low); index <= last; ++index)
                visit(index);
        });
    }

    /// How many items the bands of the same items would hold, each counted once for every band that it
    /// reaches, without filing them.
    template <class Spans>
    static std::size_t filedCount(int count, Spans spanOf)
    {
        const Scale scale = scaleOf(count, spanOf);
        std::size_t filed = 0;
        for (int item = 0; item < count; ++item) {
            const auto [low, high] = spanOf(item);
            filed += scale.bandOf(high) - scale.bandOf(low) + 1;
        }
        return filed;
    }

    /// Holds every item that reaches `height`, and some that don't, in the order of their indices.
    std::span<const int> itemsAt(double height) const { return m_filing.itemsIn(bandOf(height)); }

    /// The band under which a height is filed. It grows with the height, and heights outside the range
    /// of the items go to the first or the last band.
    int bandOf(double height) const { return m_scale.bandOf(height); }

private:
    static constexpr int kItemsPerBand = 4;

    struct Scale
    {
        double lowest = 0.0;
        double scale = 0.0;
        int bandCount = 1;

        int bandOf(double height) const { return clampedIndex((height - lowest) * scale, bandCount); }
    };

    template <class Spans>
    static Scale scaleOf(int count, Spans spanOf)
    {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (int item = 0; item < count; ++item) {
            const auto [low, high] = spanOf(item);
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
        const int bandCount = std::max(1, count / kItemsPerBand);
        return {lowest, highest > lowest ? bandCount / (highest - lowest) : 0.0, bandCount};
    }

    Scale m_scale;
    SlotFiling m_filing;
};

} // namespace Polykern
