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
std::vector<Group> GroupsOf(std::vector<ZELTBaseContour>& contours)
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
    const Box holeBox(hole);
    auto holder = m_contours.end();
    for (auto other = m_contours.end(); other != m_contours.begin();) {
        --other;
        if (other->getIsHole())
            continue;
        if (holder == m_contours.end())
            holder = other;
        if (Box(*other).holds(holeBox)) {
            holder = other;
            break;
        }
    }
    const auto isOuter = [](const ZELTBaseContour& other) { return !other.getIsHole(); };
    const auto place =
        holder == m_contours.end() ? holder : std::find_if(holder + 1, m_contours.end(), isOuter);
    m_contours.insert(place, std::move(hole));
}

void ZELTSection::insertOuterInOrder(ZELTBaseContour&& outer)
{
    // An outer contour goes before the first that is smaller. It takes the holes before it that its box
    // holds, since it comes after the contour that held them, and the holes that no box held but its own.
    // When it comes last, it takes the holes that no box held in any case. Those follow the last outer
    // contour, and its box does not hold them.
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

    std::vector<bool> isTaken(m_contours.size(), false);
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

    std::vector<ZELTBaseContour> sorted;
    sorted.reserve(m_contours.size() + 1);
    const auto moveUntaken = [&](auto from, auto to) {
        for (auto other = from; other != to; ++other) {
            if (!isTaken[other - m_contours.begin()])
                sorted.push_back(std::move(*other));
        }
    };
    moveUntaken(m_contours.begin(), place);
    sorted.push_back(std::move(outer));
    for (auto other = m_contours.begin(); other != m_contours.end(); ++other) {
        if (isTaken[other - m_contours.begin()])
            sorted.push_back(std::move(*other));
    }
    moveUntaken(place, m_contours.end());
    m_contours = std::move(sorted);
}

void ZELTSection::sortContours()
{
    m_isInOrder = true;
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
