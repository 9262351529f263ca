/*
 * Sorts the boxes by bottom, cuts them into runs, and keeps each run's highest top and farthest
 * right in a binary tree laid out in arrays. A search first bounds the entries through
 * `reachedBy`, then prunes by those two maxima.
 */
#include "model/detail/BoxesByBottom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ZeltShape {

BoxesByBottom::BoxesByBottom(const std::vector<SegmentBox>& boxes) : m_count(static_cast<int>(boxes.size()))
{
    std::vector<std::pair<double, int>> bottoms;
    bottoms.reserve(boxes.size());
    for (int number = 0; number < m_count; ++number) {
        if (boxes[number].isWild())
            m_aside.push_back(number);
        else
            bottoms.emplace_back(boxes[number].minY, number);
    }
    std::ranges::sort(bottoms, {}, &std::pair<double, int>::first);
    m_entries.reserve(bottoms.size());
    for (const auto& [bottom, number] : bottoms)
        m_entries.push_back({boxes[number], number});

    const int leafCount = (static_cast<int>(m_entries.size()) + kLeafSize - 1) / kLeafSize;
    // 40 boxes fill 3 leaves, so there is room for 4, at nodes 4 to 7; node 7 stays at minus
    // infinity and adds nothing to its parent.
    while (m_leafRoom < leafCount)
        m_leafRoom *= 2;
    m_top.assign(2 * m_leafRoom, -HUGE_VAL);
    m_right.assign(2 * m_leafRoom, -HUGE_VAL);
    for (int place = 0; place < static_cast<int>(m_entries.size()); ++place) {
        const int leaf = m_leafRoom + place / kLeafSize;
        m_top[leaf] = std::max(m_top[leaf], m_entries[place].box.maxY);
        m_right[leaf] = std::max(m_right[leaf], m_entries[place].box.maxX);
    }
    for (int node = m_leafRoom; node-- > 1;) {
        m_top[node] = std::max(m_top[2 * node], m_top[2 * node + 1]);
        m_right[node] = std::max(m_right[2 * node], m_right[2 * node + 1]);
    }
}

int BoxesByBottom::reachedBy(const SegmentBox& box) const
{
    // Relies on the order by bottom; touching counts, so bottoms 0, 2, 2, 5 under a top of 2 give
    // 3.
    const auto reached = std::ranges::partition_point(
        m_entries, [&](const Entry& entry) { return entry.box.minY <= box.maxY; });
    return static_cast<int>(reached - m_entries.begin());
}

} // namespace ZeltShape
