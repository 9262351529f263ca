#include "model/detail/PointGrid.h"

#include <bit>
#include <cfloat>
#include <cstdint>

namespace ZeltShape {

GridCells::GridCells(double tolerance) : m_width(2.0 * tolerance)
{
    // With no width at all, only equal coordinates would share a cell, and 0 would fall in none.
    if (m_width <= 0.0)
        m_width = DBL_MIN;
}

std::size_t GridCells::CellHash::operator()(const Cell& cell) const
{
    // The bits of both numbers mixed with the finish of MurmurHash3, as the low bits of whole numbers
    // held as doubles are mostly zero.
    std::uint64_t mixed = std::bit_cast<std::uint64_t>(cell.x);
    mixed ^= std::bit_cast<std::uint64_t>(cell.y) + 0x9e3779b97f4a7c15ULL + (mixed << 6) + (mixed >> 2);
    mixed ^= mixed >> 33;
    mixed *= 0xff51afd7ed558ccdULL;
    mixed ^= mixed >> 33;
    mixed *= 0xc4ceb9fe1a85ec53ULL;
    mixed ^= mixed >> 33;
    return static_cast<std::size_t>(mixed);
}

PointGrid::PointGrid(double tolerance) : m_cells(tolerance) {}

void PointGrid::add(const KvGePoint2d& point, int number)
{
    const GridCells::Cell cell = m_cells.cellOf(point);
    if (GridCells::isCell(cell))
        m_numbers[cell].push_back(number);
}

} // namespace ZeltShape
