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
    HeightBands(int count, Spans spanOf)
    {
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -lowest;
        for (int item = 0; item < count; ++item) {
            const auto [low, high] = spanOf(item);
            lowest = std::min(lowest, low);
            highest = std::max(highest, high);
        }
        m_bandCount = std::max(1, count / kItemsPerBand);
        m_lowest = lowest;
        m_scale = highest > lowest ? m_bandCount / (highest - lowest) : 0.0;
        m_filing = SlotFiling(m_bandCount, count, [&](int item, auto visit) {
            const auto [low, high] = spanOf(item);
            const int last = bandOf(high);
            for (int index = bandOf(low); index <= last; ++index)
                visit(index);
        });
    }

    /// Holds every item that reaches `height`, and some that don't, in the order of their indices.
    std::span<const int> itemsAt(double height) const { return m_filing.itemsIn(bandOf(height)); }

    /// The band under which a height is filed. It grows with the height, and heights outside the range
    /// of the items go to the first or the last band.
    int bandOf(double height) const { return clampedIndex((height - m_lowest) * m_scale, m_bandCount); }

private:
    static constexpr int kItemsPerBand = 4;

    double m_lowest = 0.0;
    double m_scale = 0.0;
    int m_bandCount = 1;
    SlotFiling m_filing;
};

} // namespace Polykern
