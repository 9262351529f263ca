#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Polykern {

/// Numbers kept by the index of a part, for the few parts of a large body that a step looks up again and
/// again: a short row while they are few, which costs nothing as long as the body, and from the first that
/// does not fit a table as long as the largest index kept.
class FewIndexMap
{
public:
    static constexpr int kNone = -1;

    /// The number kept for `index`, or `kNone`.
    int find(int index) const
    {
        if (m_isTable)
            return static_cast<std::size_t>(index) < m_table.size() ? m_table[index] : kNone;
        for (const auto& [key, value] : m_row) {
            if (key == index)
                return value;
        }
        return kNone;
    }

    /// Keeps `value`, which is not `kNone`, for `index`, which has no number yet.
    void insert(int index, int value)
    {
        if (!m_isTable && m_row.size() < kMostInRow) {
            m_row.emplace_back(index, value);
            return;
        }
        if (!m_isTable)
            moveRowToTable();
        if (static_cast<std::size_t>(index) >= m_table.size())
            m_table.resize(static_cast<std::size_t>(index) + 1, kNone);
        m_table[index] = value;
    }

private:
    static constexpr std::size_t kMostInRow = 8;

    void moveRowToTable()
    {
        m_isTable = true;
        for (const auto& [key, value] : m_row) {
            if (static_cast<std::size_t>(key) >= m_table.size())
                m_table.resize(static_cast<std::size_t>(key) + 1, kNone);
            m_table[key] = value;
        }
        m_row.clear();
    }

    bool m_isTable = false;
    std::vector<std::pair<int, int>> m_row;
    std::vector<int> m_table;
};

} // namespace Polykern
