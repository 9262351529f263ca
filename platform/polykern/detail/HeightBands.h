#pragma once

#include <algorithm>
#include <limits>
#include <numeric>
#include <span>
#include <vector>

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
        const int bandCount = std::max(1, count / kItemsPerBand);
        m_lowest = lowest;
        m_scale = highest > lowest ? bandCount / (highest - lowest) : 0.0;
        m_bandEnds.assign(bandCount + 1, 0);
        forEachReach(count, spanOf, [&](int band, int) { ++m_bandEnds[band + 1]; });
        std::partial_sum(m_bandEnds.begin(), m_bandEnds.end(), m_bandEnds.begin());
        m_items.resize(m_bandEnds.back());
        std::vector<int> filled(m_bandEnds.begin(), m_bandEnds.end() - 1);
        forEachReach(count, spanOf, [&](int band, int item) { m_items[filled[band]++] = item; });
    }

    /// Holds every item that reaches `height`, and some that don't, in the order of their indices.
    std::span<const int> itemsAt(double height) const { return band(bandOf(height)); }

    /// How many bands the heights are split into.
    int bandCount() const { return static_cast<int>(m_bandEnds.size()) - 1; }

    /// The band under which a height is filed. It grows with the height, and heights outside the range
    /// of the items go to the first or the last band.
    int bandOf(double height) const
    {
        const double position = (height - m_lowest) * m_scale;
        const int lastBand = bandCount() - 1;
        return position > 0.0 ? static_cast<int>(std::min<double>(lastBand, position)) : 0;
    }

    /// Calls `visit` with every item that reaches into the range, and with some that don't; an item
    /// may come more than once. Stops at the first call that answers true, and says whether one did.
    template <class Visitor>
    bool anyBetween(double low, double high, Visitor visit) const
    {
        const int last = bandOf(high);
        for (int index = bandOf(low); index <= last; ++index) {
            if (std::any_of(band(index).begin(), band(index).end(), visit))
                return true;
        }
        return false;
    }

private:
    static constexpr int kItemsPerBand = 4;

    std::span<const int> band(int index) const
    {
        return std::span(m_items).subspan(m_bandEnds[index], m_bandEnds[index + 1] - m_bandEnds[index]);
    }

    template <class Spans, class Visitor>
    void forEachReach(int count, Spans spanOf, Visitor visit) const
    {
        for (int item = 0; item < count; ++item) {
            const auto [low, high] = spanOf(item);
            const int last = bandOf(high);
            for (int index = bandOf(low); index <= last; ++index)
                visit(index, item);
        }
    }

    double m_lowest = 0.0;
    double m_scale = 0.0;
    std::vector<int> m_bandEnds{0, 0};
    std::vector<int> m_items;
};

} // namespace Polykern
