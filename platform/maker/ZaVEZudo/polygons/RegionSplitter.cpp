/*
 * Splits an area by diagonals. The constructor turns all loops into one array of corners linked by
 * index; each cusp that may start a cut is then joined to the nearest corner ahead that it can
 * see, and following the links at the end yields the polygons. A grid of square cells keeps both
 * the search for corners and the test for blocking edges local. Cuts are filed in that grid as
 * they are made, so later diagonals cannot cross them.
 */
#include "detail/RegionSplitter.h"

#include "PolykernErrorCode.h"
#include "ZeltGeEpsilon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZeltGe {
namespace {

/// From left to right, and upwards along a vertical.
bool ComesBefore(const KvGePoint2d& one, const KvGePoint2d& other)
{
    // Abscissas within the tolerance count as equal, so height and not rounding noise orders the
    // ends of an upright edge. Coincident points come before each other in neither direction.
    return std::abs(one.x - other.x) > g_eps.Math() ? one.x < other.x : one.y < other.y;
}

/// How far `point` lies to the left of the line from `from` through `to`.
double LeftDistance(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    // The unit direction makes the cross product a length, which can be held against a tolerance
    // however long the line is: from (0, 0) through (2, 0), the point (1, 3) gives 3.
    return (to - from).normal().crossProduct(point - from);
}

/// Whether the edge crosses the diagonal, or starts on it between its ends.
bool Blocks(const KvGeLineSeg2d& edge, const KvGeLineSeg2d& diagonal)
{
    const auto isAtAnEnd = [&](const KvGePoint2d& point) {
        return point == diagonal.startPoint() || point == diagonal.endPoint();
    };
    // Edges that leave from an end of the diagonal are judged by `OpensTowards`. Should one run
    // along the diagonal and end on it, the edge that starts there blocks instead.
    if (isAtAnEnd(edge.startPoint()))
        return false;
    // Testing starts alone is enough to find corners on the diagonal, since each corner is the
    // start of a filed edge.
    if (diagonal.distanceTo(edge.startPoint()) <= g_eps.General())
        return true;

    const auto straddles = [](const KvGeLineSeg2d& segment, const KvGeLineSeg2d& line) {
        const double startSide = LeftDistance(line.startPoint(), line.endPoint(), segment.startPoint());
        const double endSide = LeftDistance(line.startPoint(), line.endPoint(), segment.endPoint());
        return std::min(startSide, endSide) < -g_eps.Math() && std::max(startSide, endSide) > g_eps.Math();
    };
    // Both tests are needed, as a segment can cross the line through the other one beyond its
    // ends.
    return !isAtAnEnd(edge.endPoint()) && straddles(edge, diagonal) && straddles(diagonal, edge);
}

/// How far beyond a diagonal an edge may lie and still block it: the reach of `Blocks`, with room to spare.
constexpr double kBlockingReach = 10.0 * g_eps.General();

/// About two corners to a cell, and never more cells along a side than this.
constexpr double kCornersPerCell = 2.0;
constexpr std::size_t kMostCellsAlong = 4096;

} // namespace

std::size_t RegionSplitter::Grid::ColumnOf(double x) const
{
    // Clamping comes before the cast because a negative double has no defined unsigned value.
    // Positions outside the grid thus fall into its border cells.
    const double column = std::floor((x - origin.x) / cellSize);
    return static_cast<std::size_t>(std::clamp(column, 0.0, static_cast<double>(columns - 1)));
}

std::size_t RegionSplitter::Grid::RowOf(double y) const
{
    const double row = std::floor((y - origin.y) / cellSize);
    return static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(rows - 1)));
}

RegionSplitter::RegionSplitter(const Polyline& outline, const std::vector<Polyline>& holes)
{
    AddLoop(outline, false);
    for (const Polyline& hole : holes)
        AddLoop(hole, true);
}

std::vector<Polygon> RegionSplitter::SplitAtHoles()
{
    FileCornersAndEdges();
    // The size is read anew on each pass because `Cut` appends copies. They inherit `mayStartCut`,
    // so a copy that is still a cusp gets a cut of its own later in this loop.
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        if (m_corners[index].mayStartCut && IsCusp(m_corners[index]))
            Cut(index, NearestAhead(m_corners[index]));
    }
    return TraceLoops();
}

std::vector<Polygon> RegionSplitter::SplitIntoMonotone()
{
    for (Corner& corner : m_corners)
        corner.mayStartCut = true;
    return SplitAtHoles();
}

