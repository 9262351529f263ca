#pragma once

#include "ZeltGePolygon.h"

namespace ZeltGe {

/// Cuts an area with straight edges into polygons, along diagonals between its corners.
///
/// Cuts start at cusps: reflex corners that point to the left or to the right. An area without cusps is
/// monotone, and one without the two outermost cusps of each hole has no holes.
class RegionSplitter
{
public:
    /// The outline runs counter-clockwise and the holes clockwise.
    RegionSplitter(const Polyline& outline, const std::vector<Polyline>& holes);

    std::vector<Polygon> SplitAtHoles();
    std::vector<Polygon> SplitIntoMonotone();

private:
    struct Corner
    {
        KvGePoint2d point;
        long attribute = 0;
        std::size_t previous = 0;
        std::size_t next = 0;
        bool mayStartCut = false;
    };

    /// Corners and edges filed by the square cells they touch, so that a search looks only near its point.
    struct Grid
    {
        KvGePoint2d origin;
        double cellSize = 1.0;
        std::size_t columns = 1;
        std::size_t rows = 1;
        std::vector<std::vector<std::size_t>> cornersInCell;
        std::vector<std::vector<std::size_t>> edgesInCell;

        std::size_t ColumnOf(double x) const;
        std::size_t RowOf(double y) const;
        std::size_t CellAt(std::size_t column, std::size_t row) const { return row * columns + column; }
    };

    /// Corners by their distance from a cusp, and their index.
    using Candidates = std::vector<std::pair<double, std::size_t>>;

    void AddLoop(const Polyline& loop, bool isHole);
    void FileCornersAndEdges();
    void FileCorner(std::size_t index);
    void FileEdge(const KvGePoint2d& start, const KvGePoint2d& end);
    bool IsBlocked(const KvGeLineSeg2d& diagonal) const;
    bool IsCusp(const Corner& corner) const;
    bool OpensTowards(const Corner& corner, const KvGePoint2d& target) const;
    bool SeeEachOther(const Corner& from, const Corner& to) const;
    std::size_t NearestAhead(const Corner& cusp) const;
    /// Adds the corners ahead of the cusp in the cells `ring` cells away from its own.
    void GatherAhead(const Corner& cusp, std::size_t ring, Candidates& candidates) const;
    bool RingCoversGrid(const KvGePoint2d& centre, std::size_t ring) const;
    void Cut(std::size_t from, std::size_t to);
    std::vector<Polygon> TraceLoops() const;

    std::vector<Corner> m_corners;
    std::vector<KvGeLineSeg2d> m_edges;
    Grid m_grid;
};

} // namespace ZeltGe
