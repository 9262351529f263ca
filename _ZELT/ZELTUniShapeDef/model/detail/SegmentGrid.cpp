#include "model/detail/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace ZeltShape {

namespace {

/// A box that spans more cells than this is kept aside.
constexpr std::int64_t kMostCells = 64;

/// Cells are numbered within this many of the origin; farther ones share the last number.
constexpr double kFarthestCell = 1e9;

/// Where a search for each box would look at more than this many boxes for each, on average, in the
/// cells it spans, the boxes are kept in a tree.
constexpr std::size_t kCrowdedCells = 32;

/// Whether every side of the box is a finite number, so that it can tell where the cells start and how
/// wide they are.
bool IsFinite(const SegmentBox& box)
{
    return std::isfinite(box.minX) && std::isfinite(box.minY) && std::isfinite(box.maxX) &&
           std::isfinite(box.maxY);
}

} // namespace

SegmentGrid::SegmentGrid(const std::vector<SegmentBox>& boxes) : m_boxes(boxes), m_seen(boxes.size(), 0)
{
    double totalSize = 0.0;
    int measured = 0;
    bool hasOrigin = false;
    for (const SegmentBox& box : boxes) {
        const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
        if (!IsFinite(box) || !std::isfinite(size))
            continue;
        totalSize += size;
        ++measured;
        m_originX = hasOrigin ? std::min(m_originX, box.minX) : box.minX;
        m_originY = hasOrigin ? std::min(m_originY, box.minY) : box.minY;
        hasOrigin = true;
    }
    if (measured > 0 && totalSize > 0.0 && std::isfinite(totalSize))
        m_width = totalSize / measured;

    for (int number = 0; number < static_cast<int>(m_boxes.size()); ++number)
        insert(number);
    if (isCrowded()) {
        m_cells.clear();
        m_aside.clear();
        m_tree.emplace(m_boxes);
    }
}

bool SegmentGrid::isCrowded() const
{
    std::size_t looks = m_aside.size() * m_boxes.size();
    for (const auto& [key, numbers] : m_cells)
        looks += numbers.size() * numbers.size();
    return looks > kCrowdedCells * m_boxes.size();
}

void SegmentGrid::move(int number, const SegmentBox& box)
{
    if (m_tree) {
        m_boxes[number] = box;
        m_tree->move(number, box);
        return;
    }
    erase(number);
    m_boxes[number] = box;
    insert(number);
}

std::vector<int> SegmentGrid::meeting(const SegmentBox& box) const
{
    std::vector<int> found;
    forEachMeeting(box, [&](int number) { found.push_back(number); });
    return found;
}

std::optional<SegmentGrid::Span> SegmentGrid::spanOf(const SegmentBox& box) const
{
    if (box.isWild())
        return std::nullopt;
    const Span span{cellOf(box.minX, m_originX), cellOf(box.minY, m_originY), cellOf(box.maxX, m_originX),
                    cellOf(box.maxY, m_originY)};
    if ((span.lastColumn - span.firstColumn + 1) * (span.lastRow - span.firstRow + 1) > kMostCells)
        return std::nullopt;
    return span;
}

std::int64_t SegmentGrid::cellOf(double coordinate, double origin) const
{
    return static_cast<std::int64_t>(
        std::floor(std::clamp((coordinate - origin) / m_width, -kFarthestCell, kFarthestCell)));
}

std::uint64_t SegmentGrid::keyOf(std::int64_t column, std::int64_t row)
{
    return (static_cast<std::uint64_t>(column) << 32) ^ static_cast<std::uint32_t>(row);
}

void SegmentGrid::insert(int number)
{
    const std::optional<Span> span = spanOf(m_boxes[number]);
    if (!span) {
        m_aside.push_back(number);
        return;
    }
    for (std::int64_t column = span->firstColumn; column <= span->lastColumn; ++column) {
        for (std::int64_t row = span->firstRow; row <= span->lastRow; ++row)
            m_cells[keyOf(column, row)].push_back(number);
    }
}

void SegmentGrid::erase(int number)
{
    const std::optional<Span> span = spanOf(m_boxes[number]);
    if (!span) {
        std::erase(m_aside, number);
        return;
    }
    for (std::int64_t column = span->firstColumn; column <= span->lastColumn; ++column) {
        for (std::int64_t row = span->firstRow; row <= span->lastRow; ++row)
            std::erase(m_cells[keyOf(column, row)], number);
    }
}

} // namespace ZeltShape
