#include "model/detail/PointGrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>

namespace ZeltShape {

namespace {

/// Beyond this many cells from the origin the cells would be narrower than the spacing of the numbers
/// that name them, so the farthest cell takes in all that lies beyond.
constexpr double kFarthestCell = 4503599627370496.0; // 2^52

} // namespace

GridCells::GridCells(double tolerance) : m_width(2.0 * tolerance)
{
    // With no width at all, only equal coordinates would share a cell, and 0 would fall in none.
    if (m_width <= 0.0)
        m_width = DBL_MIN;
}

std::size_t GridCells::CellHash::operator()(const Cell& cell) const
{
    const std::size_t first = std::hash<double>{}(cell.x);
    return first ^ (std::hash<double>{}(cell.y) + 0x9e3779b97f4a7c15ULL + (first << 6) + (first >> 2));
}

GridCells::Cell GridCells::cellOf(const KvGePoint2d& point) const
{
    return {cellCoordinate(point.x), cellCoordinate(point.y)};
}

bool GridCells::isCell(const Cell& cell)
{
    return !std::isnan(cell.x) && !std::isnan(cell.y);
}

double GridCells::cellCoordinate(double coordinate) const
{
    const double cells = coordinate / m_width;
    if (std::isnan(cells))
        return cells;
    // Adding 0 makes -0 the same cell as 0.
    return std::floor(std::clamp(cells, -kFarthestCell, kFarthestCell)) + 0.0;
}

PointGrid::PointGrid(double tolerance) : m_cells(tolerance) {}

void PointGrid::add(const KvGePoint2d& point, int number)
{
    const GridCells::Cell cell = m_cells.cellOf(point);
    if (GridCells::isCell(cell))
        m_numbers[cell].push_back(number);
}

} // namespace ZeltShape
