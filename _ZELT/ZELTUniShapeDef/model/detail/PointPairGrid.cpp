#include "model/detail/PointPairGrid.h"

#include <cmath>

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
    if (!GridCells::isCell(firstCell) || std::isnan(second.x) || std::isnan(second.y))
        return;

    FirstCell& pairs = m_firstCells[firstCell];
    if (pairs.bySecond) {
        (*pairs.bySecond)[m_cells.cellOf(second)].push_back(number);
        return;
    }
    pairs.few.push_back({second, number});
    if (pairs.few.size() <= kMostListed)
        return;
    pairs.bySecond = std::make_unique<Numbers>();
    for (const Pair& pair : pairs.few)
        (*pairs.bySecond)[m_cells.cellOf(pair.second)].push_back(pair.number);
    pairs.few = {};
}

} // namespace ZeltShape
