#pragma once

#include "model/detail/Vertices.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ZeltShape {

/// Whether the edge from `start` to `end` crosses the ray from `point` along `way`, a vector of some
/// length: its ends lie on either side of the ray's line, an end on the line taken to lie on its right,
/// and the line meets the edge ahead of the point. Where the point lies far from every edge of a closed
/// outline, compared with the rounding of their coordinates, the rays along every way cross its edges an
/// odd number of times just where the point lies within it.
bool CrossesRayAlong(const KvGePoint2d& point, const KvGeVector2d& way, const KvGePoint2d& start,
                     const KvGePoint2d& end);

/// The edges of a closed outline filed by the angles at which they are seen from one point, by default the
/// median of their starts, to find those that a ray from a point straight away from there may cross, and
/// those that come near the point. Where long edges fan out from one place, each is seen over a narrow arc,
/// so that a point meets few of them, though their boxes meet the box of a ray in any of the four axes' ways
/// by the hundred.
class FannedEdges
{
public:
    /// The edges of `outline`, closed by repetition, filed as seen from `middle`, or where there is none,
    /// from the median of their starts; none where so many of them are seen over wide arcs from there, or
    /// pass through it, that filing them would not spare much, or a coordinate is not finite.
    static std::optional<FannedEdges> Of(const Vertices& outline,
                                         const std::optional<KvGePoint2d>& middle = std::nullopt);

    /// The point the edges are seen from.
    const KvGePoint2d& middle() const { return m_middle; }

    /// How far from every edge a point must lie, at the least, for the rays from it along every way to
    /// tell alike whether it lies within the outline: far beyond the rounding of coordinates as large as
    /// the point's and the outline's.
    double leastClearance(const KvGePoint2d& point) const;

    /// Calls `visit` with the number of each edge, each once, that may come within `reach` of `point` or
    /// cross the ray from it straight away from the middle, and others, in no particular order, until it
    /// answers true. Answers whether one did; none, visiting nothing, where the point lies so near the
    /// middle that the edges near it are seen at too many angles.
    template <typename Visit>
    std::optional<bool> anyNearOrAhead(const KvGePoint2d& point, double reach, const Visit& visit) const
    {
        const std::optional<CellRun> run = cellsAbout(point, reach);
        if (!run)
            return std::nullopt;
        ++m_search;
        const auto seen = [&](int edge) {
            if (m_seen[edge] == m_search)
                return false;
            m_seen[edge] = m_search;
            return visit(edge);
        };
        for (const int edge : m_aside) {
            if (seen(edge))
                return true;
        }
        for (std::size_t step = 0; step < run->count; ++step) {
            const std::size_t cell = (run->first + step) % m_cellCount;
            for (std::size_t place = m_firstInCell[cell]; place < m_firstInCell[cell + 1]; ++place) {
                if (seen(m_inCells[place]))
                    return true;
            }
        }
        return false;
    }

private:
    /// A run of cells, from `first` on round the turn.
    struct CellRun
    {
        std::size_t first;
        std::size_t count;
    };

    FannedEdges() = default;

    /// The cells of the angles at which every point within `reach` of `point`, and the ray from it
    /// straight away from the middle, are seen; none where they are not few.
    std::optional<CellRun> cellsAbout(const KvGePoint2d& point, double reach) const;
    /// The cells of the angles at which the points of an edge are seen, where its ends are seen at
    /// `startAngle` and `endAngle`, not numbers where they lie on the middle; none where it may be seen
    /// at every angle.
    std::optional<CellRun> cellsSeen(double startAngle, double endAngle) const;
    /// The cells of the angles from `low` counter-clockwise to `high`, where they are fewer than all.
    std::optional<CellRun> cellsOf(double low, double high) const;
    /// How far rounding may move a point of coordinates as large as those of `point` and the outline.
    double roundingAbout(const KvGePoint2d& point) const;

    KvGePoint2d m_middle;
    double m_size = 0.0;
    std::size_t m_cellCount = 1;
    /// The edges of each cell, from its first place on to the next cell's, and those seen at every angle.
    std::vector<std::size_t> m_firstInCell;
    std::vector<int> m_inCells;
    std::vector<int> m_aside;
    mutable std::vector<int> m_seen;
    mutable int m_search = 0;
};

} // namespace ZeltShape
