#pragma once

#include "TwoEndedRow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZeltShape {

/// A box along the axes, for the cells below.
struct CellBox
{
    double minX;
    double minY;
    double maxX;
    double maxY;
};

/// Items by their boxes, to find those whose boxes may hold a given box, or lie in it, as items come.
///
/// Each box lies in square cells at least as wide as it, and at most twice as wide, so in at most four.
/// A box that holds another is as wide as it or wider, and the other way round, so a search looks at the
/// cells of those widths only. A box with a coordinate that is not a number, or too far out to number
/// its cells, is kept aside and found by every search. A section keeps its contours in these, which is
/// why this header is installed with it.
///
/// With `keepsWidths`, each cell keeps the widths of its boxes, so that a search for the boxes that hold a
/// box passes over the narrower ones at the back of a cell at once, as in a nest, where the cells of a
/// box's size hold all the smaller boxes that it holds. A cell has room at its front as well as at its
/// back, so that a nest added smallest first, whose newest box goes to the front of its cells, moves no
/// more of them than one added largest first.
template <class Item, bool keepsWidths = false>
class BoxCells
{
public:
    /// Keeps `item` for the next `settleInOrder`; until then every search finds it.
    void insert(const Item* item) { m_pending.push_back(item); }

    /// Puts the items kept since the last call in their cells, by the boxes that `boxOf` gives them; each
    /// cell keeps its items in the order of `comesBefore`, a strict order of all items that must not change
    /// while they are here.
    template <class BoxOf, class ComesBefore>
    void settleInOrder(BoxOf boxOf, const ComesBefore& comesBefore)
    {
        if (m_pending.empty())
            return;
        for (const Item* item : m_pending)
            file(item, boxOf(*item), comesBefore);
        m_pending.clear();
    }

    /// Calls `visit` with each item whose box may hold `box`, and with others; some may come more than once.
    /// `visit` answers whether to pass over the items of the cell that come before the one it was given, in
    /// the order of `settleInOrder`. A search for the last item whose box holds `box` thus stops in each
    /// cell at the first that holds it, so it need not look at every box that holds it, as in a nest, where
    /// all of them do.
    template <class Visit>
    void visitHoldingFromLast(const CellBox& box, Visit visit) const
    {
        const std::optional<int> size = SizeOf(box);
        visitNear(box, size ? m_sizes.lower_bound(*size) : m_sizes.begin(), m_sizes.end(), SideOf(box),
                  visit);
    }

    /// Calls `visit` with each item whose box may lie in `box`, and with others; some may come more than
    /// once. `visit` answers as for `visitHoldingFromLast`: with the items settled widest first, the first
    /// that is wider than `box` ends the search in its cell.
    template <class Visit>
    void visitHeldByFromLast(const CellBox& box, Visit visit) const
    {
        const std::optional<int> size = SizeOf(box);
        visitNear(box, m_sizes.begin(), size ? m_sizes.upper_bound(*size) : m_sizes.end(), kAnyWidth, visit);
    }

    /// The larger of the width and the height of `box`, by which its cells are chosen.
    static double SideOf(const CellBox& box) { return std::max(box.maxX - box.minX, box.maxY - box.minY); }

private:
    /// Cells further from the origin than this are not numbered.
    static constexpr double kFarthestCell = 1.0e15;
    /// The size of the boxes that are points: below every other, as a box of any size may hold one. Their
    /// cells are as wide as those of the boxes of size 0.
    static constexpr int kPointSize = std::numeric_limits<int>::min();
    static constexpr double kPointCellWidth = 1.0;
    /// A search that passes over no cell for the sides of its boxes.
    static constexpr double kAnyWidth = -std::numeric_limits<double>::infinity();

    /// An item of a cell, with the largest side of the boxes of it and the items after it in the cell.
    struct WideEntry
    {
        const Item* item;
        double widestFromHere;
    };
    using Entry = std::conditional_t<keepsWidths, WideEntry, const Item*>;
    using Cell = TwoEndedRow<Entry>;

    static const Item* ItemOf(const Entry& entry)
    {
        if constexpr (keepsWidths)
            return entry.item;
        else
            return entry;
    }

    struct Span
    {
        std::int64_t firstColumn = 0;
        std::int64_t firstRow = 0;
        std::int64_t lastColumn = 0;
        std::int64_t lastRow = 0;

        std::size_t count() const
        {
            return static_cast<std::size_t>(lastColumn - firstColumn + 1) *
                   static_cast<std::size_t>(lastRow - firstRow + 1);
        }
    };

    /// The boxes of one size, which lie in cells as wide as two to the power of that size.
    struct Size
    {
        std::vector<const Item*> items;
        std::unordered_map<std::uint64_t, Cell> cells;
    };

    using Sizes = std::map<int, Size>;

