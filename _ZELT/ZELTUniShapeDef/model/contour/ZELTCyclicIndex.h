#pragma once

#include <cstdint>
#include <limits>

/// A position on a ring of `count` positions, such as the segments of a closed contour.
/// It always lies in 0 .. count - 1. A count below 1 stands for the largest ring there is.
class ZELTCyclicIndex
{
public:
    explicit ZELTCyclicIndex(int count) : ZELTCyclicIndex(0, count) {}
    ZELTCyclicIndex(int index, int count) : m_count(count > 0 ? count : kLargestCount) { set(index); }

    void set(int index) { m_index = normalise(index); }
    int value() const { return m_index; }

    ZELTCyclicIndex operator++(int) { return stepBy(1); }
    ZELTCyclicIndex operator--(int) { return stepBy(-1); }

    /// The position `steps` ahead of this one, or behind it.
    int operator+(int steps) const { return normalise(std::int64_t{m_index} + steps); }
    int operator-(int steps) const { return normalise(std::int64_t{m_index} - steps); }

    /// `index` is compared as given, without wrapping it.
    bool operator==(int index) const { return m_index == index; }
    bool operator!=(int index) const { return m_index != index; }

    /// The signed number of steps to `index` the shorter way round. Exactly half-way round, the
    /// sign is that of the plain difference.
    int distanceTo(int index) const
    {
        const int difference = normalise(index) - m_index;
        if (difference > m_count / 2)
            return difference - m_count;
        if (difference < -(m_count / 2))
            return difference + m_count;
        return difference;
    }

private:
    static constexpr int kLargestCount = std::numeric_limits<std::int32_t>::max();

    int normalise(std::int64_t index) const
    {
        const int remainder = static_cast<int>(index % m_count);
        return remainder < 0 ? remainder + m_count : remainder;
    }

    ZELTCyclicIndex stepBy(int steps)
    {
        const ZELTCyclicIndex before = *this;
        m_index = *this + steps;
        return before;
    }

    int m_index = 0;
    int m_count;
};
