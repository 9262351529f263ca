#include "model/detail/FannedEdges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace ZeltShape {

namespace {

/// The turn is cut into a cell for every this many edges, and into no fewer than so many cells, so that
/// the edges of a small outline that fan out over a narrow arc still part.
constexpr std::size_t kEdgesForEachCell = 8;
constexpr std::size_t kFewestCells = 64;

/// Filing gives up where the edges would lie in more than this many cells each, on average, or more than
/// one in this many would be seen at every angle.
constexpr std::size_t kMostCellsForEach = 4;
constexpr std::size_t kEdgesForEachAside = 8;

/// How far rounding may move a point, relative to the size of the coordinates, and far more: beyond this,
/// how a point lies about an edge is told alike by every way of measuring it.
constexpr double kRoundingShare = 1e-9;

/// An edge seen over nearly a half turn is taken to be seen at every angle, as which way round its ends lie
/// can no longer be told apart from the rounding of their angles.
constexpr double kMostSpan = std::numbers::pi - 1e-6;

/// How far the angle of a point may be off by rounding, and more.
constexpr double kAngleSlack = 1e-9;

/// The largest size of a coordinate of `outline`; not finite where one is not.
double SizeOf(const Vertices& outline)
{
    double size = 0.0;
    for (const Vertex& vertex : outline) {
        if (!std::isfinite(vertex.point.x) || !std::isfinite(vertex.point.y))
            return HUGE_VAL;
        size = std::max({size, std::abs(vertex.point.x), std::abs(vertex.point.y)});
    }
    return size;
}

/// The median of the starts of the edges of `outline`, closed by repetition, axis by axis.
KvGePoint2d MedianStartOf(const Vertices& outline)
{
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(outline.size() - 1);
    ys.reserve(outline.size() - 1);
    for (std::size_t index = 0; index + 1 < outline.size(); ++index) {
        xs.push_back(outline[index].point.x);
        ys.push_back(outline[index].point.y);
    }
    const auto half = static_cast<std::ptrdiff_t>(xs.size() / 2);
    std::ranges::nth_element(xs, xs.begin() + half);
    std::ranges::nth_element(ys, ys.begin() + half);
    return {xs[half], ys[half]};
}

} // namespace

bool CrossesRayAlong(const KvGePoint2d& point, const KvGeVector2d& way, const KvGePoint2d& start,
                     const KvGePoint2d& end)
{
    const KvGeVector2d toStart = start - point;
    const KvGeVector2d toEnd = end - point;
    const double startSide = way.crossProduct(toStart);
    const double endSide = way.crossProduct(toEnd);
    if ((startSide > 0.0) == (endSide > 0.0))
        return false;
    // One side is above nothing and the other not, so that they differ and the share lies from 0 to 1.
    const double share = startSide / (startSide - endSide);
    const double startAlong = way.dotProduct(toStart);
    const double endAlong = way.dotProduct(toEnd);
    return startAlong + (endAlong - startAlong) * share > 0.0;
}

