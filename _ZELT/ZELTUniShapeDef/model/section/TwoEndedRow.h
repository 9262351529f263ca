#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace ZeltShape {

/// A short row of small values in one array, with room at its front as well as at its back, so that a
/// row that grows at its front, as one at its back, moves each value a few times in all. Only a value put
/// in first takes the room at the front; one put in elsewhere moves the values after it. While nothing
/// goes first, it does what a vector does, and it is as small, since a section keeps many of them in the
/// cells of its contours, which is why this header is installed with it. Values are never taken out.
template <class Value>
class TwoEndedRow
{
    static_assert(std::is_trivially_copyable_v<Value>);
    static_assert(alignof(Value) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
    TwoEndedRow() = default;
    TwoEndedRow(const TwoEndedRow&) = delete;
    TwoEndedRow& operator=(const TwoEndedRow&) = delete;
    TwoEndedRow(TwoEndedRow&& other) noexcept
        : m_begin(std::exchange(other.m_begin, nullptr)), m_end(std::exchange(other.m_end, nullptr)),
          m_slotsEnd(std::exchange(other.m_slotsEnd, nullptr))
    {}
    TwoEndedRow& operator=(TwoEndedRow&& other) noexcept
    {
        TwoEndedRow taken(std::move(other));
        std::swap(m_begin, taken.m_begin);
        std::swap(m_end, taken.m_end);
        std::swap(m_slotsEnd, taken.m_slotsEnd);
        return *this;
    }
    ~TwoEndedRow()
    {
        if (m_slotsEnd != nullptr)
            ::operator delete(firstSlot());
    }

    std::size_t size() const { return static_cast<std::size_t>(m_end - m_begin); }

    const Value* begin() const { return m_begin; }
    const Value* end() const { return m_end; }
    Value* begin() { return m_begin; }
    Value* end() { return m_end; }

    /// Puts `value` before `place`, which may be the end, and answers where it now lies. Any insertion may
    /// move every value.
    Value* insert(const Value* place, Value value)
    {
        Value* slot = m_end;
        if (place != m_end || m_end == m_slotsEnd)
            slot = makeRoomBefore(static_cast<std::size_t>(place - m_begin));
        *slot = value;
        ++m_end;
        return slot;
    }

private:
    /// The bytes of a value, which may be a pointer: a cell holds pointers to the items it files.
    // NOLINTNEXTLINE(bugprone-sizeof-expression): where the values are pointers, their size is meant.
    static constexpr std::size_t kValueBytes = sizeof(Value);

    /// The fewest values of a full row that, growing at its front, takes its new room there.
    static constexpr std::size_t kFewestToGrowAtFront = 8;

    /// The first slot of the array, which is not stored: the row takes twice as many slots only when every
    /// slot is taken, starting from one, and never gives values back, so its slots are as many as the
    /// least power of two that holds its values. Only a row with values has an array.
    Value* firstSlot() const { return m_slotsEnd - std::bit_ceil(size()); }

    /// Frees a slot before the value at `index` and answers it, leaving the end where it was: the value
    /// put in there will move it. As a vector, the row takes a new array only when every slot is taken,
    /// twice as large; when it grows at its front then, the new room lies there.
    Value* makeRoomBefore(std::size_t index)
    {
        if (m_slotsEnd == nullptr)
            return takeFirstSlot();
        if (index == 0 && m_begin != firstSlot()) {
            --m_begin;
            --m_end;
            return m_begin;
        }
        if (m_end == m_slotsEnd) {
            if (m_begin == firstSlot())
                return growWithRoomBefore(index);
            return moveWithRoomBefore(index, firstSlot());
        }
        std::move_backward(m_begin + index, m_end, m_end + 1);
        return m_begin + index;
    }

    /// Gives an empty row one slot and answers it.
    Value* takeFirstSlot()
    {
        m_begin = static_cast<Value*>(::operator new(kValueBytes));
        m_end = m_begin;
        m_slotsEnd = m_begin + 1;
        return m_begin;
    }

    /// Moves the values into an array twice as large, with a free slot before the value at `index`, and
    /// answers that slot.
    Value* growWithRoomBefore(std::size_t index)
    {
        const std::size_t count = size();
        if (count > PTRDIFF_MAX / kValueBytes / 2)
            throw std::bad_alloc();
        const std::size_t slotCount = 2 * count;
        Value* const slots = static_cast<Value*>(::operator new(slotCount* kValueBytes));
        // A row grows only when it is full and has no room at its front, so its array starts at its first
        // value.
        Value* const oldSlots = m_begin;
        const bool growsAtFront = index == 0 && count >= kFewestToGrowAtFront;
        Value* const gap = moveWithRoomBefore(index, growsAtFront ? slots + (slotCount - count - 1) : slots);
        m_slotsEnd = slots + slotCount;
        ::operator delete(oldSlots);
        return gap;
    }

    /// Moves the values to `first` on, but for a free slot before the value at `index`, and answers that
    /// slot; with it, the values reach to one before the end. The values may move down the same array.
    Value* moveWithRoomBefore(std::size_t index, Value* first)
    {
        Value* const split = m_begin + index;
        Value* const gap = MoveDown(m_begin, split, first);
        m_end = MoveDown(split, m_end, gap + 1) - 1;
        m_begin = first;
        return gap;
    }

    /// Moves the values from `from` to `to` to `destination` on, which may lie before them in the same array,
    /// and answers the end of their new place.
    static Value* MoveDown(const Value* from, const Value* to, Value* destination)
    {
        const auto count = static_cast<std::size_t>(to - from);
        if (count != 0)
            std::memmove(destination, from, count * kValueBytes);
        return destination + count;
    }

    Value* m_begin = nullptr;
    /// One past the last value.
    Value* m_end = nullptr;
    /// One past the last slot.
    Value* m_slotsEnd = nullptr;
};

} // namespace ZeltShape
