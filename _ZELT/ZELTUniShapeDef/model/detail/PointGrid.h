#pragma once

#include "KvGePoint2d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Square cells twice as wide as a tolerance, so that two points within that tolerance of each other lie
/// in one cell or in two that touch.
///
/// That holds for any tolerance that bounds the distance in each coordinate. A point with a coordinate
/// that is not a number lies in no cell.
class GridCells
{
public:
    struct Cell
    {
        double x;
        double y;

        bool operator==(const Cell& other) const = default;
    };

    struct CellHash
    {
        std::size_t operator()(const Cell& cell) const;
    };

    explicit GridCells(double tolerance);

    /// A cell with a coordinate that is not a number for a point that lies in none.
    Cell cellOf(const KvGePoint2d& point) const { return {cellCoordinate(point.x), cellCoordinate(point.y)}; }
    static bool isCell(const Cell& cell) { return !std::isnan(cell.x) && !std::isnan(cell.y); }

    /// Calls `visit(cell)` for `centre` and the eight cells around it, row by row from the lowest x and y.
    template <class Visit>
    static void forEachAround(const Cell& centre, Visit visit)
    {
        for (double dx = -1.0; dx <= 1.0; dx += 1.0) {
            for (double dy = -1.0; dy <= 1.0; dy += 1.0)
                visit(Cell{centre.x + dx, centre.y + dy});
        }
    }

private:
    /// Beyond this many cells from the origin the cells would be narrower than the spacing of the numbers
    /// that name them, so the farthest cell takes in all that lies beyond.
    static constexpr double kFarthestCell = 4503599627370496.0; // 2^52

    double cellCoordinate(double coordinate) const
    {
        const double cells = coordinate / m_width;
        if (std::isnan(cells))
            return cells;
        // Adding 0 makes -0 the same cell as 0.
        return std::floor(std::clamp(cells, -kFarthestCell, kFarthestCell)) + 0.0;
    }

    double m_width;
};

/// Numbered points in the cells of a tolerance, so that the points that may equal a given one within that
/// tolerance are found in its cell and the eight around it.
class PointGrid
{
public:
    explicit PointGrid(double tolerance);

    /// A point with a coordinate that is not a number is not kept.
    void add(const KvGePoint2d& point, int number);

    /// Calls `visit(number)` for each point added near `point`, in the order of their cells and, within a
    /// cell, in the order in which they were added.
    template <class Visit>
    void forEachNear(const KvGePoint2d& point, Visit visit) const
    {
        GridCells::forEachAround(m_cells.cellOf(point), [&](const GridCells::Cell& cell) {
            const auto found = m_numbers.find(cell);
            if (found == m_numbers.end())
                return;
            for (const int number : found->second)
                visit(number);
        });
    }

private:
    GridCells m_cells;
    std::unordered_map<GridCells::Cell, std::vector<int>, GridCells::CellHash> m_numbers;
};

} // namespace ZeltShape
