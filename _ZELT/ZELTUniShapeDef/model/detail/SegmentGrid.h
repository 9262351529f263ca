#pragma once

#include "model/detail/BoxTree.h"
#include "model/detail/SegmentBoxes.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ZeltShape {

/// Numbered boxes in square cells, to find those that meet a given box while the boxes change.
///
/// A box that would lie in very many cells, or has a coordinate that is not a number, is kept aside and
/// found for every box. Where the boxes would crowd the cells, as long ones side by side do, they are kept
/// in a tree of boxes instead.
class SegmentGrid
{
public:
    explicit SegmentGrid(const std::vector<SegmentBox>& boxes);

    /// Replaces the box of `number`.
    void move(int number, const SegmentBox& box);

    /// The numbers of the boxes that meet `box`, each once, in no particular order.
    std::vector<int> meeting(const SegmentBox& box) const;

    /// Calls `visit` with each of the numbers that `meeting` gives.
    template <typename Visit>
    void forEachMeeting(const SegmentBox& box, const Visit& visit) const
    {
        if (m_tree) {
            m_tree->forEachMeeting(box, visit);
            return;
        }
        ++m_search;
        const auto consider = [&](int number) {
            if (m_seen[number] == m_search)
                return;
            m_seen[number] = m_search;
            if (m_boxes[number].meets(box))
                visit(number);
        };
        for (const int number : m_aside)
            consider(number);
        const std::optional<Span> span = spanOf(box);
        if (!span) {
            for (int number = 0; number < static_cast<int>(m_boxes.size()); ++number)
                consider(number);
            return;
        }
        for (std::int64_t column = span->firstColumn; column <= span->lastColumn; ++column) {
            for (std::int64_t row = span->firstRow; row <= span->lastRow; ++row) {
                const auto cell = m_cells.find(keyOf(column, row));
                if (cell == m_cells.end())
                    continue;
                for (const int number : cell->second)
                    consider(number);
            }
        }
    }

private:
    struct Span
    {
        std::int64_t firstColumn;
        std::int64_t firstRow;
        std::int64_t lastColumn;
        std::int64_t lastRow;
    };

    /// The cells that `box` lies in, or none when it is kept aside.
    std::optional<Span> spanOf(const SegmentBox& box) const;
    std::int64_t cellOf(double coordinate, double origin) const;
    static std::uint64_t keyOf(std::int64_t column, std::int64_t row);

    void insert(int number);
    void erase(int number);

    bool isCrowded() const;

    std::vector<SegmentBox> m_boxes;
    std::optional<BoxTree> m_tree;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_width = 1.0;
    std::unordered_map<std::uint64_t, std::vector<int>> m_cells;
    std::vector<int> m_aside;
    mutable std::vector<int> m_seen;
    mutable int m_search = 0;
};

} // namespace ZeltShape
