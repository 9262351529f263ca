#pragma once

#include "detail/OrientedBox.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace Polykern {

/// Far groups sorted by where their boxes start along one axis, for finding those that may hold a box
/// without an index by place: as for the faces of an outline, which are many and each filed nowhere, or
/// for the faces of a group that reaches across the body, which every far group near it lies beside.
class FarGroupsAlong
{
public:
    enum class Axis
    {
        x,
        y,
        z,
    };

    explicit FarGroupsAlong(Axis axis = Axis::x) : m_axis(axis) {}

    /// The groups `groups`, sorted along the axis on which `reach` spans the most times the widest of their
    /// boxes there widened by `clearance` on both sides; the first such axis of x, y and z where several
    /// tie. `boxOf(group)` gives the box of a group.
    template <class BoxOf>
    static FarGroupsAlong acrossTheMost(const OrientedBox& reach, std::span<const int> groups,
                                        double clearance, BoxOf boxOf)
    {
        Vector3d widest;
        for (const int group : groups) {
            const Vector3d width = boxOf(group).high - boxOf(group).low;
            widest = {std::max(widest.x, width.x), std::max(widest.y, width.y), std::max(widest.z, width.z)};
        }
        const Vector3d across = reach.high - reach.low;
        const Vector3d room = widest + Vector3d(1.0, 1.0, 1.0) * (2.0 * clearance);
        const std::array<double, 3> shares{across.x / room.x, across.y / room.y, across.z / room.z};
        const auto axis = std::max_element(shares.begin(), shares.end()) - shares.begin();
        FarGroupsAlong along(static_cast<Axis>(axis));
        for (const int group : groups)
            along.add(boxOf(group), group);
        along.sort();
        return along;
    }

    /// Adds the group of number `group`, whose box is `box`. `sort` is to follow.
    void add(const OrientedBox& box, int group)
    {
        m_starts.push_back({along(box.low), along(box.high), group, static_cast<int>(m_added.size())});
        m_widest = std::max(m_widest, along(box.high) - along(box.low));
        m_added.push_back(group);
    }

    /// Sorts the groups added by where their boxes start.
    void sort()
    {
        std::sort(m_starts.begin(), m_starts.end(),
                  [](const Start& one, const Start& other) { return one.low < other.low; });
        m_isSorted = true;
    }

    bool isSorted() const { return m_isSorted; }

    /// Calls `visit(group)` for each group added that may hold `box` along the axis, give or take
    /// `clearance`, in the order in which they start; others may be visited too.
    template <class Visitor>
    void forEachHolding(const OrientedBox& box, double clearance, Visitor visit) const
    {
        forEachStartHolding(box, clearance, [&](const Start& start) { visit(start.group); });
    }

    /// Calls `visit(group)` for each group of those that `forEachHolding` would visit that `isHolding`
    /// takes, in the order in which they were added, once for each time it was added. `room` holds the
    /// places of those taken meanwhile.
    template <class IsHolding, class Visitor>
    void forEachHoldingInOrderAdded(const OrientedBox& box, double clearance, IsHolding isHolding,
                                    std::vector<int>& room, Visitor visit) const
    {
        room.clear();
        forEachStartHolding(box, clearance, [&](const Start& start) {
            if (isHolding(start.group))
                room.push_back(start.added);
        });
        std::sort(room.begin(), room.end());
        for (const int added : room)
            visit(m_added[added]);
    }

private:
    /// A far group, where its box starts and ends along the axis, and when it was added.
    struct Start
    {
        double low;
        double high;
        int group;
        int added;
    };

    double along(const Vector3d& place) const
    {
        switch (m_axis) {
        case Axis::x:
            return place.x;
        case Axis::y:
            return place.y;
        case Axis::z:
            return place.z;
        }
        return place.x;
    }

    /// Calls `visit(start)` for those that may hold `box` along the axis, give or take `clearance`: they
    /// start at most as far along as the box, not so far back that the widest would end before it, and end
    /// no sooner than it.
    template <class Visitor>
    void forEachStartHolding(const OrientedBox& box, double clearance, Visitor visit) const
    {
        const double low = along(box.low);
        const double high = along(box.high);
        const auto startsAfter = [](double place, const Start& start) { return place < start.low; };
        const auto startsBefore = [](const Start& start, double place) { return start.low < place; };
        auto start = std::lower_bound(m_starts.begin(), m_starts.end(), high - m_widest - 2.0 * clearance,
                                      startsBefore);
        const auto end = std::upper_bound(start, m_starts.end(), low + clearance, startsAfter);
        for (; start != end; ++start) {
            // As `OrientedBox::holds` tells of this axis, to the bit.
            if (start->high + clearance - high >= 0.0)
                visit(*start);
        }
    }

    Axis m_axis;
    std::vector<Start> m_starts;
    std::vector<int> m_added; ///< The groups in the order added.
    double m_widest = 0.0;    ///< Along the axis, of the groups added.
    bool m_isSorted = false;
};

} // namespace Polykern
