#include "ZELTSection.h"

#include "model/detail/LastHolder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

/// Up to this many outer contours, the one that holds a box is sought one by one.
constexpr std::size_t kFewOuters = 8;
/// At most this many contours before an outer contour are looked at for the holes that it takes from them.
constexpr std::size_t kNearbyContours = 16;
/// Up to this many holes behind the last outer contour, they are looked at one by one.
constexpr std::size_t kFewBehindLast = 16;

struct Box
{
    KvGePoint2d max;
    KvGePoint2d min;

    Box(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner) : max(maxCorner), min(minCorner) {}
    explicit Box(const ZELTBaseContour& contour) { contour.getGeomExtents(max, min); }

    bool holds(const Box& other) const
    {
        return other.min.x >= min.x && other.min.y >= min.y && other.max.x <= max.x && other.max.y <= max.y;
    }

    ZeltShape::CellBox cells() const { return {min.x, min.y, max.x, max.y}; }
    ZeltShape::SegmentBox segmentBox() const { return {min.x, min.y, max.x, max.y}; }
    double side() const { return ZeltShape::BoxCells<ZELTBaseContour>::SideOf(cells()); }
};

ZeltShape::CellBox CellsOf(const ZELTBaseContour& contour)
{
    return Box(contour).cells();
}

/// The order of the holes in each cell: the widest first, so that a search for those that a box holds
/// stops at the first that is wider than it.
bool IsWider(const ZELTBaseContour* first, const ZELTBaseContour* second)
{
    return Box(*first).side() > Box(*second).side();
}

/// Calls `visit` with each hole of `holes` that `box` holds, and its box; some may come more than once.
template <class Visit>
void VisitHolesIn(const ZeltShape::BoxCells<ZELTBaseContour>& holes, const Box& box, Visit visit)
{
    const double side = box.side();
    holes.visitHeldByFromLast(box.cells(), [&](const ZELTBaseContour* hole) {
        const Box holeBox(*hole);
        if (!box.holds(holeBox))
            return holeBox.side() > side;
        visit(*hole, holeBox);
        return false;
    });
}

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

/// Cells may give a hole more than once.
void SortUnique(std::vector<std::size_t>& indices)
{
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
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

} // namespace

void ZELTSection::settleOuterCells()
{
    m_layout.index->outerCells.settleInOrder(
        CellsOf, [&](const ZELTBaseContour* first, const ZELTBaseContour* second) {
            return comesBefore(*first, *second);
        });
}

bool ZELTSection::insertInOrder(ZELTBaseContour& contour)
{
    if (!m_isInOrder)
        return false;
    // Without holes, the outer contours are found by halving the list, so the index waits for a hole.
    if (contour.getIsHole()) {
        indexLayout();
        insertHoleInOrder(std::move(contour));
    } else if (m_layout.holeCount == 0) {
        insertAmongOuters(std::move(contour));
    } else {
        indexLayout();
        insertOuterInOrder(std::move(contour));
    }
    return true;
}

void ZELTSection::insertHoleInOrder(ZELTBaseContour&& hole)
{
    // A hole goes behind the holes of the last outer contour whose box holds it, or of the last outer
    // contour; without outer contours, at the end.
    const Box holeBox(hole);
    std::size_t place = m_contours.size();
    if (m_layout.lastOuter) {
        settleOuterCells();
        const std::size_t holder = holderOf(holeBox.max, holeBox.min);
        if (holder != *m_layout.lastOuter) {
            const std::size_t rank = m_layout.index->outers.lowerBound(holder);
            place = m_layout.index->outers[rank + 1];
        }
    }
    if (place < m_contours.size() && m_layout.index->spreadBeforeLast)
        spreadBeforeLast(hole);
    const auto added = m_contours.insert(m_contours.begin() + place, std::move(hole));
    if (place + 1 < m_contours.size()) {
        shiftOuters(place, 1);
        m_layout.lastOuter = m_layout.index->outers.back();
    }
    m_layout.index->holeCells.insert(&*added);
    ++m_layout.holeCount;
}

