#pragma once

#include "model/detail/SegmentBoxes.h"

#include <algorithm>
#include <vector>

namespace ZeltShape {

/// Numbered boxes in the order of their bottoms, with the highest top and the farthest right of each run of
/// them, to find those that meet a low box that reaches far to the right, as the box of a ray to the right
/// does. Unlike a tree split by the boxes' middles, it passes over tall boxes that reach the ray's height
/// only to its left, as those of long edges that fan out from one place do, without going down to them.
///
/// A box that has a coordinate that is not a number is kept aside and found for every box.
class BoxesByBottom
{
public:
    /// Files `boxes`, each by its place in them.
    explicit BoxesByBottom(const std::vector<SegmentBox>& boxes);

    /// Calls `visit` with the numbers of the boxes that meet `box`, each once, in no particular order.
    template <typename Visit>
    void forEachMeeting(const SegmentBox& box, const Visit& visit) const
    {
        if (box.isWild()) {
            for (int number = 0; number < m_count; ++number)
                visit(number);
            return;
        }
        for (const int number : m_aside)
            visit(number);
        const int reached = reachedBy(box);
        if (reached > 0)
            visitRun(1, 0, m_leafRoom, reached, box, visit);
    }

private:
    struct Entry
    {
        SegmentBox box;
        int number;
    };

    /// How many entries, from the first on, have bottoms no higher than the top of `box`.
    int reachedBy(const SegmentBox& box) const;

    /// Visits the entries before `reached` of the leaves from `firstLeaf` to `endLeaf`, under `node`, that
    /// meet `box`, passing over a run whose highest top or farthest right falls short of it.
    template <typename Visit>
    void visitRun(int node, int firstLeaf, int endLeaf, int reached, const SegmentBox& box,
                  const Visit& visit) const
    {
        if (firstLeaf * kLeafSize >= reached || m_top[node] < box.minY || m_right[node] < box.minX)
            return;
        if (endLeaf - firstLeaf > 1) {
            const int middle = firstLeaf + (endLeaf - firstLeaf) / 2;
            visitRun(2 * node, firstLeaf, middle, reached, box, visit);
            visitRun(2 * node + 1, middle, endLeaf, reached, box, visit);
            return;
        }
        const int end = std::min(reached, (firstLeaf + 1) * kLeafSize);
        for (int place = firstLeaf * kLeafSize; place < end; ++place) {
            if (m_entries[place].box.overlaps(box))
                visit(m_entries[place].number);
        }
    }

    /// A leaf holds this many entries, the last one fewer.
    static constexpr int kLeafSize = 16;

    int m_count = 0;
    std::vector<Entry> m_entries;
    std::vector<int> m_aside;
    /// How many leaves the runs have room for, a power of two, and the highest top and farthest right of
    /// the run of each node, the root first and each node's two halves at twice its place and the next.
    int m_leafRoom = 1;
    std::vector<double> m_top;
    std::vector<double> m_right;
};

} // namespace ZeltShape