void RegionSplitter::AddLoop(const Polyline& loop, bool isHole)
{
    const std::size_t first = m_corners.size();
    const std::vector<Segment> edges = loop.GetSegments();
    const std::size_t count = edges.size();
    // The loop must have a point, as `minmax` has no result for an empty range.
    const auto outermost = std::ranges::minmax(loop.Points(), ComesBefore);
    for (std::size_t index = 0; index < count; ++index) {
        const KvGePoint2d& point = edges[index].StartPoint();
        // Adding `count` before subtracting 1 keeps the unsigned index from wrapping. With `first`
        // 10 and four edges, corner 10 gets 13 as previous and corner 13 gets 10 as next.
        m_corners.push_back({.point = point,
                             .attribute = edges[index].Attribute(),
                             .previous = first + (index + count - 1) % count,
                             .next = first + (index + 1) % count,
                             .mayStartCut = isHole && (point == outermost.min || point == outermost.max)});
    }
}

void RegionSplitter::FileCornersAndEdges()
{
    KvGePoint2d lowest(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    KvGePoint2d highest(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest());
    for (const Corner& corner : m_corners) {
        lowest = {std::min(lowest.x, corner.point.x), std::min(lowest.y, corner.point.y)};
        highest = {std::max(highest.x, corner.point.x), std::max(highest.y, corner.point.y)};
    }
    const double width = m_corners.empty() ? 0.0 : highest.x - lowest.x;
    const double height = m_corners.empty() ? 0.0 : highest.y - lowest.y;
    const double cells = std::max(1.0, static_cast<double>(m_corners.size()) / kCornersPerCell);
    const double longerSide = std::max(width, height);
    // Eight corners in an area of 20 by 5 ask for 4 cells, so the side is sqrt(100 / 4) = 5,
    // giving 5 columns and 2 rows with the extra one for the far border. The second term keeps a
    // flat area, whose product is near zero, from getting far too many cells, and the last keeps
    // the divisor above zero when all corners coincide.
    const double cellSize = std::max({std::sqrt(width * height / cells), longerSide / cells,
                                      longerSide / static_cast<double>(kMostCellsAlong), 1.0e-3});

    m_grid = {};
    m_grid.origin = m_corners.empty() ? KvGePoint2d() : lowest;
    m_grid.cellSize = cellSize;
    m_grid.columns = std::min(kMostCellsAlong, static_cast<std::size_t>(width / cellSize) + 1);
    m_grid.rows = std::min(kMostCellsAlong, static_cast<std::size_t>(height / cellSize) + 1);
    m_grid.cornersInCell.resize(m_grid.columns * m_grid.rows);
    m_grid.edgesInCell.resize(m_grid.columns * m_grid.rows);
    m_edges.clear();
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        FileCorner(index);
        FileEdge(m_corners[index].point, m_corners[m_corners[index].next].point);
    }
}

void RegionSplitter::FileCorner(std::size_t index)
{
    const KvGePoint2d& point = m_corners[index].point;
    m_grid.cornersInCell[m_grid.CellAt(m_grid.ColumnOf(point.x), m_grid.RowOf(point.y))].push_back(index);
}

void RegionSplitter::FileEdge(const KvGePoint2d& start, const KvGePoint2d& end)
{
    const std::size_t edge = m_edges.size();
    m_edges.emplace_back(start, end);
    const std::size_t lastColumn = m_grid.ColumnOf(std::max(start.x, end.x));
    const std::size_t lastRow = m_grid.RowOf(std::max(start.y, end.y));
    // The edge goes into every cell of its bounding rectangle, even those it does not pass
    // through. A search may therefore meet it more than once, which costs time but does not alter
    // the answer.
    for (std::size_t row = m_grid.RowOf(std::min(start.y, end.y)); row <= lastRow; ++row) {
        for (std::size_t column = m_grid.ColumnOf(std::min(start.x, end.x)); column <= lastColumn; ++column)
            m_grid.edgesInCell[m_grid.CellAt(column, row)].push_back(edge);
    }
}

