#pragma once

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

namespace Polykern {

/// Items filed under numbered slots, such as the bands or cells of a search, each item under the slots
/// that it reaches. The items of a slot lie next to each other in one store, in the order of their indices.
/// The store is counted in `std::size_t`: items that each reach many slots may file more than an `int`
/// counts.
class SlotFiling
{
public:
    /// One slot, which holds nothing.
    SlotFiling() = default;

    /// Files `itemCount` items under `slotCount` slots. `forEachSlotOf(item, visit)` calls `visit(slot)`
    /// with each slot, from 0 to `slotCount` - 1, that the item reaches; it is asked twice for each item.
    template <class Slots>
    SlotFiling(int slotCount, int itemCount, Slots forEachSlotOf)
    {
        m_slotEnds.assign(slotCount + 1, 0);
        for (int item = 0; item < itemCount; ++item)
            forEachSlotOf(item, [&](int slot) { ++m_slotEnds[slot + 1]; });
        std::partial_sum(m_slotEnds.begin(), m_slotEnds.end(), m_slotEnds.begin());
        m_items.resize(m_slotEnds.back());
        std::vector<std::size_t> filled(m_slotEnds.begin(), m_slotEnds.end() - 1);
        for (int item = 0; item < itemCount; ++item)
            forEachSlotOf(item, [&](int slot) { m_items[filled[slot]++] = item; });
    }

    int slotCount() const { return static_cast<int>(m_slotEnds.size()) - 1; }

    std::span<const int> itemsIn(int slot) const
    {
        return std::span(m_items).subspan(m_slotEnds[slot], m_slotEnds[slot + 1] - m_slotEnds[slot]);
    }

private:
    std::vector<std::size_t> m_slotEnds{0, 0};
    std::vector<int> m_items;
};

/// The whole part of `position`, kept from 0 to `count` - 1; 0 where it is not a number.
inline int clampedIndex(double position, int count)
{
    return position > 0.0 ? static_cast<int>(std::min<double>(count - 1, position)) : 0;
}

} // namespace Polykern