std::optional<FannedEdges> FannedEdges::Of(const Vertices& outline, const std::optional<KvGePoint2d>& middle)
{
    if (outline.size() < 2)
        return std::nullopt;
    const std::size_t edgeCount = outline.size() - 1;
    FannedEdges fan;
    fan.m_size = SizeOf(outline);
    if (!std::isfinite(fan.m_size))
        return std::nullopt;
    fan.m_middle = middle ? *middle : MedianStartOf(outline);
    fan.m_cellCount = std::max(kFewestCells, edgeCount / kEdgesForEachCell);

    std::vector<double> angles;
    angles.reserve(outline.size());
    for (const Vertex& vertex : outline) {
        const KvGeVector2d away = vertex.point - fan.m_middle;
        angles.push_back(away.x == 0.0 && away.y == 0.0 ? std::numeric_limits<double>::quiet_NaN()
                                                        : std::atan2(away.y, away.x));
    }
    std::vector<std::optional<CellRun>> runs;
    runs.reserve(edgeCount);
    std::size_t filings = 0;
    for (std::size_t edge = 0; edge < edgeCount; ++edge) {
        runs.push_back(fan.cellsSeen(angles[edge], angles[edge + 1]));
        if (runs.back())
            filings += runs.back()->count;
        else
            fan.m_aside.push_back(static_cast<int>(edge));
    }
    if (filings > kMostCellsForEach * edgeCount || fan.m_aside.size() * kEdgesForEachAside > edgeCount)
        return std::nullopt;

    fan.m_firstInCell.assign(fan.m_cellCount + 1, 0);
    for (const std::optional<CellRun>& run : runs) {
        for (std::size_t step = 0; run && step < run->count; ++step)
            ++fan.m_firstInCell[(run->first + step) % fan.m_cellCount + 1];
    }
    for (std::size_t cell = 0; cell < fan.m_cellCount; ++cell)
        fan.m_firstInCell[cell + 1] += fan.m_firstInCell[cell];
    std::vector<std::size_t> next(fan.m_firstInCell.begin(), fan.m_firstInCell.end() - 1);
    fan.m_inCells.resize(filings);
    for (std::size_t edge = 0; edge < edgeCount; ++edge) {
        for (std::size_t step = 0; runs[edge] && step < runs[edge]->count; ++step)
            fan.m_inCells[next[(runs[edge]->first + step) % fan.m_cellCount]++] = static_cast<int>(edge);
    }
    fan.m_seen.assign(edgeCount, 0);
    return fan;
}

std::optional<FannedEdges::CellRun> FannedEdges::cellsSeen(double startAngle, double endAngle) const
{
    double turn = endAngle - startAngle;
    if (turn > std::numbers::pi)
        turn -= 2.0 * std::numbers::pi;
    else if (turn < -std::numbers::pi)
        turn += 2.0 * std::numbers::pi;
    // Not a number where an end lies on the middle.
    if (!(std::abs(turn) <= kMostSpan))
        return std::nullopt;
    const double low = std::min(startAngle, startAngle + turn) - kAngleSlack;
    return cellsOf(low, low + std::abs(turn) + 2.0 * kAngleSlack);
}

double FannedEdges::leastClearance(const KvGePoint2d& point) const
{
    return roundingAbout(point);
}

double FannedEdges::roundingAbout(const KvGePoint2d& point) const
{
    return kRoundingShare * (1.0 + m_size + std::max(std::abs(point.x), std::abs(point.y)));
}

std::optional<FannedEdges::CellRun> FannedEdges::cellsAbout(const KvGePoint2d& point, double reach) const
{
    const KvGeVector2d away = point - m_middle;
    const double distance = away.length();
    const double margin = reach + roundingAbout(point);
    // Nearer, the points within reach would be seen over a sixth of a turn or more.
    if (!(distance > 2.0 * margin) || !std::isfinite(distance))
        return std::nullopt;
    const double angle = std::atan2(away.y, away.x);
    const double widening = std::asin(margin / distance) + kAngleSlack;
    return cellsOf(angle - widening, angle + widening);
}

std::optional<FannedEdges::CellRun> FannedEdges::cellsOf(double low, double high) const
{
    const double cellsInTurn = static_cast<double>(m_cellCount) / (2.0 * std::numbers::pi);
    const auto cellAt = [&](double angle) {
        return static_cast<std::int64_t>(std::floor((angle + std::numbers::pi) * cellsInTurn));
    };
    const std::int64_t first = cellAt(low);
    const std::int64_t last = cellAt(high);
    const auto cellCount = static_cast<std::int64_t>(m_cellCount);
    if (last - first + 1 >= cellCount)
        return std::nullopt;
    const std::int64_t wrapped = ((first % cellCount) + cellCount) % cellCount;
    return CellRun{static_cast<std::size_t>(wrapped), static_cast<std::size_t>(last - first + 1)};
}

} // namespace ZeltShape