void ZELTSection::insertOuterInOrder(ZELTBaseContour&& outer)
{
    // An outer contour goes before the first that is smaller. It takes the holes before it that its box
    // holds, since it comes after the contour that held them, and the holes that no box held but its own.
    // When it comes last, it takes the holes that no box held in any case. Those follow the last outer
    // contour, among the holes that its box holds, which stay with it unless the new box holds them too.
    const double area = outer.getArea();
    const Box box(outer);
    ZeltShape::ShiftableIndices& outers = m_layout.index->outers;
    const std::size_t rank = outers.partitionPoint(
        [&](std::size_t index) { return !IsLarger(area, m_contours[index].getArea()); });
    const bool comesLast = rank == outers.size();
    const std::size_t placeIndex = comesLast ? m_contours.size() : outers[rank];
    m_layout.index->holeCells.settleInOrder(CellsOf, IsWider);
    settleOuterCells();
    countHolesBehindLast();
    if (comesLast && m_layout.lastOuter) {
        insertLastOuter(rank, std::move(outer), box.max, box.min);
        return;
    }
    const std::vector<std::size_t> taken = holesTakenBy(box.max, box.min, placeIndex);

    const std::size_t place = putOuterAndHoles(placeIndex, std::move(outer), taken);
    indexOuterAndHoles(rank, place, taken, comesLast);
}

void ZELTSection::insertLastOuter(std::size_t rank, ZELTBaseContour&& outer, const KvGePoint2d& maxCorner,
                                  const KvGePoint2d& minCorner)
{
    // The holes behind the last outer contour that stay with it go right behind it, so that the others
    // already lie behind the new one in their order, and only those from groups before come to join them.
    const std::vector<std::size_t> taken = holesTakenFromBefore(maxCorner, minCorner);
    const std::vector<std::size_t> staying = holesStayingWithLast(maxCorner, minCorner);
    const std::size_t lastOuter = *m_layout.lastOuter;
    for (std::size_t count = 0; count < staying.size(); ++count)
        m_contours.moveItem(staying[count], lastOuter + 1 + count);

    const std::size_t placeIndex = lastOuter + 1 + staying.size();
    const std::size_t place = putOuterAndHoles(placeIndex, std::move(outer), taken);
    indexOuterAndHoles(rank, place, taken, true);
}

std::vector<std::size_t> ZELTSection::holesStayingWithLast(const KvGePoint2d& maxCorner,
                                                           const KvGePoint2d& minCorner)
{
    // They all lie behind it, as a hole goes to the last outer contour that holds it. A box that holds
    // the last one's holds every hole that that one's box holds, as one box holds another by its sides.
    const Box box(maxCorner, minCorner);
    const Box lastOuterBox(m_contours[*m_layout.lastOuter]);
    std::vector<std::size_t> staying;
    if (box.holds(lastOuterBox) ||
        (m_layout.index->holesBehindLast.size() > kFewBehindLast && holdsAllBehindLast(maxCorner, minCorner)))
        return staying;
    const auto stayUnlessHeld = [&](const ZELTBaseContour& hole, const Box& holeBox) {
        if (box.holds(holeBox))
            return;
        if (const std::optional<std::size_t> rank = m_layout.index->holesBehindLast.rankOf(&hole))
            staying.push_back(*m_layout.lastOuter + 1 + *rank);
    };
    VisitHolesIn(m_layout.index->holeCells, lastOuterBox, stayUnlessHeld);
    SortUnique(staying);
    return staying;
}

