/*
 * Gathers the straight visible edges of the upward faces of a solid and merges those that continue
 * each other into longer runs. The constructor first makes one run per edge and notes the corners,
 * and only then joins, because a run can grow only into runs that are already listed. Ends that
 * are corners are closed and stop the growth; open ends may be moved on.
 */
#include "detail/mesh/UpwardOutline.h"

#include "ZeltGeBodyStructureIterator.h"
#include "ZeltGeEpsilon.h"

#include <algorithm>

namespace {

// Half a degree short of vertical, so that upright walls, at 90 degrees to the up direction, do
// not count as upward.
constexpr double kSteepestUpwardFace = 89.5 * KvGe::kRadiansPerDegree;
// As an angle this is about 0.00045 radians, or 0.026 degrees.
constexpr double kLeastCosineOfCollinear = 1.0 - 1e-7;
constexpr Polykern::Color kUnshownColor = 6;

bool LooksUp(const Polykern::Face& face, const KvGeVector3d& up)
{
    return face.plane().normal.angle(up) < kSteepestUpwardFace;
}

bool AreCollinear(const Polykern::Vector3d& one, const Polykern::Vector3d& other)
{
    // The absolute value lets opposite directions pass, as two runs on one line may be stored in
    // opposite senses.
    return std::abs(one.normalize() % other.normalize()) > kLeastCosineOfCollinear;
}

bool IsUnshown(const Polykern::Edge& edge)
{
    return edge.isBridge() || edge.color() == kUnshownColor;
}

/// An edge between two upward faces counts once, by its Euler half.
bool IsOnOutline(const Polykern::Edge& edge, const KvGeVector3d& up)
{
    if (!LooksUp(*edge.face(), up) || IsUnshown(edge) || edge.isApprox() || edge.isOnCircle())
        return false;
    // Beside a steep face only the half on the upward face gets this far, so it counts whether or
    // not it is the Euler half.
    return edge.isEulerEdge() || !LooksUp(*edge.partner()->face(), up);
}

bool StartsAtCorner(const Polykern::Edge& edge)
{
    // An unshown neighbour makes no corner, so the end stays open even if no other run meets it
    // there.
    const Polykern::Edge& previous = *edge.prev();
    return !IsUnshown(edge) && !IsUnshown(previous) && !AreCollinear(edge.vector(), previous.vector());
}

} // namespace

UpwardOutline::UpwardOutline(const ZeltGe::MultiBody& solid, const KvGeVector3d& up)
{
    for (ZeltGe::BodyStructureIterator walk(&solid); !walk.IsEnd(); ++walk) {
        if (IsOnOutline(*walk.GetEdge(), up))
            AddEdge(*walk.GetEdge());
    }
    JoinRuns();
}

std::vector<ZeltGe::SingleSegment3d> UpwardOutline::Segments() const
{
    std::vector<ZeltGe::SingleSegment3d> segments;
    for (const KvGePoint3d& corner : m_corners)
        segments.emplace_back(corner, corner);
    for (const Run& run : m_runs) {
        segments.emplace_back(run.start.point, run.end.point);
        for (const End& end : {run.start, run.end}) {
            // An end that is still open after joining is not among the corners, so its mark is
            // added here.
            if (end.isOpen)
                segments.emplace_back(end.point, end.point);
        }
    }
    return segments;
}

bool UpwardOutline::HasCornerAt(const KvGePoint3d& point) const
{
    return std::ranges::any_of(m_corners, [&](const KvGePoint3d& corner) {
        const KvGeVector3d gap = corner - point;
        // The gap is measured for each axis separately, so the tolerance is a cube around the
        // corner, not a sphere.
        return std::max({std::abs(gap.x), std::abs(gap.y), std::abs(gap.z)}) <= ZeltGe::g_eps.LengthMM();
    });
}

void UpwardOutline::AddEdge(const Polykern::Edge& edge)
{
    const End start{edge.point(), !StartsAtCorner(edge)};
    const End end{edge.endPoint(), !StartsAtCorner(*edge.next())};
    m_runs.push_back({start, end});
    for (const End& each : {start, end}) {
        if (!each.isOpen && !HasCornerAt(each.point))
            m_corners.push_back(each.point);
    }
}

void UpwardOutline::JoinRuns()
{
    for (std::size_t index = 0; index < m_runs.size(); ++index) {
        // A pass is repeated after each success, since the longer run may now touch one that the
        // pass had already gone by.
        while (AbsorbNeighbours(index)) {
        }
    }
}

/// One pass over the other runs; true when it joined any. `index` follows its run as others are removed.
bool UpwardOutline::AbsorbNeighbours(std::size_t& index)
{
    const std::size_t countBefore = m_runs.size();
    for (std::size_t other = 0; other < m_runs.size();) {
        // Fetched anew on each round, because an erase shifts the runs in the vector.
        Run& run = m_runs[index];
        const bool joinedAtStart = other != index && Lengthen(run, run.start, m_runs[other]);
        const bool joinedAtEnd = other != index && Lengthen(run, run.end, m_runs[other]);
        if (!joinedAtStart && !joinedAtEnd) {
            ++other;
            continue;
        }
        // The next run slides into the freed place, so other is not advanced. With index 3 and
        // other 1, the growing run moves down to index 2.
        m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(other));
        if (other < index)
            --index;
    }
    return m_runs.size() < countBefore;
}

/// Moves `end` of `run` to the far end of `other`, if the two go straight on into each other there.
bool UpwardOutline::Lengthen(const Run& run, End& end, const Run& other)
{
    const auto meets = [&](const End& near) { return end.isOpen && near.isOpen && end.point == near.point; };
    if ((!meets(other.start) && !meets(other.end)) || !AreCollinear(run.Vector(), other.Vector()))
        return false;
    // The far end brings its own openness along. A run from 0 to 10 that meets one from 10 to 25
    // becomes 0 to 25, and can grow further only if the end at 25 is open.
    end = meets(other.start) ? other.end : other.start;
    return true;
}
