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
    static_assert(alignof(Value) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    std::size_t size() const { return static_cast<std::size_t>(m_end - begin()); }

    const Value* begin() const { return m_slots.get() + m_first; }
    const Value* end() const { return m_end; }
    Value* begin() { return m_slots.get() + m_first; }
    Value* end() { return m_end; }

    /// Puts `value` before `place`, which may be the end, and answers where it now lies. Any insertion may
    /// move every value. A row cannot hold more values than 32 bits count.
    Value* insert(const Value* place, Value value)
    {
        Value* slot = m_end;
        if (place != m_end || m_end == m_slots.get() + m_capacity)
            slot = makeRoomBefore(static_cast<std::uint32_t>(place - begin()));
        *slot = value;
        ++m_end;
        return slot;
    }

private:
    /// The fewest values of a row that grows at its front.
    static constexpr std::uint32_t kFewestToGrowAtFront = 8;
    static constexpr std::uint32_t kFewestSlots = 1;

    /// Frees a slot before the value at `index` and answers it, leaving the end where it was: the value
    /// put in there will move it.
    Value* makeRoomBefore(std::uint32_t index)
    {
        const auto count = static_cast<std::uint32_t>(size());
        if (index == 0 && count >= kFewestToGrowAtFront) {
            if (m_first == 0) {
                moveTo(count - 1, std::uint64_t{m_capacity} + count, 0);
            } else {
                --m_first;
                --m_end;
            }
        } else {
            if (m_end == m_slots.get() + m_capacity)
                moveTo(m_first, std::max(2 * std::uint64_t{m_capacity}, std::uint64_t{kFewestSlots}), index);
            else
                std::move_backward(begin() + index, m_end, m_end + 1);
        }
        return begin() + index;
    }

    /// Moves the values into a new array of `capacity` slots, from the slot `first` on, but for a free slot
    /// before the value at `gap`, which stays free; with it, the values reach to one before the end.
    void moveTo(std::uint32_t first, std::uint64_t capacity, std::uint32_t gap)
    {
        if (capacity > UINT32_MAX)
            throw std::bad_alloc();
        Slots slots(static_cast<Value*>(::operator new(capacity * sizeof(Value))));
        Value* const split = begin() + gap;
        Value* const end = std::copy(begin(), split, slots.get() + first);
        m_end = std::copy(split, m_end, end + 1) - 1;
        m_slots = std::move(slots);
        m_first = first;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }

    /// Frees the slots of a row. They hold values that need no destruction, so they are taken and given
    /// back as bare memory, which is cheaper than an array of values.
    struct FreeSlots
    {
        void operator()(Value* slots) const { ::operator delete(slots); }
    };
    using Slots = std::unique_ptr<Value, FreeSlots>;

    Slots m_slots;
    /// One past the last value.
    Value* m_end = nullptr;
    /// The slot of the first value; those before are free.
    std::uint32_t m_first = 0;
    std::uint32_t m_capacity = 0;
};

} // namespace ZeltShape