std::vector<std::size_t> ZELTSection::holesTakenFromBefore(const KvGePoint2d& maxCorner,
                                                           const KvGePoint2d& minCorner)
{
    // Every contour up to the last outer one that is no outer contour is a hole of a group before it.
    std::vector<std::size_t> taken;
    if (*m_layout.lastOuter + 1 == m_layout.index->outers.size() ||
        (m_layout.index->holesBehindLast.size() > kFewBehindLast &&
         holdsNoneBeforeLast(maxCorner, minCorner)))
        return taken;
    const auto takeUnlessBehindLast = [&](const ZELTBaseContour& hole, const Box& /*holeBox*/) {
        if (!m_layout.index->holesBehindLast.rankOf(&hole))
            taken.push_back(indexOfHole(hole));
    };
    VisitHolesIn(m_layout.index->holeCells, Box(maxCorner, minCorner), takeUnlessBehindLast);
    SortUnique(taken);
    return taken;
}

std::size_t ZELTSection::putOuterAndHoles(std::size_t place, ZELTBaseContour&& outer,
                                          const std::vector<std::size_t>& taken)
{
    // The holes before it go behind it last first, and then those after it first first, so that each
    // moves only the contours between its old and its new place.
    m_contours.insert(m_contours.begin() + place, std::move(outer));
    std::size_t outerPlace = place;
    const auto firstAfter = std::ranges::lower_bound(taken, place);
    for (auto before = std::make_reverse_iterator(firstAfter); before != taken.rend(); ++before) {
        m_contours.moveItem(*before, outerPlace);
        --outerPlace;
    }
    std::size_t holePlace = outerPlace + (firstAfter - taken.begin());
    for (auto after = firstAfter; after != taken.end(); ++after)
        m_contours.moveItem(*after + 1, ++holePlace);
    return outerPlace;
}

void ZELTSection::indexOuterAndHoles(std::size_t rank, std::size_t place,
                                     const std::vector<std::size_t>& taken, bool comesLast)
{
    for (std::size_t count = taken.size(); count-- > 0;)
        shiftOuters(taken[count], -1);
    // The outer contours behind it come behind the holes it takes too.
    shiftOuters(place, 1 + static_cast<std::ptrdiff_t>(taken.size()));
    m_layout.index->outers.insert(rank, place);
    noteOuter(m_contours[place]);
    if (comesLast) {
        countBehindNewLast(place, taken);
    } else {
        for (std::size_t count = 1; count <= taken.size(); ++count) {
            m_layout.index->holesBehindLast.remove(&m_contours[place + count]);
            if (m_layout.index->spreadBeforeLast)
                spreadBeforeLast(m_contours[place + count]);
        }
    }
    m_layout.lastOuter = m_layout.index->outers.back();
}

void ZELTSection::countBehindNewLast(std::size_t place, const std::vector<std::size_t>& taken)
{
    // Without an outer contour before it, no hole was counted, and every hole follows it now.
    if (!m_layout.lastOuter)
        return;
    // The holes behind the one before it that it does not take stay in that one's group. Those that it
    // takes from the groups before come in front of those that it takes from behind that one.
    ZeltShape::ArrivalRanks<ZELTBaseContour>& holesBehindLast = m_layout.index->holesBehindLast;
    const std::size_t lastOuter = *m_layout.lastOuter;
    const auto takenBefore =
        static_cast<std::size_t>(std::ranges::upper_bound(taken, lastOuter) - taken.begin());
    for (std::size_t index = lastOuter - takenBefore + 1; index < place; ++index) {
        holesBehindLast.remove(&m_contours[index]);
        if (m_layout.index->spreadBeforeLast)
            spreadBeforeLast(m_contours[index]);
    }
    for (std::size_t count = takenBefore; count > 0; --count) {
        holesBehindLast.prepend(&m_contours[place + count]);
        if (m_layout.index->reachBehindLast)
            reachBehindLast(m_contours[place + count]);
    }
}

void ZELTSection::noteOuter(const ZELTBaseContour& outer)
{
    m_layout.index->outerCells.insert(&outer);
    m_layout.index->outerArrivals.emplace(&outer, m_layout.index->outerArrivals.size());
}

