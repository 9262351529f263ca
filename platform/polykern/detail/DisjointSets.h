/*
 * Keeps a forest of parent links: joining hangs one root under another, and finding climbs to the
 * root.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace Polykern {

/// Groups of indices, each known by its lowest member.
class DisjointSets
{
public:
    explicit DisjointSets(std::size_t count) : m_parents(count)
    {
        std::iota(m_parents.begin(), m_parents.end(), 0);
    }

    int find(int member)
    {
        while (m_parents[member] != member) {
            // Links to the grandparent, which shortens the path for later calls, so even a lookup
            // writes.
            m_parents[member] = m_parents[m_parents[member]];
            member = m_parents[member];
        }
        return member;
    }

    void join(int first, int second)
    {
        const int firstRoot = find(first);
        const int secondRoot = find(second);
        // The lower root stays a root: joining roots 5 and 2 leaves 2. Equal roots change nothing.
        m_parents[std::max(firstRoot, secondRoot)] = std::min(firstRoot, secondRoot);
    }

private:
    std::vector<int> m_parents;
};

} // namespace Polykern
