#pragma once

#include "model/detail/PointGrid.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Numbered pairs of points in the cells of a tolerance, so that the pairs whose first point may equal a
/// given point, and whose second may equal another, within that tolerance are found among few.
///
/// The pairs are filed by the cell of their first point. A cell that comes to hold many is filed again by
/// the cells of the second points, so that pairs crowded at one first point, as where many outlines share
/// a corner, are still told apart.
class PointPairGrid
{
public:
    explicit PointPairGrid(double tolerance);

    /// A pair with a coordinate that is not a number is not kept, as it equals none.
    void add(const KvGePoint2d& first, const KvGePoint2d& second, int number);

    /// Calls `visit(number)` for each pair added whose first point lies near `first` and whose second lies
    /// near `second`, and for some others whose first lies near `first`: in no set order, and a number
    /// once for each time it was added.
    template <class Visit>
    void forEachNear(const KvGePoint2d& first, const KvGePoint2d& second, Visit visit) const
    {
        GridCells::forEachAround(m_cells.cellOf(first), [&](const GridCells::Cell& cell) {
            const auto found = m_firstCells.find(cell);
            if (found == m_firstCells.end())
                return;
            const FirstCell& pairs = found->second;
            if (!pairs.bySecond) {
                for (const Pair& pair : pairs.few)
                    visit(pair.number);
                return;
            }
            GridCells::forEachAround(m_cells.cellOf(second), [&](const GridCells::Cell& secondCell) {
                const auto numbers = pairs.bySecond->find(secondCell);
                if (numbers == pairs.bySecond->end())
                    return;
                for (const int number : numbers->second)
                    visit(number);
            });
        });
    }

private:
    using Numbers = std::unordered_map<GridCells::Cell, std::vector<int>, GridCells::CellHash>;

    struct Pair
    {
        KvGePoint2d second;
        int number;
    };

    /// The pairs whose first point lies in one cell: listed while few, then by the cells of their second.
    struct FirstCell
    {
        std::vector<Pair> few;
        std::unique_ptr<Numbers> bySecond;
    };

    GridCells m_cells;
    std::unordered_map<GridCells::Cell, FirstCell, GridCells::CellHash> m_firstCells;
};

} // namespace ZeltShape