void ZELTSection::countHolesBehindLast()
{
    // Holes that come behind the last outer contour come at the end of the list.
    if (!m_layout.lastOuter)
        return;
    ZeltShape::ArrivalRanks<ZELTBaseContour>& holesBehindLast = m_layout.index->holesBehindLast;
    const std::size_t behindLast = m_contours.size() - *m_layout.lastOuter - 1;
    for (std::size_t index = m_contours.size() - (behindLast - holesBehindLast.size());
         index < m_contours.size(); ++index) {
        holesBehindLast.append(&m_contours[index]);
        if (m_layout.index->reachBehindLast)
            reachBehindLast(m_contours[index]);
    }
}

std::vector<std::size_t> ZELTSection::holesTakenBy(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner,
                                                   std::size_t place) const
{
    // Without outer contours, every hole goes to the first one.
    std::vector<std::size_t> taken;
    if (!m_layout.lastOuter) {
        for (std::size_t index = 0; index < m_contours.size(); ++index)
            taken.push_back(index);
        return taken;
    }

    const Box box(maxCorner, minCorner);
    if (std::optional<std::vector<std::size_t>> nearby = holesTakenFromNearby(maxCorner, minCorner, place))
        return std::move(*nearby);
    const Box lastOuterBox(m_contours[*m_layout.lastOuter]);
    const std::size_t lastOuter = *m_layout.lastOuter;
    const auto isHeldByNone = [&](std::size_t index, const Box& holeBox) {
        return index > lastOuter && !lastOuterBox.holds(holeBox);
    };
    VisitHolesIn(m_layout.index->holeCells, box, [&](const ZELTBaseContour& hole, const Box& holeBox) {
        const std::size_t index = indexOfHole(hole);
        if (index < place || isHeldByNone(index, holeBox))
            taken.push_back(index);
    });
    SortUnique(taken);
    return taken;
}

std::optional<std::vector<std::size_t>> ZELTSection::holesTakenFromNearby(const KvGePoint2d& maxCorner,
                                                                          const KvGePoint2d& minCorner,
                                                                          std::size_t place) const
{
    // A hole lies behind the last outer contour whose box holds it. So once an outer contour before the
    // new one holds the new box, the holes before that contour lie in boxes that hold them after it, and
    // the new one takes none of them: in a nest the outer contour next before it ends the search.
    const Box box(maxCorner, minCorner);
    const std::size_t lastOuter = *m_layout.lastOuter;
    if (m_contours.size() - lastOuter - 1 > kFewBehindLast)
        return std::nullopt;
    std::vector<std::size_t> taken;
    for (std::size_t index = place, looked = 0; index-- > 0; ++looked) {
        if (looked == kNearbyContours)
            return std::nullopt;
        const ZELTBaseContour& contour = m_contours[index];
        const Box contourBox(contour);
        if (!contour.getIsHole()) {
            if (contourBox.holds(box))
                break;
        } else if (box.holds(contourBox)) {
            taken.push_back(index);
        }
    }
    std::ranges::reverse(taken);
    // The holes behind the last outer contour that no box holds.
    const Box lastOuterBox(m_contours[lastOuter]);
    for (std::size_t index = lastOuter + 1; index < m_contours.size(); ++index) {
        const Box holeBox(m_contours[index]);
        if (!lastOuterBox.holds(holeBox) && box.holds(holeBox))
            taken.push_back(index);
    }
    return taken;
}

void ZELTSection::insertAmongOuters(ZELTBaseContour&& outer)
{
    // Outer contours alone are sorted by area, largest first, so the first that is smaller is found by
    // halving. The first contour is measured only once another comes to be compared with it.
    auto place = m_contours.end();
    if (!m_contours.empty()) {
        const double area = outer.getArea();
        place = std::upper_bound(
            m_contours.begin(), m_contours.end(), area,
            [](double added, const ZELTBaseContour& other) { return IsLarger(added, other.getArea()); });
    }
    m_contours.insert(place, std::move(outer));
    m_layout.lastOuter = m_contours.size() - 1;
}

