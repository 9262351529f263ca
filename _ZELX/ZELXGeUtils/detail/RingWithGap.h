#pragma once

// A ring walked from its first item, from which items near the walk are erased at a constant cost.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace ZelxGe::detail {

/// A view of a vector's items as a ring, indexed and erased as the vector itself would be, that keeps the
/// room left by erased items as a gap among them: the items before the gap stay at the vector's front and
/// those after it at its back. Erasing an item beside the gap, or the last, moves nothing; erasing another
/// moves the gap to it first, which costs as many moves as there are items between the two. A walk that
/// erases near where it stands therefore costs in all as many moves as the ring has items. The vector
/// holds the gap until `close` or the view's end, and must not be used meanwhile.
template <class Item>
class RingWithGap
{
public:
    explicit RingWithGap(std::vector<Item>& items) : m_items(items) {}
    RingWithGap(const RingWithGap&) = delete;
    RingWithGap& operator=(const RingWithGap&) = delete;
    ~RingWithGap() { close(); }

    std::size_t size() const { return m_items.size() - gapLength(); }
    Item& operator[](std::size_t index) { return m_items[storedIndex(index)]; }
    const Item& operator[](std::size_t index) const { return m_items[storedIndex(index)]; }

    /// Erases the item at `index` as `std::vector::erase` would: the items after it move up by one.
    void erase(std::size_t index)
    {
        if (index == m_gapStart) {
            ++m_gapEnd;
        } else if (index + 1 == m_gapStart) {
            --m_gapStart;
        } else if (index + 1 == size()) {
            m_items.pop_back();
        } else {
            moveGapTo(index);
            ++m_gapEnd;
        }
    }

    /// Moves the items after the gap up to close it; the vector then holds the ring's items alone.
    void close()
    {
        moveGapTo(size());
        m_items.resize(m_gapStart);
        m_gapEnd = m_gapStart;
    }

private:
    std::size_t gapLength() const { return m_gapEnd - m_gapStart; }
    std::size_t storedIndex(std::size_t index) const
    {
        return index < m_gapStart ? index : index + gapLength();
    }

    /// Moves the items between the gap and `index` across it, so that the gap starts at `index`.
    void moveGapTo(std::size_t index)
    {
        if (gapLength() == 0) {
            m_gapStart = m_gapEnd = index;
            return;
        }
        const auto at = [&](std::size_t stored) {
            return m_items.begin() + static_cast<std::ptrdiff_t>(stored);
        };
        if (index < m_gapStart) {
            std::move_backward(at(index), at(m_gapStart), at(m_gapEnd));
            m_gapEnd -= m_gapStart - index;
        } else if (index > m_gapStart) {
            const std::size_t crossing = index - m_gapStart;
            std::move(at(m_gapEnd), at(m_gapEnd + crossing), at(m_gapStart));
            m_gapEnd += crossing;
        }
        m_gapStart = index;
    }

    std::vector<Item>& m_items;
    std::size_t m_gapStart = 0;
    std::size_t m_gapEnd = 0;
};

} // namespace ZelxGe::detail
