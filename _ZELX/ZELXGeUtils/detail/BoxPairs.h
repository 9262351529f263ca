#pragma once

#include "KvGePoint2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace ZelxGe::detail {

/// A box in the plane with its sides along the axes, round what a test between two items can reach.
/// A box with a coordinate that is not a number covers the whole plane, so that nothing that such an
/// item might answer is passed over.
struct PlaneBox
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    double minX = kFar;
    double minY = kFar;
    double maxX = -kFar;
    double maxY = -kFar;

    void Add(const KvGePoint2d& point)
    {
        if (std::isnan(point.x) || std::isnan(point.y)) {
            *this = Everywhere();
            return;
        }
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    }

    /// Moves every side out by `margin`, and by a share of the coordinates' size beyond it, which
    /// covers the rounding of points computed at that size.
    void Widen(double margin)
    {
        constexpr double kRoundingShare = 1e-12;

        const double size = std::max({std::abs(minX), std::abs(minY), std::abs(maxX), std::abs(maxY)});
        const double reach = margin + kRoundingShare * size;
        minX -= reach;
        minY -= reach;
        maxX += reach;
        maxY += reach;
        if (std::isnan(minX + minY + maxX + maxY))
            *this = Everywhere();
    }

    /// Touching included.
    bool Overlaps(const PlaneBox& other) const
    {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }

    static PlaneBox Everywhere() { return {-kFar, -kFar, kFar, kFar}; }
};

/// The box of the segment between two points, widened by `margin`.
inline PlaneBox BoxBetween(const KvGePoint2d& start, const KvGePoint2d& end, double margin)
{
    PlaneBox box;
    box.Add(start);
    box.Add(end);
    box.Widen(margin);
    return box;
}

/// Items that each cover a box, in a tree whose every node holds the box round the items below it and
/// halves them, so that the items whose boxes meet a given box are found without looking at most others.
class BoxTree
{
public:
    explicit BoxTree(std::vector<PlaneBox> boxes) : m_boxes(std::move(boxes))
    {
        for (int item = 0; item < static_cast<int>(m_boxes.size()); ++item)
            (IsBounded(m_boxes[item]) ? m_order : m_unbounded).push_back(item);
        if (!m_order.empty())
            Build(0, static_cast<int>(m_order.size()));
    }

    /// Whether `test(item)` answers true for an item whose box meets `box`. The items are tried in no set
    /// order, each at most once.
    template <class Test>
    bool Any(const PlaneBox& box, Test test) const
    {
        for (const int item : m_unbounded) {
            if (test(item))
                return true;
        }

        std::array<int, kDeepest> pending{};
        int pendingCount = m_nodes.empty() ? 0 : 1;
        while (pendingCount > 0) {
            const int nodeIndex = pending[--pendingCount];
            const Node& node = m_nodes[nodeIndex];
            if (!node.box.Overlaps(box))
                continue;
            if (node.secondChild != kLeaf) {
                pending[pendingCount++] = node.secondChild;
                pending[pendingCount++] = nodeIndex + 1;
                continue;
            }
            for (int place = node.first; place < node.end; ++place) {
                const int item = m_order[place];
                if (m_boxes[item].Overlaps(box) && test(item))
                    return true;
            }
        }
        return false;
    }

private:
    /// The first child of a node that has children follows it.
    struct Node
    {
        PlaneBox box;
        int first;
        int end;
        int secondChild;
    };

    static constexpr int kLeaf = -1;
    static constexpr int kLeafSize = 4;
    /// More than the levels of any tree of halves: it bounds the nodes that wait to be looked at.
    static constexpr int kDeepest = 128;

    static bool IsBounded(const PlaneBox& box)
    {
        return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
               std::isfinite(box.maxY);
    }

    int Build(int first, int end)
    {
        const int nodeIndex = static_cast<int>(m_nodes.size());
        m_nodes.push_back({PlaneBox(), first, end, kLeaf});
        PlaneBox around;
        PlaneBox middles;
        for (int place = first; place < end; ++place) {
            const PlaneBox& box = m_boxes[m_order[place]];
            around.Add({box.minX, box.minY});
            around.Add({box.maxX, box.maxY});
            middles.Add(Middle(box));
        }
        m_nodes[nodeIndex].box = around;
        if (end - first <= kLeafSize)
            return nodeIndex;

        const bool alongX = middles.maxX - middles.minX >= middles.maxY - middles.minY;
        const int half = first + (end - first) / 2;
        std::nth_element(m_order.begin() + first, m_order.begin() + half, m_order.begin() + end,
                         [&](int one, int other) {
                             const KvGePoint2d oneMiddle = Middle(m_boxes[one]);
                             const KvGePoint2d otherMiddle = Middle(m_boxes[other]);
                             return alongX ? oneMiddle.x < otherMiddle.x : oneMiddle.y < otherMiddle.y;
                         });
        Build(first, half);
        const int secondChild = Build(half, end);
        m_nodes[nodeIndex].secondChild = secondChild;
        return nodeIndex;
    }

    static KvGePoint2d Middle(const PlaneBox& box)
    {
        return {box.minX / 2.0 + box.maxX / 2.0, box.minY / 2.0 + box.maxY / 2.0};
    }

    std::vector<PlaneBox> m_boxes;
    std::vector<int> m_order;
    std::vector<int> m_unbounded;
    std::vector<Node> m_nodes;
};

/// Hands `visit` each pair (i, j) of a box of `first` and a box of `second` that meet, until it answers
/// true, and answers whether it did. The pairs come by rising i, those of one i in no set order.
template <class Visit>
bool AnyOverlappingPair(const std::vector<PlaneBox>& first, std::vector<PlaneBox> second, Visit visit)
{
    const BoxTree tree(std::move(second));
    for (int one = 0; one < static_cast<int>(first.size()); ++one) {
        if (tree.Any(first[one], [&](int other) { return visit(one, other); }))
            return true;
    }
    return false;
}

} // namespace ZelxGe::detail
