#pragma once

#include "detail/FlatBox.h"
#include "detail/SlotFiling.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace Polykern {

/// Items that each cover a box in a plane, filed under the cells of a grid of rows and columns over all
/// their boxes, so that those which reach into a given box are found without looking at the others. The
/// cells are about square, as far as the sides of the bounds allow, so that few items share a cell however
/// they are spread and turned in the plane.
class CellGrid
{
public:
    /// The cells from `firstColumn` to `lastColumn` and from `firstRow` to `lastRow`, both included.
    struct Cells
    {
        int firstColumn;
        int lastColumn;
        int firstRow;
        int lastRow;
    };

    /// Holds nothing.
    CellGrid() = default;

    /// Files each item, by its index in `boxes`, under the cells that its box reaches into.
    explicit CellGrid(std::vector<FlatBox> boxes) : m_boxes(std::move(boxes))
    {
        placeCells(boundsOf(m_boxes), std::max(1, static_cast<int>(m_boxes.size()) / kItemsPerCell));
        fileItems();
    }

    /// The cells are numbered from 0 to one less than this.
    int cellCount() const { return m_columnCount * m_rowCount; }

    /// The cells that a box reaches into. A box beyond the grid's bounds reaches the cells at its edge.
    Cells cellsOf(const FlatBox& box) const
    {
        return {columnOf(box.low.x), columnOf(box.high.x), rowOf(box.low.y), rowOf(box.high.y)};
    }

    /// Calls `test(cell)` with the number of each of the cells, up to the first call that answers true, and
    /// says whether one did.
    template <class Test>
    bool anyCell(const Cells& cells, Test test) const
    {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                if (test(row * m_columnCount + column))
                    return true;
            }
        }
        return false;
    }

    /// Calls `visit(cell)` with the number of each of the cells.
    template <class Visitor>
    void forEachCell(const Cells& cells, Visitor visit) const
    {
        anyCell(cells, [&](int cell) {
            visit(cell);
            return false;
        });
    }

    /// Calls `visit(item)` with each item whose box overlaps `box`, touching included; an item may come
    /// more than once. Stops at the first call that answers true, and says whether one did.
    template <class Visitor>
    bool anyIn(const FlatBox& box, Visitor visit) const
    {
        return anyCell(cellsOf(box), [&](int cell) {
            const std::span<const int> items = itemsIn(cell);
            return std::any_of(items.begin(), items.end(),
                               [&](int item) { return m_boxes[item].overlaps(box) && visit(item); });
        });
    }

private:
    /// There are about a quarter as many cells as items.
    static constexpr int kItemsPerCell = 4;

    /// The box round all of `boxes`.
    static FlatBox boundsOf(std::span<const FlatBox> boxes)
    {
        FlatBox bounds;
        for (const FlatBox& box : boxes)
            bounds.add(box);
        return bounds;
    }

    /// About `count` square cells over `bounds`, in as many rows and columns as its sides allow.
    void placeCells(const FlatBox& bounds, int count)
    {
        const double width = bounds.high.x - bounds.low.x;
        const double height = bounds.high.y - bounds.low.y;
        m_columnCount = columnsForSquares(count, width, height);
        m_rowCount = height > 0.0 ? std::max(1, count / m_columnCount) : 1;
        m_low = bounds.low;
        m_columnScale = width > 0.0 ? m_columnCount / width : 0.0;
        m_rowScale = height > 0.0 ? m_rowCount / height : 0.0;
    }

    /// How many columns about `count` cells need to be about square over bounds of `width` by `height`: from
    /// 1 to `count`; 1 where the width is 0, `count` where only the height is, and 1 where the ratio is no
    /// number, as where both sides are 0 or infinite.
    static int columnsForSquares(int count, double width, double height)
    {
        const double columns = std::round(std::sqrt(count * width / height));
        return columns >= 1.0 ? static_cast<int>(std::min(columns, static_cast<double>(count))) : 1;
    }

    /// Files the items under the cells that their boxes reach into.
    void fileItems()
    {
        std::vector<Cells> reaches;
        reaches.reserve(m_boxes.size());
        for (const FlatBox& box : m_boxes)
            reaches.push_back(cellsOf(box));
        m_filing = SlotFiling(cellCount(), static_cast<int>(reaches.size()),
                              [&](int item, auto visit) { forEachCell(reaches[item], visit); });
    }

    /// Grows with `x`; places beyond the bounds go to the first or the last column.
    int columnOf(double x) const { return clampedIndex((x - m_low.x) * m_columnScale, m_columnCount); }
    int rowOf(double y) const { return clampedIndex((y - m_low.y) * m_rowScale, m_rowCount); }

    std::span<const int> itemsIn(int cell) const { return m_filing.itemsIn(cell); }

    std::vector<FlatBox> m_boxes;
    Point2d m_low;
    double m_columnScale = 0.0;
    double m_rowScale = 0.0;
    int m_columnCount = 1;
    int m_rowCount = 1;
    SlotFiling m_filing;
};

} // namespace Polykern