bool RegionSplitter::IsBlocked(const KvGeLineSeg2d& diagonal) const
{
    const KvGePoint2d& start = diagonal.startPoint();
    const KvGePoint2d& end = diagonal.endPoint();
    // An edge can start within tolerance of the diagonal yet be filed just across a cell border;
    // the widened range still finds it.
    const std::size_t lastColumn = m_grid.ColumnOf(std::max(start.x, end.x) + kBlockingReach);
    const std::size_t lastRow = m_grid.RowOf(std::max(start.y, end.y) + kBlockingReach);
    for (std::size_t row = m_grid.RowOf(std::min(start.y, end.y) - kBlockingReach); row <= lastRow; ++row) {
        for (std::size_t column = m_grid.ColumnOf(std::min(start.x, end.x) - kBlockingReach);
             column <= lastColumn; ++column) {
            for (const std::size_t edge : m_grid.edgesInCell[m_grid.CellAt(column, row)]) {
                if (Blocks(m_edges[edge], diagonal))
                    return true;
            }
        }
    }
    return false;
}

bool RegionSplitter::IsCusp(const Corner& corner) const
{
    const KvGePoint2d& before = m_corners[corner.previous].point;
    const KvGePoint2d& after = m_corners[corner.next].point;
    // The area lies to the left of its edges, so a right turn marks a reflex corner.
    const bool isReflex = LeftDistance(before, corner.point, after) < 0.0;
    // Both neighbours on the same side in the sweep order make it a cusp: (0, 0) between (2, -1)
    // and (2, 1) turns right and comes before both, so it points left.
    return isReflex && ComesBefore(corner.point, before) == ComesBefore(corner.point, after);
}

bool RegionSplitter::OpensTowards(const Corner& corner, const KvGePoint2d& target) const
{
    const KvGePoint2d& before = m_corners[corner.previous].point;
    const KvGePoint2d& after = m_corners[corner.next].point;
    const bool isLeftOfIncoming = LeftDistance(before, corner.point, target) > g_eps.Math();
    const bool isLeftOfOutgoing = LeftDistance(corner.point, after, target) > g_eps.Math();
    const bool isConvex = LeftDistance(before, corner.point, after) > 0.0;
    // A convex corner sees only what is left of both edges, a reflex one what is left of either.
    // For the corner (0, 0) between (2, -1) and (2, 1), the target (-3, 0) passes and (3, 0)
    // fails.
    return isConvex ? isLeftOfIncoming && isLeftOfOutgoing : isLeftOfIncoming || isLeftOfOutgoing;
}

bool RegionSplitter::SeeEachOther(const Corner& from, const Corner& to) const
{
    // Both ends are tested because cuts leave several corners at one point, and only the one whose
    // angle faces the diagonal may be linked. The costlier grid search comes last.
    return OpensTowards(from, to.point) && OpensTowards(to, from.point) &&
           !IsBlocked(KvGeLineSeg2d(from.point, to.point));
}

// The corners are met ring by ring of cells around the cusp. Once a ring is done, every corner nearer than
// its inner border has been met, so those are tried in the order of a full sort by distance and index.
std::size_t RegionSplitter::NearestAhead(const Corner& cusp) const
{
    Candidates waiting;
    for (std::size_t ring = 0;; ++ring) {
        GatherAhead(cusp, ring, waiting);
        const bool isLast = RingCoversGrid(cusp.point, ring);
        // With cells of 5, ring 0 gives -5 and nothing is tried yet, while ring 2 gives 5. The
        // last ring has no limit, since no corner is left to be met.
        const double reach = isLast ? std::numeric_limits<double>::infinity()
                                    : static_cast<double>(ring) * m_grid.cellSize - m_grid.cellSize;
        std::ranges::sort(waiting);
        const auto beyond =
            std::ranges::find_if(waiting, [&](const auto& candidate) { return candidate.first > reach; });
        for (auto candidate = waiting.begin(); candidate != beyond; ++candidate) {
            if (SeeEachOther(cusp, m_corners[candidate->second]))
                return candidate->second;
        }
        // Those tried have failed for good; the rest wait until the next ring proves that nothing
        // nearer was missed.
        waiting.erase(waiting.begin(), beyond);
        if (isLast)
            throw Polykern::eInconsistentGeometry;
    }
}

