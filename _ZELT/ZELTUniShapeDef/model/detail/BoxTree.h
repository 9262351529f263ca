#pragma once

#include "model/detail/SegmentBoxes.h"

#include <vector>

namespace ZeltShape {

/// Numbered boxes in a tree of boxes, split at the middle of their centres, to find those that meet a given
/// box while the boxes change. Unlike cells, it keeps long boxes that lie side by side apart.
///
/// A box that has a coordinate that is not a number is kept aside and found for every box.
class BoxTree
{
public:
    explicit BoxTree(const std::vector<SegmentBox>& boxes);

    /// Replaces the box of `number`, and the boxes of the branches that hold it.
    void move(int number, const SegmentBox& box);

    /// The numbers of the boxes that meet `box`, each once, in no particular order.
    std::vector<int> meeting(const SegmentBox& box) const;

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
    void collect(int node, const SegmentBox& box, std::vector<int>& found) const;

    std::vector<SegmentBox> m_boxes;
    std::vector<int> m_order;
    std::vector<int> m_leafOf;
    std::vector<Node> m_nodes;
    std::vector<int> m_aside;
};

} // namespace ZeltShape
