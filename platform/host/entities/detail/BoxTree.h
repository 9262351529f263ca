#pragma once

#include "KvGePoint3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

/// A box in space with its sides along the axes. A new box holds nothing; a box that takes a point
/// which is not a number covers all of space, so that nothing such an item might meet is passed over.
struct SpaceBox
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();
    /// The share of the coordinates' size by which points computed at that size may lie off by rounding.
    static constexpr double kRoundingShare = 1e-12;

    std::array<double, 3> low{kFar, kFar, kFar};
    std::array<double, 3> high{-kFar, -kFar, -kFar};

    void add(const KvGePoint3d& point)
    {
        const std::array<double, 3> coordinates{point.x, point.y, point.z};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (std::isnan(coordinates[axis])) {
                *this = everywhere();
                return;
            }
            low[axis] = std::min(low[axis], coordinates[axis]);
            high[axis] = std::max(high[axis], coordinates[axis]);
        }
    }

    void add(const SpaceBox& other)
    {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], other.low[axis]);
            high[axis] = std::max(high[axis], other.high[axis]);
        }
    }

    /// Moves every side out by `margin`, and by a share of the coordinates' size beyond it, which covers
    /// the rounding of points computed at that size.
    void widen(double margin)
    {
        double size = 0.0;
        for (std::size_t axis = 0; axis < 3; ++axis)
            size = std::max({size, std::abs(low[axis]), std::abs(high[axis])});
        const double reach = margin + kRoundingShare * size;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            low[axis] -= reach;
            high[axis] += reach;
            if (std::isnan(low[axis]) || std::isnan(high[axis])) {
                *this = everywhere();
                return;
            }
        }
    }

    /// Touching included.
    bool overlaps(const SpaceBox& other) const
    {
        for (std::size_t axis = 0; axis < 3; ++axis) {
            if (low[axis] > other.high[axis] || other.low[axis] > high[axis])
                return false;
        }
        return true;
    }

    bool isBounded() const
    {
        return std::ranges::all_of(low, [](double value) { return std::isfinite(value); }) &&
               std::ranges::all_of(high, [](double value) { return std::isfinite(value); });
    }

    static SpaceBox everywhere() { return {{-kFar, -kFar, -kFar}, {kFar, kFar, kFar}}; }
};

/// Items that each cover a box, in a tree whose every node holds the box round the items below it and
/// halves them, so that the items whose boxes meet a given box are found without looking at most others.
class BoxTree
{
public:
    explicit BoxTree(std::vector<SpaceBox> boxes) : m_boxes(std::move(boxes))
    {
        for (int item = 0; item < static_cast<int>(m_boxes.size()); ++item)
            (m_boxes[item].isBounded() ? m_order : m_unbounded).push_back(item);
        if (!m_order.empty())
            build(0, static_cast<int>(m_order.size()));
    }

    /// The items whose boxes meet `box`, by rising index.
    std::vector<int> near(const SpaceBox& box) const
    {
        std::vector<int> found = m_unbounded;
        std::array<int, kDeepest> pending{};
        int pendingCount = m_nodes.empty() ? 0 : 1;
        while (pendingCount > 0) {
            const int nodeIndex = pending[--pendingCount];
            const Node& node = m_nodes[nodeIndex];
            if (!node.box.overlaps(box))
                continue;
            if (node.secondChild != kLeaf) {
                pending[pendingCount++] = node.secondChild;
                pending[pendingCount++] = nodeIndex + 1;
                continue;
            }
            for (int place = node.first; place < node.end; ++place) {
                if (m_boxes[m_order[place]].overlaps(box))
                    found.push_back(m_order[place]);
            }
        }
        std::ranges::sort(found);
        return found;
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
    static constexpr int kLeafSize = 4;
    /// More than the levels of any tree of halves: it bounds the nodes that wait to be looked at.
    static constexpr int kDeepest = 128;

    static double middle(const SpaceBox& box, std::size_t axis)
    {
        return box.low[axis] / 2.0 + box.high[axis] / 2.0;
    }

    int build(int first, int end)
    {
        const int nodeIndex = static_cast<int>(m_nodes.size());
        m_nodes.push_back({SpaceBox(), first, end, kLeaf});
        SpaceBox around;
        SpaceBox middles;
        for (int place = first; place < end; ++place) {
            const SpaceBox& box = m_boxes[m_order[place]];
            around.add(box);
            middles.add(KvGePoint3d(middle(box, 0), middle(box, 1), middle(box, 2)));
        }
        m_nodes[nodeIndex].box = around;
        if (end - first <= kLeafSize)
            return nodeIndex;

        std::size_t widest = 0;
        for (std::size_t axis = 1; axis < 3; ++axis) {
            if (middles.high[axis] - middles.low[axis] > middles.high[widest] - middles.low[widest])
                widest = axis;
        }
        const int half = first + (end - first) / 2;
        std::nth_element(m_order.begin() + first, m_order.begin() + half, m_order.begin() + end,
                         [&](int one, int other) {
                             return middle(m_boxes[one], widest) < middle(m_boxes[other], widest);
                         });
        build(first, half);
        m_nodes[nodeIndex].secondChild = build(half, end);
        return nodeIndex;
    }

    std::vector<SpaceBox> m_boxes;
    std::vector<int> m_order;
    std::vector<int> m_unbounded;
    std::vector<Node> m_nodes;
};