void RegionSplitter::GatherAhead(const Corner& cusp, std::size_t ring, Candidates& candidates) const
{
    const bool pointsLeft = ComesBefore(cusp.point, m_corners[cusp.next].point);
    const auto gatherFrom = [&](std::size_t column, std::size_t row) {
        for (const std::size_t index : m_grid.cornersInCell[m_grid.CellAt(column, row)]) {
            const KvGePoint2d& point = m_corners[index].point;
            // For a cusp that points right, the cusp itself passes this filter at distance 0.
            // `OpensTowards` then refuses it, as its side distances are not above zero.
            if (ComesBefore(point, cusp.point) == pointsLeft)
                candidates.emplace_back(point.distanceTo(cusp.point), index);
        }
    };
    // Signed indices let the ring reach past the first row or column, where unsigned ones would
    // wrap.
    const auto column = static_cast<std::ptrdiff_t>(m_grid.ColumnOf(cusp.point.x));
    const auto row = static_cast<std::ptrdiff_t>(m_grid.RowOf(cusp.point.y));
    const auto reach = static_cast<std::ptrdiff_t>(ring);
    const auto isInGrid = [&](std::ptrdiff_t along, std::ptrdiff_t across) {
        return along >= 0 && across >= 0 && along < static_cast<std::ptrdiff_t>(m_grid.columns) &&
               across < static_cast<std::ptrdiff_t>(m_grid.rows);
    };
    for (std::ptrdiff_t across = row - reach; across <= row + reach; ++across) {
        const bool isBorderRow = across == row - reach || across == row + reach;
        // Inner rows touch the ring only at their two ends: with a reach of 2, the step of 4 goes
        // from column - 2 to column + 2. Ring 0 consists of a border row alone, so the step is not
        // zero.
        const std::ptrdiff_t step = isBorderRow ? 1 : 2 * reach;
        for (std::ptrdiff_t along = column - reach; along <= column + reach; along += step) {
            if (isInGrid(along, across))
                gatherFrom(static_cast<std::size_t>(along), static_cast<std::size_t>(across));
        }
    }
}

bool RegionSplitter::RingCoversGrid(const KvGePoint2d& centre, std::size_t ring) const
{
    const std::size_t column = m_grid.ColumnOf(centre.x);
    const std::size_t row = m_grid.RowOf(centre.y);
    // Sums replace differences to avoid unsigned wrapping. In a grid of 5 columns, a cusp in
    // column 1 needs ring 3 to reach the right border: 1 + 3 + 1 = 5.
    return column <= ring && row <= ring && column + ring + 1 >= m_grid.columns &&
           row + ring + 1 >= m_grid.rows;
}

void RegionSplitter::Cut(std::size_t from, std::size_t to)
{
    // Each end falls in two: the corner itself leaves along the cut, and its copy along its old edge.
    const auto copyOf = [&](std::size_t index, std::size_t arrivingFrom) {
        Corner copy = m_corners[index];
        copy.previous = arrivingFrom;
        // The old successor is linked to the index that the copy is about to receive, so this must
        // come before the append.
        m_corners[copy.next].previous = m_corners.size();
        m_corners.push_back(copy);
        return m_corners.size() - 1;
    };
    const std::size_t copyOfFrom = copyOf(from, to);
    const std::size_t copyOfTo = copyOf(to, from);
    // Crossing the links splits a loop in two or joins two into one. In a ring 0 to 5, a cut from
    // 0 to 3 makes copies 6 and 7 and leaves the rings 0, 7, 4, 5 and 3, 6, 1, 2. Between a hole
    // and the outline it merges both.
    m_corners[from].next = copyOfTo;
    m_corners[to].next = copyOfFrom;
    // An attribute belongs to the edge that leaves a corner; the copies keep the old ones, and the
    // cut has none.
    m_corners[from].attribute = 0;
    m_corners[to].attribute = 0;
    FileCorner(copyOfFrom);
    FileCorner(copyOfTo);
    // Filed in both directions, the cut gives each of its ends an edge that starts there, as
    // `Blocks` expects.
    FileEdge(m_corners[from].point, m_corners[to].point);
    FileEdge(m_corners[to].point, m_corners[from].point);
}

std::vector<Polygon> RegionSplitter::TraceLoops() const
{
    std::vector<Polygon> polygons;
    std::vector<bool> isTraced(m_corners.size());
    for (std::size_t first = 0; first < m_corners.size(); ++first) {
        Polyline loop;
        // Each corner lies on one ring, so the walk stops on returning to `first`. A corner
        // already traced yields an empty loop, which adds no polygon.
        for (std::size_t index = first; !isTraced[index]; index = m_corners[index].next) {
            const Corner& corner = m_corners[index];
            loop.AddVertex({corner.point, m_corners[corner.next].point, 0.0, corner.attribute});
            isTraced[index] = true;
        }
        if (!loop.Points().empty())
            polygons.emplace_back(loop, false);
    }
    return polygons;
}

} // namespace ZeltGe
