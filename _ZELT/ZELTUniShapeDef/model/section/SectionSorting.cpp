#include "ZELTSection.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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
bool IsLarger(double first, double second)
{
    return first > second || (!std::isnan(first) && std::isnan(second));
}

bool IsLargerGroup(const Group& first, const Group& second)
{
    return IsLarger(first.area, second.area);
}

/// One group, still without holes, for each outer contour, largest first.
std::vector<Group> GroupsOf(ZeltShape::IndirectList<ZELTBaseContour>& contours)
{
    std::vector<Group> groups;
    for (ZELTBaseContour& contour : contours) {
        if (!contour.getIsHole())
            groups.push_back({&contour, contour.getArea(), Box(contour), {}});
    }
    std::stable_sort(groups.begin(), groups.end(), IsLargerGroup);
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

/// The last outer contour up to `lastOuter` whose box holds `holeBox`, or else `lastOuter`.
std::size_t HolderOf(const ZeltShape::IndirectList<ZELTBaseContour>& contours, std::size_t lastOuter,
                     const Box& holeBox)
{
    for (std::size_t other = lastOuter + 1; other-- > 0;) {
        if (!contours[other].getIsHole() && Box(contours[other]).holds(holeBox))
            return other;
    }
    return lastOuter;
}

} // namespace

bool ZELTSection::insertInOrder(ZELTBaseContour& contour)
{
    if (!m_isInOrder)
        return false;
    if (contour.getIsHole())
        insertHoleInOrder(std::move(contour));
    else
        insertOuterInOrder(std::move(contour));
    return true;
}

void ZELTSection::insertHoleInOrder(ZELTBaseContour&& hole)
{
    // A hole goes behind the holes of the last outer contour whose box holds it, or of the last outer
    // contour; without outer contours, at the end.
    std::size_t place = m_contours.size();
    if (m_layout.lastOuter) {
        const Box holeBox(hole);
        const std::size_t holder = HolderOf(m_contours, *m_layout.lastOuter, holeBox);
        if (holder != *m_layout.lastOuter) {
            const auto isOuter = [](const ZELTBaseContour& other) { return !other.getIsHole(); };
            place =
                std::find_if(m_contours.begin() + holder + 1, m_contours.end(), isOuter) - m_contours.begin();
            ++*m_layout.lastOuter;
        }
    }
    m_contours.insert(m_contours.begin() + place, std::move(hole));
    ++m_layout.holeCount;
}

void ZELTSection::insertOuterInOrder(ZELTBaseContour&& outer)
{
    // An outer contour goes before the first that is smaller. It takes the holes before it that its box
    // holds, since it comes after the contour that held them, and the holes that no box held but its own.
    // When it comes last, it takes the holes that no box held in any case. Those follow the last outer
    // contour, and its box does not hold them.
    if (m_layout.holeCount == 0) {
        insertAmongOuters(std::move(outer));
        return;
    }

    const double area = outer.getArea();
    const Box box(outer);
    const auto isOuter = [](const ZELTBaseContour& other) { return !other.getIsHole(); };
    const auto place = std::ranges::find_if(m_contours, [&](const ZELTBaseContour& other) {
        return isOuter(other) && IsLarger(area, other.getArea());
    });
    const bool comesLast = place == m_contours.end();
    const auto lastOuter = std::ranges::find_if(m_contours.rbegin(), m_contours.rend(), isOuter).base();
    const bool hasOuter = lastOuter != m_contours.begin();
    const Box lastOuterBox = hasOuter ? Box(*(lastOuter - 1)) : box;

    const std::size_t count = m_contours.size();
    const std::size_t placeIndex = place - m_contours.begin();
    std::vector<bool> isTaken(count, false);
    for (auto other = m_contours.begin(); other != m_contours.end(); ++other) {
        if (isOuter(*other))
            continue;
        const Box holeBox(*other);
        const bool isHeldByNone = other >= lastOuter && (!hasOuter || !lastOuterBox.holds(holeBox));
        const bool isHeld = box.holds(holeBox);
        const bool isBefore = other < place;
        isTaken[other - m_contours.begin()] =
            isBefore ? isHeld || (comesLast && isHeldByNone) : isHeld && isHeldByNone;
    }

    ZELTBaseContour* const added = &*m_contours.insert(m_contours.end(), std::move(outer));
    std::vector<ZELTBaseContour*> order;
    order.reserve(count + 1);
    const auto addUntaken = [&](std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index) {
            if (!isTaken[index])
                order.push_back(&m_contours[index]);
        }
    };
    addUntaken(0, placeIndex);
    order.push_back(added);
    for (std::size_t index = 0; index < count; ++index) {
        if (isTaken[index])
            order.push_back(&m_contours[index]);
    }
    addUntaken(placeIndex, count);
    m_contours.arrange(std::move(order));
    measureLayout();
}

void ZELTSection::insertAmongOuters(ZELTBaseContour&& outer)
{
    // Outer contours alone are sorted by area, largest first, so the first that is smaller is found by
    // halving.
    const double area = outer.getArea();
    const auto place = std::upper_bound(
        m_contours.begin(), m_contours.end(), area,
        [](double added, const ZELTBaseContour& other) { return IsLarger(added, other.getArea()); });
    m_contours.insert(place, std::move(outer));
    m_layout.lastOuter = m_contours.size() - 1;
}

void ZELTSection::measureLayout()
{
    m_layout = {};
    for (std::size_t index = 0; index < m_contours.size(); ++index) {
        if (m_contours[index].getIsHole())
            ++m_layout.holeCount;
        else
            m_layout.lastOuter = index;
    }
}

void ZELTSection::sortContours()
{
    m_isInOrder = true;
    forgetValidity();
    arrangeGroups();
    measureLayout();
}

void ZELTSection::arrangeGroups()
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

    std::vector<ZELTBaseContour*> order;
    order.reserve(m_contours.size());
    for (const Group& group : groups) {
        order.push_back(group.outer);
        order.insert(order.end(), group.holes.begin(), group.holes.end());
    }
    m_contours.arrange(std::move(order));
}
