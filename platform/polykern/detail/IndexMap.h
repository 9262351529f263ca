#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Polykern {

/// Values kept by the index of a part, for some parts of a large body, in a table of open places about
/// twice as long as the values: keeping a few values of a large body costs what they do, and neither the
/// body's size nor a lookup in a map of nodes adds to it. Made for many values of a known range of indices,
/// it keeps them in a table of that range instead. An index without a value has `kNone`.
template <class Value, Value kNone = Value{}>
class IndexMap
{
public:
    /// Ready for about `expected` values without growing. Where that is 0, nothing is allocated until a
    /// value is kept.
    explicit IndexMap(std::size_t expected = 0)
    {
        if (expected > 0)
            resize(std::bit_ceil(2 * expected + 2));
    }

    /// Ready for about `expected` values of indices below `indexLimit`, which every index given must be.
    /// Where they are many for that range, the values are kept in a table of it, with a place for each
    /// index.
    IndexMap(std::size_t expected, std::size_t indexLimit)
        : IndexMap(isTableFor(expected, indexLimit) ? 0 : expected)
    {
        if (isTableFor(expected, indexLimit))
            m_byIndex.assign(indexLimit, kNone);
    }

    /// The value kept for `index`, `kNone` where there is none yet, to be set.
    Value& operator[](int index)
    {
        if (!m_byIndex.empty())
            return m_byIndex[index];
        if (m_slots.empty())
            return grownFor(index);
        Slot* slot = &m_slots[placeOf(index)];
        while (slot->index != index && slot->index != kNoIndex)
            slot = &m_slots[nextPlace(slot)];
        if (slot->index == kNoIndex) {
            if (2 * (m_used + 1) > m_slots.size())
                return grownFor(index);
            slot->index = index;
            ++m_used;
        }
        return slot->value;
    }

    /// The value kept for `index`, or `kNone`.
    Value find(int index) const
    {
        if (!m_byIndex.empty())
            return m_byIndex[index];
        if (m_slots.empty())
            return kNone;
        for (std::size_t place = placeOf(index);; place = (place + 1) & m_mask) {
            const Slot& slot = m_slots[place];
            if (slot.index == index)
                return slot.value;
            if (slot.index == kNoIndex)
                return kNone;
        }
    }

    /// The table of the range of indices where the values are kept in one, each in the place of its index;
    /// null where they are kept in open places.
    Value* table() { return m_byIndex.empty() ? nullptr : m_byIndex.data(); }

    /// Whether about `expected` values of indices below `indexLimit` are kept in a table of that range: where
    /// they are at least one for so many indices of it, as a place costs less to clear than a value does to
    /// find in open places.
    static constexpr bool isTableFor(std::size_t expected, std::size_t indexLimit)
    {
        return expected * kIndicesForEachValueInATable >= indexLimit;
    }

private:
    /// Where a map that was allocated nothing starts.
    static constexpr std::size_t kFewPlaces = 16;
    static constexpr std::size_t kIndicesForEachValueInATable = 16;
    static constexpr int kNoIndex = -1;
    /// The odd number nearest 2^64 over the golden ratio: it spreads indices that follow one another.
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ULL;

    struct Slot
    {
        int index = kNoIndex;
        Value value = kNone;
    };

    std::size_t placeOf(int index) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(index) * kSpread) >> m_shift);
    }

    std::size_t nextPlace(const Slot* slot) const
    {
        return (static_cast<std::size_t>(slot - m_slots.data()) + 1) & m_mask;
    }

    void resize(std::size_t places)
    {
        m_slots.assign(places, Slot{});
        takePlaces();
    }

    /// Measures the table by its places, every one of them free.
    void takePlaces()
    {
        m_mask = m_slots.size() - 1;
        m_shift = 64 - std::countr_zero(m_slots.size());
        m_used = 0;
    }

    /// Doubles the table, or makes its first, keeping its values, and makes a place for `index`. The larger
    /// table is made first, so that a failure leaves the table as it was.
    Value& grownFor(int index)
    {
        std::vector<Slot> old(std::max(2 * m_slots.size(), kFewPlaces));
        old.swap(m_slots);
        takePlaces();
        for (const Slot& slot : old) {
            if (slot.index != kNoIndex)
                (*this)[slot.index] = slot.value;
        }
        return (*this)[index];
    }

    std::vector<Slot> m_slots;
    std::vector<Value> m_byIndex; ///< Where the values are kept by index instead, the table of their range.
    std::size_t m_mask = 0;
    int m_shift = 0;
    std::size_t m_used = 0;
};

} // namespace Polykern
