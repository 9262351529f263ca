/*
 * Builds a binary tree by halving the numbers at the median of their centres until few are left
 * for a leaf, then keeps the branch boxes up to date as single boxes move. The split is settled
 * once: a move never changes which leaf holds a number, so searches still find it, though they may
 * slow as boxes drift. Nodes refer to one another by index into one vector, the root first.
 */
#include "model/detail/BoxTree.h"

#include <algorithm>
#include <cmath>

namespace ZeltShape {

namespace {

/// A leaf holds at most this many boxes.
constexpr int kLeafSize = 8;

/// A box that meets none, as the box of a branch whose boxes are all aside.
constexpr SegmentBox kNothing{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

SegmentBox Union(const SegmentBox& first, const SegmentBox& second)
{
    return {std::min(first.minX, second.minX), std::min(first.minY, second.minY),
            std::max(first.maxX, second.maxX), std::max(first.maxY, second.maxY)};
}

/// The middle of the box along x, or along y.
double CentreOf(const SegmentBox& box, bool alongX)
{
    // Halving before adding keeps two large coordinates from overflowing; ends at minus and plus
    // infinity still give NaN, which `HasCentre` looks for.
    return alongX ? box.minX / 2.0 + box.maxX / 2.0 : box.minY / 2.0 + box.maxY / 2.0;
}

/// Whether the box has a middle by which a branch can order it; one that reaches to both ends of an axis
/// has none.
bool HasCentre(const SegmentBox& box)
{
    return !std::isnan(CentreOf(box, true)) && !std::isnan(CentreOf(box, false));
}

} // namespace

BoxTree::BoxTree(const std::vector<SegmentBox>& boxes) : m_boxes(boxes), m_leafOf(boxes.size(), -1)
{
    for (int number = 0; number < static_cast<int>(boxes.size()); ++number) {
        // These keep -1 in `m_leafOf` for good: a later move replaces their box but never brings
        // them into a leaf.
        if (boxes[number].isWild() || !HasCentre(boxes[number]))
            m_aside.push_back(number);
        else
            m_order.push_back(number);
    }
    if (!m_order.empty())
        build(-1, 0, static_cast<int>(m_order.size()));
}

int BoxTree::build(int parent, int first, int end)
{
    const int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({kNothing, parent, -1, -1, first, end});
    if (end - first <= kLeafSize) {
        for (int place = first; place < end; ++place)
            m_leafOf[m_order[place]] = node;
        measure(node);
        return node;
    }

    SegmentBox centres = kNothing;
    for (int place = first; place < end; ++place) {
        const SegmentBox& box = m_boxes[m_order[place]];
        const double x = CentreOf(box, true);
        const double y = CentreOf(box, false);
        centres = Union(centres, {x, y, x, y});
    }
    const bool alongX = !(centres.maxY - centres.minY > centres.maxX - centres.minX);
    const auto centre = [&](int number) { return CentreOf(m_boxes[number], alongX); };
    // Splitting by count leaves neither half empty, even where all centres coincide: 9 boxes give
    // 4 and 5.
    const int middle = first + (end - first) / 2;
    std::nth_element(m_order.begin() + first, m_order.begin() + middle, m_order.begin() + end,
                     [&](int one, int other) { return centre(one) < centre(other); });

    const int firstChild = build(node, first, middle);
    const int secondChild = build(node, middle, end);
    // Building the children may have moved `m_nodes` in memory, so the node is looked up by index
    // again rather than through a kept reference.
    m_nodes[node].firstChild = firstChild;
    m_nodes[node].secondChild = secondChild;
    measure(node);
    return node;
}

void BoxTree::measure(int node)
{
    Node& measured = m_nodes[node];
    if (measured.firstChild >= 0) {
        measured.box = Union(m_nodes[measured.firstChild].box, m_nodes[measured.secondChild].box);
        return;
    }
    measured.box = kNothing;
    for (int place = measured.first; place < measured.end; ++place) {
        const SegmentBox& box = m_boxes[m_order[place]];
        if (!box.isWild())
            measured.box = Union(measured.box, box);
    }
}

void BoxTree::move(int number, const SegmentBox& box)
{
    // Tested before the old box is overwritten, so that a box that goes from wild to wild is not
    // listed aside twice.
    if (box.isWild() && !m_boxes[number].isWild() && m_leafOf[number] >= 0)
        m_aside.push_back(number);
    m_boxes[number] = box;
    if (m_leafOf[number] < 0)
        return;
    if (!box.isWild())
        std::erase(m_aside, number);
    // From the leaf up, as each branch is measured from the stored boxes of its children.
    for (int node = m_leafOf[number]; node >= 0; node = m_nodes[node].parent)
        measure(node);
}

std::vector<int> BoxTree::meeting(const SegmentBox& box) const
{
    std::vector<int> found;
    forEachMeeting(box, [&](int number) { found.push_back(number); });
    return found;
}

} // namespace ZeltShape
