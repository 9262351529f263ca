#include "detail/RegionSplitter.h"

#include "PolykernErrorCode.h"
#include "ZeltGeEpsilon.h"

#include <algorithm>

namespace ZeltGe {
namespace {

/// From left to right, and upwards along a vertical.
bool ComesBefore(const KvGePoint2d& one, const KvGePoint2d& other)
{
    return std::abs(one.x - other.x) > g_eps.Math() ? one.x < other.x : one.y < other.y;
}

/// How far `point` lies to the left of the line from `from` through `to`.
double LeftDistance(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    return (to - from).normal().crossProduct(point - from);
}

/// Whether the edge crosses the diagonal, or starts on it between its ends.
bool Blocks(const KvGeLineSeg2d& edge, const KvGeLineSeg2d& diagonal)
{
    const auto isAtAnEnd = [&](const KvGePoint2d& point) {
        return point == diagonal.startPoint() || point == diagonal.endPoint();
    };
    if (isAtAnEnd(edge.startPoint()))
        return false;
    if (diagonal.distanceTo(edge.startPoint()) <= g_eps.General())
        return true;

    const auto straddles = [](const KvGeLineSeg2d& segment, const KvGeLineSeg2d& line) {
        const double startSide = LeftDistance(line.startPoint(), line.endPoint(), segment.startPoint());
        const double endSide = LeftDistance(line.startPoint(), line.endPoint(), segment.endPoint());
        return std::min(startSide, endSide) < -g_eps.Math() && std::max(startSide, endSide) > g_eps.Math();
    };
    return !isAtAnEnd(edge.endPoint()) && straddles(edge, diagonal) && straddles(diagonal, edge);
}

} // namespace

RegionSplitter::RegionSplitter(const Polyline& outline, const std::vector<Polyline>& holes)
{
    AddLoop(outline, false);
    for (const Polyline& hole : holes)
        AddLoop(hole, true);
}

std::vector<Polygon> RegionSplitter::SplitAtHoles()
{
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
    const auto outermost = std::ranges::minmax(loop.Points(), ComesBefore);
    for (std::size_t index = 0; index < count; ++index) {
        const KvGePoint2d& point = edges[index].StartPoint();
        m_corners.push_back({.point = point,
                             .attribute = edges[index].Attribute(),
                             .previous = first + (index + count - 1) % count,
                             .next = first + (index + 1) % count,
                             .mayStartCut = isHole && (point == outermost.min || point == outermost.max)});
    }
}

bool RegionSplitter::IsCusp(const Corner& corner) const
{
    const KvGePoint2d& before = m_corners[corner.previous].point;
    const KvGePoint2d& after = m_corners[corner.next].point;
    const bool isReflex = LeftDistance(before, corner.point, after) < 0.0;
    return isReflex && ComesBefore(corner.point, before) == ComesBefore(corner.point, after);
}

bool RegionSplitter::OpensTowards(const Corner& corner, const KvGePoint2d& target) const
{
    const KvGePoint2d& before = m_corners[corner.previous].point;
    const KvGePoint2d& after = m_corners[corner.next].point;
    const bool isLeftOfIncoming = LeftDistance(before, corner.point, target) > g_eps.Math();
    const bool isLeftOfOutgoing = LeftDistance(corner.point, after, target) > g_eps.Math();
    const bool isConvex = LeftDistance(before, corner.point, after) > 0.0;
    return isConvex ? isLeftOfIncoming && isLeftOfOutgoing : isLeftOfIncoming || isLeftOfOutgoing;
}

bool RegionSplitter::SeeEachOther(const Corner& from, const Corner& to) const
{
    const KvGeLineSeg2d diagonal(from.point, to.point);
    const auto blocks = [&](const Corner& corner) {
        return Blocks({corner.point, m_corners[corner.next].point}, diagonal);
    };
    return OpensTowards(from, to.point) && OpensTowards(to, from.point) &&
           std::ranges::none_of(m_corners, blocks);
}

std::size_t RegionSplitter::NearestAhead(const Corner& cusp) const
{
    const bool pointsLeft = ComesBefore(cusp.point, m_corners[cusp.next].point);
    std::vector<std::pair<double, std::size_t>> byDistance;
    for (std::size_t index = 0; index < m_corners.size(); ++index) {
        const KvGePoint2d& point = m_corners[index].point;
        if (ComesBefore(point, cusp.point) == pointsLeft)
            byDistance.emplace_back(point.distanceTo(cusp.point), index);
    }
    std::ranges::sort(byDistance);

    for (const auto& [distance, index] : byDistance) {
        if (SeeEachOther(cusp, m_corners[index]))
            return index;
    }
    throw Polykern::eInconsistentGeometry;
}

void RegionSplitter::Cut(std::size_t from, std::size_t to)
{
    // Each end falls in two: the corner itself leaves along the cut, and its copy along its old edge.
    const auto copyOf = [&](std::size_t index, std::size_t arrivingFrom) {
        Corner copy = m_corners[index];
        copy.previous = arrivingFrom;
        m_corners[copy.next].previous = m_corners.size();
        m_corners.push_back(copy);
        return m_corners.size() - 1;
    };
    const std::size_t copyOfFrom = copyOf(from, to);
    const std::size_t copyOfTo = copyOf(to, from);
    m_corners[from].next = copyOfTo;
    m_corners[to].next = copyOfFrom;
    m_corners[from].attribute = 0;
    m_corners[to].attribute = 0;
}

std::vector<Polygon> RegionSplitter::TraceLoops() const
{
    std::vector<Polygon> polygons;
    std::vector<bool> isTraced(m_corners.size());
    for (std::size_t first = 0; first < m_corners.size(); ++first) {
        Polyline loop;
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
