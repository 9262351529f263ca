#pragma once

#include "detail/FlatBox.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

namespace Polykern {

/// Items that each cover a box in a plane, filed under the cells of a grid of rows and columns over all
/// their boxes, so that those which reach into a given box are found without looking at the others. Unlike
/// bands of heights alone, the cells stay small however the items are spread and turned in the plane.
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

    /// Files each item under the cells that its box reaches into.
    explicit CellGrid(std::span<const FlatBox> boxes)
    {
        FlatBox bounds;
        for (const FlatBox& box : boxes)
            bounds.add(box);
        placeCells(bounds, std::max(1, static_cast<int>(boxes.size()) / kItemsPerCell));
        std::vector<Cells> reaches;
        reaches.reserve(boxes.size());
        m_cellEnds.assign(cellCount() + 1, 0);
        for (const FlatBox& box : boxes) {
            reaches.push_back(cellsOf(box));
            forEachCell(reaches.back(), [&](int cell) { ++m_cellEnds[cell + 1]; });
        }
        std::partial_sum(m_cellEnds.begin(), m_cellEnds.end(), m_cellEnds.begin());
        m_items.resize(m_cellEnds.back());
        std::vector<int> filled(m_cellEnds.begin(), m_cellEnds.end() - 1);
        for (int item = 0; item < std::ssize(reaches); ++item)
            forEachCell(reaches[item], [&](int cell) { m_items[filled[cell]++] = item; });
    }

    int cellCount() const { return m_columnCount * m_rowCount; }

    /// The index of the cell in `column` and `row`, from 0 to `cellCount`.
    int indexOf(int column, int row) const { return row * m_columnCount + column; }

    /// The cells that a box reaches into. A box beyond the grid's bounds reaches the cells at its edge.
    Cells cellsOf(const FlatBox& box) const
    {
        return {columnOf(box.low.x), columnOf(box.high.x), rowOf(box.low.y), rowOf(box.high.y)};
    }

    /// Calls `visit(cell)` with the index of each of the cells.
    template <class Visitor>
    void forEachCell(const Cells& cells, Visitor visit) const
    {
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column)
                visit(indexOf(column, row));
        }
    }

    /// Calls `visit` with every item whose box overlaps `box`, and with some whose box doesn't; an item may
    /// come more than once. Stops at the first call that answers true, and says whether one did.
    template <class Visitor>
    bool anyIn(const FlatBox& box, Visitor visit) const
    {
        const Cells cells = cellsOf(box);
        for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
            for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                const std::span<const int> items = cell(indexOf(column, row));
                if (std::any_of(items.begin(), items.end(), visit))
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr int kItemsPerCell = 4;

    /// About `count` square cells over `bounds`, in as many rows and columns as its sides allow.
    void placeCells(const FlatBox& bounds, int count)
    {
        const double width = bounds.high.x - bounds.low.x;
        const double height = bounds.high.y - bounds.low.y;
        m_columnCount = 1;
        if (!(height > 0.0))
            m_columnCount = width > 0.0 ? count : 1;
        else if (width > 0.0)
            m_columnCount = static_cast<int>(
                std::clamp(std::round(std::sqrt(count * width / height)), 1.0, static_cast<double>(count)));
        m_rowCount = height > 0.0 ? std::max(1, count / m_columnCount) : 1;
        m_low = bounds.low;
        m_columnScale = width > 0.0 ? m_columnCount / width : 0.0;
        m_rowScale = height > 0.0 ? m_rowCount / height : 0.0;
    }

    /// Grows with `x`; places beyond the bounds go to the first or the last column.
    int columnOf(double x) const { return indexOf((x - m_low.x) * m_columnScale, m_columnCount); }
    int rowOf(double y) const { return indexOf((y - m_low.y) * m_rowScale, m_rowCount); }

    static int indexOf(double position, int count)
    {
        return position > 0.0 ? static_cast<int>(std::min<double>(count - 1, position)) : 0;
    }

    std::span<const int> cell(int index) const
    {
        return std::span(m_items).subspan(m_cellEnds[index], m_cellEnds[index + 1] - m_cellEnds[index]);
    }

    Point2d m_low;
    double m_columnScale = 0.0;
    double m_rowScale = 0.0;
    int m_columnCount = 1;
    int m_rowCount = 1;
    std::vector<int> m_cellEnds{0, 0};
    std::vector<int> m_items;
};

} // namespace Polykern
