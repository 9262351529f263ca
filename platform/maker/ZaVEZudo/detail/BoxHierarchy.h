#pragma once

#include "PolykernVector3d.h"

#include <array>
#include <limits>
#include <vector>

namespace ZeltGe {

/// A box round points in space, with its sides along the axes. A new box holds nothing.
struct SpaceBox
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    std::array<double, 3> low{kFar, kFar, kFar};
    std::array<double, 3> high{-kFar, -kFar, -kFar};

    void add(const Polykern::Point3d& point);
    void add(const SpaceBox& other);
    /// Moves each side out by `margin`.
    void widen(double margin);
    /// Touching included.
    bool overlaps(const SpaceBox& other) const;
};

/// Items that each cover a box in space, in a tree whose every node holds the box round the items
/// below it and halves them, so that those which reach into a given box are found without looking at
/// most of the others.
class BoxHierarchy
{
public:
    explicit BoxHierarchy(std::vector<SpaceBox> boxes);

    /// Whether `test(item)` answers true for an item, by its index among the boxes, whose box overlaps
    /// `box`. The items are tried in no set order, each at most once.
    template <class Test>
    bool any(const SpaceBox& box, Test test) const
    {
        std::array<int, kDeepest> pending{};
        int pendingCount = m_nodes.empty() ? 0 : 1;
        while (pendingCount > 0) {
            const Node& node = m_nodes[pending[--pendingCount]];
            if (!node.box.overlaps(box))
                continue;
            if (node.secondChild != kLeaf) {
                pending[pendingCount++] = node.secondChild;
                pending[pendingCount++] = static_cast<int>(&node - m_nodes.data()) + 1;
                continue;
            }
            for (int place = node.first; place < node.end; ++place) {
                const int item = m_order[place];
                if (m_boxes[item].overlaps(box) && test(item))
                    return true;
            }
        }
        return false;
    }

private:
    /// The first child of a node that has children follows it.
    struct Node
    {
        SpaceBox box;
        int first;
        int end;
        int secondChild;
    };

    static constexpr int kLeaf = -1;
    /// More than the levels of any tree of halves: it bounds the nodes that wait to be looked at.
    static constexpr int kDeepest = 128;

    int build(int first, int end);

    std::vector<SpaceBox> m_boxes;
    std::vector<int> m_order;
    std::vector<Node> m_nodes;
};

} // namespace ZeltGe
