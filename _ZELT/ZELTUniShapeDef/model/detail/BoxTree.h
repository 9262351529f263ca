#pragma once

#include "model/detail/SegmentBoxes.h"

#include <optional>
#include <vector>

namespace ZeltShape {

/// Numbered boxes in a tree of boxes, split at the middle of their centres, to find those that meet a given
/// box while the boxes change. Unlike cells, it keeps long boxes that lie side by side apart.
///
/// A box that has a coordinate that is not a number is kept aside and found for every box; one that reaches
/// to both ends of an axis, and so has no middle to be ordered by, is kept aside and tried at every search.
class BoxTree
{
public:
    /// Files `boxes`, each by its place in them.
    explicit BoxTree(const std::vector<SegmentBox>& boxes);

    /// Replaces the box of `number`, and the boxes of the branches that hold it.
    void move(int number, const SegmentBox& box);

    /// The box round every box filed, where none is kept aside and there is one; else none.
    std::optional<SegmentBox> boxOfAll() const
    {
        if (!m_aside.empty() || m_nodes.empty())
            return std::nullopt;
        return m_nodes.front().box;
    }

    /// The numbers of the boxes that meet `box`, each once, in no particular order.
    std::vector<int> meeting(const SegmentBox& box) const;

    /// Calls `visit` with each of the numbers that `meeting` gives.
    template <typename Visit>
    void forEachMeeting(const SegmentBox& box, const Visit& visit) const
    {
        if (box.isWild()) {
            for (int number = 0; number < static_cast<int>(m_boxes.size()); ++number)
                visit(number);
            return;
        }
        for (const int number : m_aside) {
            if (m_boxes[number].meets(box))
                visit(number);
        }
        if (!m_nodes.empty())
            visitBranch(0, box, visit);
    }

private:
    struct Node
    {
        SegmentBox box;
        int parent = -1;
        int firstChild = -1; ///< None for a leaf.
        int secondChild = -1;
        int first = 0; ///< A leaf's numbers, from `first` to `end` in `m_order`.
        int end = 0;
    };

    int build(int parent, int first, int end);
    void measure(int node);

    // Neither `box` nor the box of a branch is wild, and a wild box in a leaf is found aside.
    template <typename Visit>
    void visitBranch(int node, const SegmentBox& box, const Visit& visit) const
    {
        const Node& branch = m_nodes[node];
        if (!branch.box.overlaps(box))
            return;
        if (branch.firstChild >= 0) {
            visitBranch(branch.firstChild, box, visit);
            visitBranch(branch.secondChild, box, visit);
            return;
        }
        for (int place = branch.first; place < branch.end; ++place) {
            const int number = m_order[place];
            if (m_boxes[number].overlaps(box))
                visit(number);
        }
    }

    std::vector<SegmentBox> m_boxes;
    std::vector<int> m_order;
    std::vector<int> m_leafOf;
    std::vector<Node> m_nodes;
    std::vector<int> m_aside;
};

} // namespace ZeltShape
