#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Polykern {

/// The copies of some parts of a body, found by the index of their originals: in a table as long as the
/// body's store where they are a good share of its parts, else in a map, so that copying a few parts of a
/// large body costs what they do, and copying most of a body costs no lookups in a map.
template <class Part>
class CopiesByIndex
{
public:
    /// Ready for some `expected` copies of parts whose indices are all below `stored`.
    CopiesByIndex(std::size_t expected, std::size_t stored) : m_isTable(expected * kMostPartsPerCopy >= stored)
    {
        if (m_isTable)
            m_table.assign(stored, nullptr);
        else
            m_map.reserve(expected);
    }

    /// The copy kept for `index`, to be set where there is none yet.
    Part*& operator[](int index) { return m_isTable ? m_table[index] : m_map[index]; }

    /// The copy kept for `index`, or null.
    Part* find(int index) const
    {
        if (m_isTable)
            return m_table[index];
        const auto found = m_map.find(index);
        return found == m_map.end() ? nullptr : found->second;
    }

private:
    /// Past so many parts of the body for each copy, a table costs more to clear than the map to fill.
    static constexpr std::size_t kMostPartsPerCopy = 32;

    bool m_isTable;
    std::vector<Part*> m_table;
    std::unordered_map<int, Part*> m_map;
};

} // namespace Polykern
