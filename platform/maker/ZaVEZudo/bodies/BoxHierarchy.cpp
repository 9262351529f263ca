#include "detail/BoxHierarchy.h"

#include <algorithm>
#include <numeric>

namespace ZeltGe {
namespace {

constexpr int kAxes = 3;
/// A node with no more items than this has no children.
constexpr int kItemsPerLeaf = 4;

/// Twice the middle of the box along `axis`.
double doubledMiddle(const SpaceBox& box, int axis)
{
    return box.low[axis] + box.high[axis];
}

} // namespace

void SpaceBox::add(const Polykern::Point3d& point)
{
    const std::array<double, kAxes> coordinates{point.x, point.y, point.z};
    for (int axis = 0; axis < kAxes; ++axis) {
        low[axis] = std::min(low[axis], coordinates[axis]);
        high[axis] = std::max(high[axis], coordinates[axis]);
    }
}

void SpaceBox::add(const SpaceBox& other)
{
    for (int axis = 0; axis < kAxes; ++axis) {
        low[axis] = std::min(low[axis], other.low[axis]);
        high[axis] = std::max(high[axis], other.high[axis]);
    }
}

void SpaceBox::widen(double margin)
{
    for (int axis = 0; axis < kAxes; ++axis) {
        low[axis] -= margin;
        high[axis] += margin;
    }
}

bool SpaceBox::overlaps(const SpaceBox& other) const
{
    for (int axis = 0; axis < kAxes; ++axis) {
        if (other.high[axis] < low[axis] || high[axis] < other.low[axis])
            return false;
    }
    return true;
}

BoxHierarchy::BoxHierarchy(std::vector<SpaceBox> boxes) : m_boxes(std::move(boxes)), m_order(m_boxes.size())
{
    std::iota(m_order.begin(), m_order.end(), 0);
    if (!m_boxes.empty())
        build(0, static_cast<int>(m_boxes.size()));
}

/// Halves the items at the middle of their boxes along the axis on which the middles spread farthest, so
/// that boxes that are long along one axis are parted along another.
int BoxHierarchy::build(int first, int end)
{
    const int index = static_cast<int>(m_nodes.size());
    SpaceBox bounds;
    SpaceBox middles;
    for (int place = first; place < end; ++place) {
        const SpaceBox& box = m_boxes[m_order[place]];
        bounds.add(box);
        middles.add(Polykern::Point3d(doubledMiddle(box, 0), doubledMiddle(box, 1), doubledMiddle(box, 2)));
    }
    m_nodes.push_back({bounds, first, end, kLeaf});
    if (end - first <= kItemsPerLeaf)
        return index;

    int axis = 0;
    for (int other = 1; other < kAxes; ++other) {
        if (middles.high[other] - middles.low[other] > middles.high[axis] - middles.low[axis])
            axis = other;
    }
    const int half = first + (end - first) / 2;
    std::nth_element(m_order.begin() + first, m_order.begin() + half, m_order.begin() + end,
                     [&](int one, int other) {
                         return doubledMiddle(m_boxes[one], axis) < doubledMiddle(m_boxes[other], axis);
                     });
    build(first, half);
    const int secondChild = build(half, end);
    m_nodes[index].secondChild = secondChild;
    return index;
}

} // namespace ZeltGe
