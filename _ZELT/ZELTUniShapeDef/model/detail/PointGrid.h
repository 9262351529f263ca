#pragma once

#include "KvGePoint2d.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Numbered points in square cells twice as wide as a tolerance, so that the points that may equal a
/// given one within that tolerance are found in its cell and the eight around it.
///
/// That holds for any tolerance that bounds the distance in each coordinate. Points that no tolerance
/// makes equal, such as those with a coordinate that is not a number, are never found.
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
        const Cell centre = cellOf(point);
        for (double dx = -1.0; dx <= 1.0; dx += 1.0) {
            for (double dy = -1.0; dy <= 1.0; dy += 1.0) {
                const auto found = m_cells.find({centre.x + dx, centre.y + dy});
                if (found == m_cells.end())
                    continue;
                for (const int number : found->second)
                    visit(number);
            }
        }
    }

private:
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

    Cell cellOf(const KvGePoint2d& point) const;
    double cellCoordinate(double coordinate) const;

    double m_width;
    std::unordered_map<Cell, std::vector<int>, CellHash> m_cells;
};

} // namespace ZeltShape
