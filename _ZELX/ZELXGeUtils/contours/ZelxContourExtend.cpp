#include "ZelxContour.h"

#include "ListIndex.h"
#include "ZelxGeCast.h"
#include "detail/SegmentChain.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>

namespace {

/// The stretch of a contour from one vertex forwards to another.
struct Run
{
    std::size_t first;
    std::size_t last;
};

/// The vertex of one side that lies farthest from a line; among equals, the nearest to the target.
class OutermostVertex
{
public:
    void Consider(std::size_t index, double fromLine, double fromTarget)
    {
        constexpr double kTie = 1e-6;

        if (fromLine > m_fromLine + kTie)
            m_fromLine = fromLine;
        else if (fromLine <= m_fromLine - kTie || fromTarget >= m_fromTarget)
            return;
        m_index = index;
        m_fromTarget = fromTarget;
    }

    std::optional<std::size_t> Index() const { return m_index; }

private:
    std::optional<std::size_t> m_index;
    double m_fromLine = -1.0;
    double m_fromTarget = 0.0;
};

ZelxExtents2d BoxOf(const ZelxContour& contour)
{
    KvDbExtents extents;
    contour.GetGeomExtents(extents);
    return ZelxGe::CastXY(extents);
}

/// A flank of the contour that the growth may follow, with how nearly it leads towards the target.
struct Flank
{
    int index;
    KvGeVector2d along;
    double alignment;
};

/// The flanks that lead towards the target nearly enough, the best first and, of equals, the latest.
std::vector<Flank> AlignedFlanks(const ZelxContour& contour, const std::vector<int>& flanks,
                                 const KvGeVector2d& toTarget, double leastAlignment)
{
    std::vector<Flank> aligned;
    for (const int flank : flanks) {
        const KvGeVector2d along = EdgeVector(contour, flank).normal();
        const double alignment = std::abs(toTarget.dotProduct(along));
        if (alignment > leastAlignment)
            aligned.push_back({flank, along, alignment});
    }
    std::ranges::sort(aligned, [](const Flank& one, const Flank& other) {
        return one.alignment != other.alignment ? one.alignment > other.alignment : one.index > other.index;
    });
    return aligned;
}

/// Whether the line through `target` along `along` meets the contour. Flanks often run alike, so the
/// directions of lines that missed are remembered by their exact bits.
class LineTest
{
public:
    LineTest(const ZelxContour& contour, const KvGePoint2d& target) : m_contour(contour), m_target(target) {}

    bool Meets(const KvGeVector2d& along)
    {
        const std::pair direction{std::bit_cast<std::uint64_t>(along.x),
                                  std::bit_cast<std::uint64_t>(along.y)};
        if (m_missing.contains(direction))
            return false;
        if (m_contour.Intersects(KvGeLine2d(m_target, along), nullptr, nullptr))
            return true;
        m_missing.insert(direction);
        return false;
    }

private:
    const ZelxContour& m_contour;
    KvGePoint2d m_target;
    std::set<std::pair<std::uint64_t, std::uint64_t>> m_missing;
};

/// From the contour's centre towards `target`, or along a flank that leads there nearly enough: of the
/// flanks crossed by the line through the centre across that way, whose lines through the target meet
/// the contour, the one that leads most nearly there and, of equals, the latest.
KvGeVector2d GrowthDirection(const ZelxContour& contour, const KvGePoint2d& target)
{
    constexpr double kLeastAlignment = 0.7;

    const KvGePoint2d center = BoxOf(contour).Center();
    const KvGeVector2d toTarget = (target - center).normal();
    std::vector<int> flanks;
    contour.Intersects(KvGeLine2d(center, toTarget.perpVector()), &flanks, nullptr);

    LineTest lineTest(contour, target);
    for (const Flank& flank : AlignedFlanks(contour, flanks, toTarget, kLeastAlignment)) {
        if (lineTest.Meets(flank.along))
            return toTarget.dotProduct(flank.along) > 0.0 ? flank.along : -flank.along;
    }
    return toTarget;
}

/// The run between the outermost vertices on the two sides of the line through `target`, by rising index.
std::optional<Run> RunAcross(const ZelxContour& contour, const KvGePoint2d& target,
                             const KvGeVector2d& direction)
{
    OutermostVertex left;
    OutermostVertex right;
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const KvGeVector2d offset = contour[index].GetFirstPoint() - target;
        const double leftwards = offset.dotProduct(direction.perpVector());
        (leftwards > 0.0 ? left : right).Consider(index, std::abs(leftwards), offset.length());
    }

    if (!left.Index() || !right.Index())
        return std::nullopt;
    return Run{std::min(*left.Index(), *right.Index()), std::max(*left.Index(), *right.Index())};
}

/// How near the vertices between a run's ends come to `target`. Without any it is less than every distance.
double Clearance(const ZelxContour& contour, const Run& run, const KvGePoint2d& target)
{
    std::vector<double> distances;
    for (std::size_t index = NextIndex(contour, run.first); index != run.last;
         index = NextIndex(contour, index))
        distances.push_back(contour[index].GetFirstPoint().distanceTo(target));
    return distances.empty() ? -1.0 : std::ranges::min(distances);
}

/// Of a run and the rest of the contour, the one that faces away from `target`.
Run FartherRun(const ZelxContour& contour, const Run& run, const KvGePoint2d& target)
{
    const Run rest{run.last, run.first};
    return Clearance(contour, run, target) > Clearance(contour, rest, target) ? run : rest;
}

/// The run, closed by lines from its ends straight to `front`.
std::vector<ZelxASegment2d> CloseAtFront(const ZelxContour& contour, const Run& run, const KvGeLine2d& front)
{
    std::vector<ZelxASegment2d> chain;
    for (std::size_t index = run.first; index != run.last; index = NextIndex(contour, index))
        chain.push_back(contour[index]);

    const KvGePoint2d& end = contour[run.last].GetFirstPoint();
    AppendLine(chain, end);
    AppendLine(chain, front.closestPointTo(end));
    AppendLine(chain, front.closestPointTo(contour[run.first].GetFirstPoint()));
    return chain;
}

bool ExtendAsRectangle(ZelxContour& contour, const KvGePoint2d& target)
{
    if (contour.empty())
        return false;

    ZelxExtents2d box = BoxOf(contour);
    box.Add(target);
    contour.Set(std::vector{box.Corner(0), box.Corner(1), box.Corner(2), box.Corner(3)});
    return true;
}

bool PushOutFacingSide(ZelxContour& contour, const KvGePoint2d& target)
{
    if (contour.size() < 3)
        return false;
    const ZeltGe::Polygon polygon = contour;
    if (polygon.IsPointInside(target, true, true))
        return true;

    const KvGeVector2d direction = GrowthDirection(contour, target);
    const std::optional<Run> across = RunAcross(contour, target, direction);
    if (!across)
        return false;

    const KvGeLine2d front(target, direction.perpVector());
    contour.Set(CloseAtFront(contour, FartherRun(contour, *across, target), front));
    return true;
}

} // namespace

bool ZelxContour::Extend(const KvGePoint2d& point, bool asRectangle)
{
    return asRectangle ? ExtendAsRectangle(*this, point) : PushOutFacingSide(*this, point);
}
