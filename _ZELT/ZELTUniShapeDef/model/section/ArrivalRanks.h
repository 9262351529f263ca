#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Items in a row that grows at either end, of which any may leave, to tell how many of those still here
/// come before a given one: the place of an item in a run of a list that grows only at its ends.
///
/// Each end counts the items that came to it in a tree of partial sums, so coming, leaving and telling a
/// place each take steps as many as the digits of the count of items that came. A section keeps the holes
/// behind its last outer contour in one, which is why this header is installed with it.
template <class Item>
class ArrivalRanks
{
public:
    /// `item` comes last. It must not be here.
    void append(const Item* item) { m_arrivals.emplace(item, Arrival{true, m_back.add()}); }
    /// `item` comes first. It must not be here.
    void prepend(const Item* item) { m_arrivals.emplace(item, Arrival{false, m_front.add()}); }

    /// `item` leaves, if it is here.
    void remove(const Item* item)
    {
        const auto found = m_arrivals.find(item);
        if (found == m_arrivals.end())
            return;
        (found->second.atBack ? m_back : m_front).remove(found->second.number);
        m_arrivals.erase(found);
    }

    /// How many items that are here come before `item`, or none if it is not here.
    std::optional<std::size_t> rankOf(const Item* item) const
    {
        const auto found = m_arrivals.find(item);
        if (found == m_arrivals.end())
            return std::nullopt;
        const Arrival& arrival = found->second;
        // Those that came to the front later come before it.
        if (!arrival.atBack)
            return m_front.here() - m_front.hereBefore(arrival.number + 1);
        return m_front.here() + m_back.hereBefore(arrival.number);
    }

    std::size_t size() const { return m_arrivals.size(); }

    void clear()
    {
        m_arrivals.clear();
        m_front = {};
        m_back = {};
    }

private:
    struct Arrival
    {
        bool atBack;
        /// Among the items that came to that end.
        std::size_t number;
    };

    /// The items that came to one end, numbered in the order in which they came.
    class Tally
    {
    public:
        /// Counts a new item in, and answers its number.
        std::size_t add()
        {
            const std::size_t number = m_sums.size();
            // The new node sums the numbers from `covered` to the new one.
            const std::size_t covered = (number + 1) & number;
            m_sums.push_back(1 + hereBefore(number) - hereBefore(covered));
            ++m_here;
            return number;
        }

        void remove(std::size_t number)
        {
            for (std::size_t node = number + 1; node <= m_sums.size(); node += node & (~node + 1))
                --m_sums[node - 1];
            --m_here;
        }

        std::size_t here() const { return m_here; }

        /// How many items that are here have numbers below `number`.
        std::size_t hereBefore(std::size_t number) const
        {
            std::size_t count = 0;
            for (std::size_t node = number; node > 0; node &= node - 1)
                count += m_sums[node - 1];
            return count;
        }

    private:
        /// Node n, counted from 1, holds how many items numbered from n less its lowest bit to n - 1 are
        /// here.
        std::vector<std::size_t> m_sums;
        std::size_t m_here = 0;
    };

    std::unordered_map<const Item*, Arrival> m_arrivals;
    Tally m_front;
    Tally m_back;
};

} // namespace ZeltShape
