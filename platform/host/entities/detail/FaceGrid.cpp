// Why the grid finds what a new face meets cheaply: see FaceGrid.h.

#include "FaceGrid.h"

#include <algorithm>
#include <cstdint>

namespace Near {
namespace {

/// A face whose box meets more cells than this is kept apart, and a box that meets more than
/// `kMostCellsSought` is not sought cell by cell.
constexpr std::uint64_t kMostCellsOfFace = 16;
constexpr std::uint64_t kMostCellsSought = 64;

/// Cells are numbered within this reach of the origin, either way; a box beyond it is wide.
constexpr double kCellReach = 1 << 30;

/// The cells that a box meets, from the first to the last along each axis.
struct CellSpan
{
    std::int64_t lowX = 0;
    std::int64_t lowY = 0;
    std::int64_t highX = 0;
    std::int64_t highY = 0;

    std::uint64_t count() const
    {
        return static_cast<std::uint64_t>(highX - lowX + 1) * static_cast<std::uint64_t>(highY - lowY + 1);
    }
};

std::optional<std::int64_t> CellOf(double coordinate, double cellSize)
{
    const double cell = std::floor(coordinate / cellSize);
    if (!(std::abs(cell) < kCellReach))
        return std::nullopt;
    return static_cast<std::int64_t>(cell);
}

/// Nothing where the grid has no cells or the box lies beyond their reach.
std::optional<CellSpan> SpanOf(const FaceCells& grid, const Box& box)
{
    if (!(grid.cellSize > 0.0))
        return std::nullopt;
    const std::optional<std::int64_t> lowX = CellOf(box[0], grid.cellSize);
    const std::optional<std::int64_t> lowY = CellOf(box[1], grid.cellSize);
    const std::optional<std::int64_t> highX = CellOf(box[2], grid.cellSize);
    const std::optional<std::int64_t> highY = CellOf(box[3], grid.cellSize);
    if (!lowX || !lowY || !highX || !highY || *highX < *lowX || *highY < *lowY)
        return std::nullopt;
    return CellSpan{*lowX, *lowY, *highX, *highY};
}

std::uint64_t KeyOf(std::int64_t cellX, std::int64_t cellY)
{
    return (static_cast<std::uint64_t>(cellX) << 32) ^ (static_cast<std::uint64_t>(cellY) & 0xffffffffU);
}

template <class Visit>
void ForEachCell(const CellSpan& span, Visit visit)
{
    for (std::int64_t cellX = span.lowX; cellX <= span.highX; ++cellX) {
        for (std::int64_t cellY = span.lowY; cellY <= span.highY; ++cellY)
            visit(KeyOf(cellX, cellY));
    }
}

/// The numbers, each once, by rising number. Where they are many and none is much larger than their count,
/// as where most faces meet the box, they are ticked off rather than sorted.
std::vector<std::size_t> RisingOnce(std::vector<std::size_t> ids)
{
    constexpr std::size_t kLeastTicked = 64;
    const std::size_t largest = ids.empty() ? 0 : *std::ranges::max_element(ids);
    if (ids.size() < kLeastTicked || largest / 4 >= ids.size()) {
        std::ranges::sort(ids);
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }
    std::vector<bool> isAmong(largest + 1);
    for (const std::size_t id : ids)
        isAmong[id] = true;
    ids.clear();
    for (std::size_t id = 0; id <= largest; ++id) {
        if (isAmong[id])
            ids.push_back(id);
    }
    return ids;
}

} // namespace

void StartGrid(FaceCells& grid, const std::vector<Box>& boxes)
{
    grid.cells.clear();
    grid.cells.reserve(boxes.size());
    grid.wide.clear();
    double sizes = 0.0;
    for (const Box& box : boxes)
        sizes += std::max(box[2] - box[0], box[3] - box[1]);
    grid.cellSize = boxes.empty() ? 0.0 : sizes / static_cast<double>(boxes.size());
    if (!std::isfinite(grid.cellSize))
        grid.cellSize = 0.0;
}

void AddToGrid(FaceCells& grid, std::size_t id, const Box& box)
{
    const std::optional<CellSpan> span = SpanOf(grid, box);
    if (!span || span->count() > kMostCellsOfFace) {
        grid.wide.push_back(id);
        return;
    }
    ForEachCell(*span, [&](std::uint64_t key) { grid.cells[key].push_back(id); });
}

std::optional<std::vector<std::size_t>> FacesInCellsOf(const FaceCells& grid, const Box& box)
{
    const std::optional<CellSpan> span = SpanOf(grid, box);
    if (!span || span->count() > kMostCellsSought)
        return std::nullopt;
    std::vector<std::size_t> ids = grid.wide;
    ForEachCell(*span, [&](std::uint64_t key) {
        const auto cell = grid.cells.find(key);
        if (cell != grid.cells.end())
            ids.insert(ids.end(), cell->second.begin(), cell->second.end());
    });
    return RisingOnce(std::move(ids));
}

} // namespace Near
