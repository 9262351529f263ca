#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Items in the order in which they came, of which any may leave, to tell how many of those still here
/// came before a given one: the place of an item in a run of a list that grows only at its end.
///
/// The counts lie in a tree of partial sums, so coming, leaving and telling a place each take steps as
/// many as the digits of the count of items that came. A section keeps the holes behind its last outer
/// contour in one, which is why this header is installed with it.
template <class Item>
class ArrivalRanks
{
public:
    /// `item` comes last. It must not be here.
    void append(const Item* item)
    {
        const std::size_t arrival = m_sums.size();
        m_arrivals.emplace(item, arrival);
        // The new sum covers the arrivals from the one after `covered` to the new one.
        const std::size_t covered = (arrival + 1) & arrival;
        m_sums.push_back(1 + countBefore(arrival) - countBefore(covered));
    }

    /// `item` leaves, if it is here.
    void remove(const Item* item)
    {
        const auto found = m_arrivals.find(item);
        if (found == m_arrivals.end())
            return;
        for (std::size_t node = found->second + 1; node <= m_sums.size(); node += node & (~node + 1))
            --m_sums[node - 1];
        m_arrivals.erase(found);
    }

    /// How many items that are here came before `item`, or none if it is not here.
    std::optional<std::size_t> rankOf(const Item* item) const
    {
        const auto found = m_arrivals.find(item);
        if (found == m_arrivals.end())
            return std::nullopt;
        return countBefore(found->second);
    }

    std::size_t size() const { return m_arrivals.size(); }

    void clear()
    {
        m_arrivals.clear();
        m_sums.clear();
    }

private:
    /// How many items that are here came before arrival `arrival`.
    std::size_t countBefore(std::size_t arrival) const
    {
        std::size_t count = 0;
        for (std::size_t node = arrival; node > 0; node &= node - 1)
            count += m_sums[node - 1];
        return count;
    }

    std::unordered_map<const Item*, std::size_t> m_arrivals;
    /// Node n, counted from 1, holds how many of arrivals n less its lowest bit, to n - 1, are here.
    std::vector<std::size_t> m_sums;
};

} // namespace ZeltShape
