#include "ZELTSection.h"

#include <algorithm>
#include <cmath>

namespace {

struct Box
{
    KvGePoint2d max;
    KvGePoint2d min;

    explicit Box(const ZELTBaseContour& contour) { contour.getGeomExtents(max, min); }

    bool holds(const Box& other) const
    {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
    }
};

/// An outer contour and the holes that follow it.
struct Group
{
    ZELTBaseContour* outer;
    double area;
    Box box;
    std::vector<ZELTBaseContour*> holes;
};

/// An area that is not a number counts as the smallest.
bool IsLarger(const Group& first, const Group& second)
{
    return first.area > second.area || (!std::isnan(first.area) && std::isnan(second.area));
}

/// One group, still without holes, for each outer contour, largest first.
std::vector<Group> GroupsOf(std::vector<ZELTBaseContour>& contours)
{
    std::vector<Group> groups;
    for (ZELTBaseContour& contour : contours) {
        if (!contour.getIsHole())
            groups.push_back({&contour, contour.getArea(), Box(contour), {}});
    }
    std::stable_sort(groups.begin(), groups.end(), IsLarger);
    return groups;
}

/// The smallest group whose box holds that of the hole, or else the smallest of all.
Group& GroupOfHole(std::vector<Group>& groups, const ZELTBaseContour& hole)
{
    const Box holeBox(hole);
    const auto holder = std::find_if(groups.rbegin(), groups.rend(),
                                     [&](const Group& group) { return group.box.holds(holeBox); });
    return holder != groups.rend() ? *holder : groups.back();
}

} // namespace

void ZELTSection::sortContours()
{
    if (m_contours.size() < 2)
        return;

    std::vector<Group> groups = GroupsOf(m_contours);
    if (groups.empty())
        return;

    for (ZELTBaseContour& contour : m_contours) {
        if (contour.getIsHole())
            GroupOfHole(groups, contour).holes.push_back(&contour);
    }

    std::vector<ZELTBaseContour> sorted;
    sorted.reserve(m_contours.size());
    for (const Group& group : groups) {
        sorted.push_back(std::move(*group.outer));
        for (ZELTBaseContour* hole : group.holes)
            sorted.push_back(std::move(*hole));
    }
    m_contours = std::move(sorted);
}