void ZELTSection::measureLayout()
{
    m_layout.forget();
    for (std::size_t index = 0; index < m_contours.size(); ++index) {
        if (m_contours[index].getIsHole())
            ++m_layout.holeCount;
        else
            m_layout.lastOuter = index;
    }
}

void ZELTSection::indexLayout()
{
    if (m_layout.index)
        return;
    m_layout.index = std::make_unique<LayoutIndex>();
    for (std::size_t index = 0; index < m_contours.size(); ++index) {
        const ZELTBaseContour& contour = m_contours[index];
        if (contour.getIsHole()) {
            m_layout.index->holeCells.insert(&contour);
        } else {
            m_layout.index->outers.push_back(index);
            noteOuter(contour);
        }
    }
}

std::size_t ZELTSection::holderOf(const KvGePoint2d& maxCorner, const KvGePoint2d& minCorner) const
{
    const Box box(maxCorner, minCorner);
    const ZeltShape::ShiftableIndices& outers = m_layout.index->outers;
    if (outers.size() <= kFewOuters) {
        return outers.findLast([&](std::size_t index) { return Box(m_contours[index]).holds(box); })
            .value_or(*m_layout.lastOuter);
    }

    // Each cell is in list order, so the last of a cell that holds the box is the only one of it to
    // compare.
    const ZELTBaseContour* holder = nullptr;
    m_layout.index->outerCells.visitHoldingFromLast(box.cells(), [&](const ZELTBaseContour* outer) {
        if (!Box(*outer).holds(box))
            return false;
        if (!holder || comesBefore(*holder, *outer))
            holder = outer;
        return true;
    });
    return holder ? indexOfOuter(*holder) : *m_layout.lastOuter;
}

bool ZELTSection::comesBefore(const ZELTBaseContour& first, const ZELTBaseContour& second) const
{
    if (IsLarger(first.getArea(), second.getArea()))
        return true;
    if (IsLarger(second.getArea(), first.getArea()))
        return false;
    const auto& arrivals = m_layout.index->outerArrivals;
    return arrivals.at(&first) < arrivals.at(&second);
}

std::size_t ZELTSection::indexOfOuter(const ZELTBaseContour& outer) const
{
    return m_layout.index->outers.firstNotBefore(
        [&](std::size_t index) { return comesBefore(m_contours[index], outer); });
}

std::size_t ZELTSection::indexOfHole(const ZELTBaseContour& hole) const
{
    if (const std::optional<std::size_t> rank = m_layout.index->holesBehindLast.rankOf(&hole))
        return *m_layout.lastOuter + 1 + *rank;
    const Box holeBox(hole);
    std::size_t index = holderOf(holeBox.max, holeBox.min);
    while (&m_contours[index] != &hole)
        ++index;
    return index;
}

void ZELTSection::shiftOuters(std::size_t first, std::ptrdiff_t offset)
{
    m_layout.index->outers.shiftFrom(first, offset);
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

    // Each hole goes with the smallest group whose box holds it, or else with the smallest of all.
    std::vector<ZeltShape::SegmentBox> boxes;
    boxes.reserve(groups.size());
    for (const Group& group : groups)
        boxes.push_back(group.box.segmentBox());
    ZeltShape::LastHolder holders(std::move(boxes));
    for (ZELTBaseContour& contour : m_contours) {
        if (contour.getIsHole()) {
            const std::size_t holder = holders.of(Box(contour).segmentBox()).value_or(groups.size() - 1);
            groups[holder].holes.push_back(&contour);
        }
    }

    std::vector<ZELTBaseContour*> order;
    order.reserve(m_contours.size());
    for (const Group& group : groups) {
        order.push_back(group.outer);
        order.insert(order.end(), group.holes.begin(), group.holes.end());
    }
    m_contours.arrange(order);
}
