#include "model/detail/PointPairGrid.h"

namespace ZeltShape {

namespace {

/// The most pairs that a cell lists before it files them by their second points: a search then looks in
/// nine cells of their second points instead of going over them all.
constexpr std::size_t kMostListed = 16;

} // namespace

PointPairGrid::PointPairGrid(double tolerance) : m_cells(tolerance) {}

void PointPairGrid::add(const KvGePoint2d& first, const KvGePoint2d& second, int number)
{
    const GridCells::Cell firstCell = m_cells.cellOf(first);
    const GridCells::Cell secondCell = m_cells.cellOf(second);
    if (!GridCells::isCell(firstCell) || !GridCells::isCell(secondCell))
        return;

    FirstCell& pairs = m_firstCells[firstCell];
    if (pairs.bySecond) {
        (*pairs.bySecond)[secondCell].push_back(number);
        return;
    }
    pairs.few.push_back({secondCell, number});
    if (pairs.few.size() <= kMostListed)
        return;
    pairs.bySecond = std::make_unique<Numbers>();
    for (const Pair& pair : pairs.few)
        (*pairs.bySecond)[pair.second].push_back(pair.number);
    pairs.few = {};
}

} // namespace ZeltShape
