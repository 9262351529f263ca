#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ZeltShape {

/// A short row of small values in one array, with room at its front as well as at its back, so that a
/// row that grows at its front, as one at its back, moves each value a few times in all. Only a value put
/// in first takes the room at the front; one put in elsewhere moves the values after it. It is as small
/// as a plain array, since a section keeps many of them in the cells of its contours, which is why this
/// header is installed with it.
template <class Value>
class TwoEndedRow
{
    static_assert(std::is_trivially_copyable_v<Value>);

public:
    std::size_t size() const { return m_size; }

    const Value* begin() const { return m_slots.get() + m_first; }
    const Value* end() const { return begin() + m_size; }
    Value* begin() { return m_slots.get() + m_first; }
    Value* end() { return begin() + m_size; }

    /// Puts `value` before `place`, which may be the end, and answers where it now lies. Any insertion may
    /// move every value. A row cannot hold more values than 32 bits count.
    Value* insert(const Value* place, Value value)
    {
        const auto index = static_cast<std::uint32_t>(place - begin());
        if (index == 0 && m_size >= kFewestToGrowAtFront) {
            if (m_first == 0)
                moveTo(m_size, m_capacity + m_size);
            --m_first;
        } else {
            if (m_first + m_size == m_capacity)
                moveTo(m_first, std::max(2 * m_capacity, kFewestSlots));
            std::move_backward(begin() + index, end(), end() + 1);
        }
        ++m_size;
        begin()[index] = value;
        return begin() + index;
    }

private:
    /// The fewest values of a row that grows at its front.
    static constexpr std::uint32_t kFewestToGrowAtFront = 8;
    static constexpr std::uint32_t kFewestSlots = 1;

    /// Moves the values into a new array of `capacity` slots, from the slot `first` on.
    void moveTo(std::uint32_t first, std::uint64_t capacity)
    {
        if (capacity > UINT32_MAX)
            throw std::bad_alloc();
        auto slots = std::make_unique_for_overwrite<Value[]>(capacity);
        std::copy(begin(), end(), slots.get() + first);
        m_slots = std::move(slots);
        m_first = first;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }

    std::unique_ptr<Value[]> m_slots;
    /// The slot of the first value; those before are free.
    std::uint32_t m_first = 0;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = 0;
};

} // namespace ZeltShape
