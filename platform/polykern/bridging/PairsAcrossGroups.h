#pragma once

#include "detail/FlatBox.h"
#include "detail/SlotFiling.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Polykern::bridging {

/// Items with a point each, parted into groups, among which the pairs of items near each other but in
/// different groups are found without looking at the pairs within a group: each group is boxed, and only
/// the members of groups whose boxes lie near each other are paired.
class PairsAcrossGroups
{
public:
    /// `byX` holds the items to pair, in the order of the x of their points, each a number from 0 to
    /// `groupOf.size()` - 1; `groupOf[item]` is the group of an item, also such a number; `pointOf(item)`
    /// gives its point. Only `byX` is kept, and must outlive this.
    template <class PointOf>
    PairsAcrossGroups(std::span<const int> byX, std::span<const int> groupOf, PointOf pointOf)
        : m_byX(byX), m_members(static_cast<int>(groupOf.size()), static_cast<int>(byX.size()),
                                [&](int place, auto visit) { visit(groupOf[byX[place]]); })
    {
        m_points.reserve(byX.size());
        for (const int item : byX)
            m_points.push_back(pointOf(item));
        boxGroups();
    }

    /// Calls `visit(one, other)`, `one` < `other`, once with each pair of items in different groups whose
    /// points lie at most `window` apart along x and along y.
    template <class Visitor>
    void forEachPairWithin(double window, Visitor visit) const
    {
        for (std::size_t first = 0; first < m_boxes.size(); ++first) {
            const GroupBox& one = m_boxes[first];
            for (std::size_t second = first + 1; second < m_boxes.size(); ++second) {
                const GroupBox& other = m_boxes[second];
                if (other.box.low.x - one.box.high.x > window)
                    break;
                if (other.box.low.y - one.box.high.y <= window && one.box.low.y - other.box.high.y <= window)
                    pairMembers(one.group, other.group, window, visit);
            }
        }
    }

private:
    struct GroupBox
    {
        int group;
        FlatBox box; ///< The box round the points of the group's members.
    };

    /// Boxes the groups that have members, by the low x of their boxes.
    void boxGroups()
    {
        for (int group = 0; group < m_members.slotCount(); ++group) {
            const std::span<const int> members = m_members.itemsIn(group);
            if (members.empty())
                continue;
            GroupBox& boxed = m_boxes.emplace_back(GroupBox{group, {}});
            for (const int place : members)
                boxed.box.add(pointAt(place));
        }
        std::sort(m_boxes.begin(), m_boxes.end(),
                  [](const GroupBox& one, const GroupBox& other) { return one.box.low.x < other.box.low.x; });
    }

    /// Pairs each member of the smaller group with the members of the other whose points lie within
    /// `window` along x, found by halving since the members of a group keep the order of `byX`.
    template <class Visitor>
    void pairMembers(int group, int otherGroup, double window, Visitor visit) const
    {
        std::span<const int> fewer = m_members.itemsIn(group);
        std::span<const int> more = m_members.itemsIn(otherGroup);
        if (fewer.size() > more.size())
            std::swap(fewer, more);
        for (const int place : fewer) {
            const Point2d& point = pointAt(place);
            const auto nearEnough = std::partition_point(more.begin(), more.end(), [&](int otherPlace) {
                return point.x - pointAt(otherPlace).x > window;
            });
            for (auto other = nearEnough; other != more.end(); ++other) {
                const Point2d& otherPoint = pointAt(*other);
                if (otherPoint.x - point.x > window)
                    break;
                if (std::abs(otherPoint.y - point.y) <= window)
                    visit(std::min(m_byX[place], m_byX[*other]), std::max(m_byX[place], m_byX[*other]));
            }
        }
    }

    const Point2d& pointAt(int place) const { return m_points[place]; }

    std::span<const int> m_byX;
    std::vector<Point2d> m_points; ///< The point of each item of `m_byX`, in its order.
    SlotFiling m_members;          ///< The places in `m_byX` of each group's members, in the order of x.
    std::vector<GroupBox> m_boxes;
};

} // namespace Polykern::bridging