    template <class ComesBefore>
    void file(const Item* item, const CellBox& box, const ComesBefore& comesBefore)
    {
        const std::optional<int> size = SizeOf(box);
        const std::optional<Span> span = size ? SpanOf(box, *size) : std::nullopt;
        if (!span) {
            m_aside.push_back(item);
            return;
        }
        Size& cells = m_sizes[*size];
        cells.items.push_back(item);
        const double side = SideOf(box);
        for (std::int64_t row = span->firstRow; row <= span->lastRow; ++row) {
            for (std::int64_t column = span->firstColumn; column <= span->lastColumn; ++column) {
                fileInCell(cells.cells[KeyOf(column, row)], item, side, comesBefore);
            }
        }
    }

    template <class ComesBefore>
    static void fileInCell(Cell& cell, const Item* item, double side, const ComesBefore& comesBefore)
    {
        const auto place =
            std::upper_bound(cell.begin(), cell.end(), item, [&](const Item* added, const Entry& entry) {
                return comesBefore(added, ItemOf(entry));
            });
        if constexpr (keepsWidths) {
            const double widestBehind = place == cell.end() ? kAnyWidth : place->widestFromHere;
            Entry* const added = cell.insert(place, Entry{item, std::max(side, widestBehind)});
            const auto first = std::make_reverse_iterator(cell.begin());
            for (auto before = std::make_reverse_iterator(added);
                 before != first && before->widestFromHere < side; ++before)
                before->widestFromHere = side;
        } else {
            cell.insert(place, item);
        }
    }

    static std::optional<int> SizeOf(const CellBox& box)
    {
        const double side = SideOf(box);
        if (!std::isfinite(side) || side < 0.0)
            return std::nullopt;
        if (side == 0.0)
            return kPointSize;
        int exponent = 0;
        std::frexp(side, &exponent);
        return exponent;
    }

    static std::optional<Span> SpanOf(const CellBox& box, int size)
    {
        const double width = size == kPointSize ? kPointCellWidth : std::ldexp(1.0, size);
        const double firstColumn = std::floor(box.minX / width);
        const double firstRow = std::floor(box.minY / width);
        const double lastColumn = std::floor(box.maxX / width);
        const double lastRow = std::floor(box.maxY / width);
        const auto isNumbered = [](double cell) { return std::abs(cell) <= kFarthestCell; };
        if (!isNumbered(firstColumn) || !isNumbered(firstRow) || !isNumbered(lastColumn) ||
            !isNumbered(lastRow) || firstColumn > lastColumn || firstRow > lastRow)
            return std::nullopt;
        return Span{static_cast<std::int64_t>(firstColumn), static_cast<std::int64_t>(firstRow),
                    static_cast<std::int64_t>(lastColumn), static_cast<std::int64_t>(lastRow)};
    }

    static std::uint64_t KeyOf(std::int64_t column, std::int64_t row)
    {
        return (static_cast<std::uint64_t>(column) << 32U) ^ static_cast<std::uint64_t>(row);
    }

    /// Visits the items kept aside, and those of the sizes from `first` to `last` whose cells meet `box`,
    /// each cell's from the last until `visit` answers true; all of a size where `box` lies in more cells
    /// than that size has items. Cells whose boxes are all narrower than `narrowest` are passed over.
    template <class Visit>
    void visitNear(const CellBox& box, typename Sizes::const_iterator first,
                   typename Sizes::const_iterator last, double narrowest, Visit& visit) const
    {
        for (const Item* item : m_pending)
            visit(item);
        for (const Item* item : m_aside)
            visit(item);
        for (auto size = first; size != last; ++size) {
            const std::optional<Span> span = SpanOf(box, size->first);
            if (!span || span->count() > size->second.items.size()) {
                for (const Item* item : size->second.items)
                    visit(item);
                continue;
            }
            for (std::int64_t row = span->firstRow; row <= span->lastRow; ++row) {
                for (std::int64_t column = span->firstColumn; column <= span->lastColumn; ++column)
                    visitCell(size->second, KeyOf(column, row), narrowest, visit);
            }
        }
    }

    /// Visits the items of the cell `key` of `size`, from the last until `visit` answers true, but for
    /// those behind the last that is as wide as `narrowest`.
    template <class Visit>
    static void visitCell(const Size& size, std::uint64_t key, double narrowest, Visit& visit)
    {
        const auto cell = size.cells.find(key);
        if (cell == size.cells.end())
            return;
        const Entry* const begin = cell->second.begin();
        const Entry* end = cell->second.end();
        if constexpr (keepsWidths) {
            if (narrowest != kAnyWidth && end[-1].widestFromHere < narrowest) {
                end = std::partition_point(
                    begin, end, [&](const Entry& entry) { return entry.widestFromHere >= narrowest; });
            }
        }
        const auto first = std::make_reverse_iterator(begin);
        for (auto entry = std::make_reverse_iterator(end); entry != first; ++entry) {
            if (visit(ItemOf(*entry)))
                return;
        }
    }

    Sizes m_sizes;
    std::vector<const Item*> m_aside;
    std::vector<const Item*> m_pending;
};

} // namespace ZeltShape
