#include "OutlineStretches.h"

#include <bit>
#include <cstdint>

namespace Near {
namespace {

/// Fewer edges than this are overlaid whole: cutting them short gains little.
constexpr std::size_t kLeastEdges = 32;

/// At most this part of the edges may be kept whole, or overlaying all costs little more.
constexpr std::size_t kKeptShare = 4;

/// Whether the edge that leaves the corner comes near `reach`; a straight one is told without its box.
bool EdgeMeets(const Loop& outline, std::size_t edge, const Box& reach)
{
    if (outline[edge].bulge != 0.0)
        return Overlap(BoxOfEdge(outline, edge), reach);
    return ChordMeets(outline[edge].point, outline[(edge + 1) % outline.size()].point, reach);
}

/// The edges that the overlay keeps whole: those near `reach`, and one more on either side of them, so
/// that each stretch begins and ends with edges that the operand leaves as they are.
std::vector<char> KeptEdges(const Loop& outline, const Box& reach)
{
    const std::size_t count = outline.size();
    std::vector<char> isNear(count);
    for (std::size_t edge = 0; edge < count; ++edge)
        isNear[edge] = EdgeMeets(outline, edge, reach);
    std::vector<char> isKept(count);
    for (std::size_t edge = 0; edge < count; ++edge)
        isKept[edge] = isNear[edge] || isNear[(edge + 1) % count] || isNear[(edge + count - 1) % count];
    return isKept;
}

/// The stretches of edges that the overlay leaves out, each from the corner where one begins to the corner
/// where the last ends.
std::vector<Stretch> StretchesOf(const std::vector<char>& isKept)
{
    const std::size_t count = isKept.size();
    const auto firstKept = std::ranges::find(isKept, char{1});
    std::vector<Stretch> stretches;
    if (firstKept == isKept.end())
        return stretches;
    const std::size_t start = static_cast<std::size_t>(firstKept - isKept.begin());
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t edge = (start + step) % count;
        if (isKept[edge])
            continue;
        if (isKept[(edge + count - 1) % count])
            stretches.push_back({edge, edge, {}});
        stretches.back().last = (edge + 1) % count;
    }
    return stretches;
}

std::size_t Next(std::size_t corner, std::size_t count)
{
    return (corner + 1) % count;
}

/// What a stretch and its chords must keep clear of: the operand's box and the edges kept whole, but for
/// the kept edge that ends where the stretch begins, for what starts there, and the one that begins where
/// it ends, for what ends there: those share a corner with it.
class Clearance
{
public:
    Clearance(const Loop& outline, const std::vector<char>& isKept, const Box& reach)
        : m_count(outline.size()), m_reach(reach), m_all(reach)
    {
        for (std::size_t edge = 0; edge < m_count; ++edge) {
            if (!isKept[edge])
                continue;
            const Box box = BoxOfEdge(outline, edge);
            m_kept.push_back({edge, box});
            m_all = {std::min(m_all[0], box[0]), std::min(m_all[1], box[1]), std::max(m_all[2], box[2]),
                     std::max(m_all[3], box[3])};
        }
    }

    /// Whether a straight chord from corner `from` to corner `to` of the stretch keeps clear.
    bool isClear(const Loop& outline, const Stretch& stretch, std::size_t from, std::size_t to) const
    {
        const KvGePoint2d& start = outline[from].point;
        const KvGePoint2d& end = outline[to].point;
        if (!ChordMeets(start, end, m_all))
            return true;
        const Box box = BoxOfChord(start, end);
        const std::size_t before = (stretch.first + m_count - 1) % m_count;
        return !Overlap(box, m_reach) && std::ranges::none_of(m_kept, [&](const KeptEdge& kept) {
            const bool sharesCorner = (kept.edge == before && from == stretch.first) ||
                                      (kept.edge == stretch.last && to == stretch.last);
            return !sharesCorner && Overlap(box, kept.box);
        });
    }

private:
    struct KeptEdge
    {
        std::size_t edge;
        Box box;
    };

    std::size_t m_count;
    Box m_reach;
    /// Round the operand's box and all kept edges.
    Box m_all;
    std::vector<KeptEdge> m_kept;
};

/// Whether every edge of the stretch is straight and clear.
bool IsClearAndStraight(const Loop& outline, const Stretch& stretch, const Clearance& clearance)
{
    for (std::size_t corner = stretch.first; corner != stretch.last; corner = Next(corner, outline.size())) {
        if (std::bit_cast<std::uint64_t>(outline[corner].bulge) != 0 ||
            !clearance.isClear(outline, stretch, corner, Next(corner, outline.size())))
            return false;
    }
    return true;
}

/// Picks the corners of the stretch to keep: from each, the farthest to which a clear chord leads, and the
/// outline's first corner, which decides where the loop that holds it begins.
void PickCorners(const Loop& outline, Stretch& stretch, const Clearance& clearance)
{
    const std::size_t count = outline.size();
    stretch.corners = {stretch.first};
    for (std::size_t corner = Next(stretch.first, count); corner != stretch.last;
         corner = Next(corner, count)) {
        const std::size_t next = Next(corner, count);
        const std::size_t from = stretch.corners.back();
        if (corner == 0 || !clearance.isClear(outline, stretch, from, next))
            stretch.corners.push_back(corner);
    }
    stretch.corners.push_back(stretch.last);
}

/// How many times the straight edge from `from` to `to` crosses the ray from `point` towards growing x,
/// upwards counted as one and downwards as minus one: so the sum round a closed loop is its winding number
/// about the point.
int CrossingsOf(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& point)
{
    if ((from.y <= point.y) == (to.y <= point.y))
        return 0;
    const double x = from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y);
    if (x <= point.x)
        return 0;
    return to.y > from.y ? 1 : -1;
}

/// The winding number about `point` of the stretch followed back along its chords.
int WindingOfCut(const Loop& outline, const Stretch& stretch, const KvGePoint2d& point)
{
    const std::size_t count = outline.size();
    int winding = 0;
    for (std::size_t corner = stretch.first; corner != stretch.last; corner = Next(corner, count))
        winding += CrossingsOf(outline[corner].point, outline[Next(corner, count)].point, point);
    for (std::size_t chord = 1; chord < stretch.corners.size(); ++chord)
        winding -= CrossingsOf(outline[stretch.corners[chord - 1]].point,
                               outline[stretch.corners[chord]].point, point);
    return winding;
}

/// Points that tell whether cutting stretches short keeps the windings near the operand: the operand's
/// probe, and a corner inside each run of kept edges, which the stretches and chords keep clear of.
std::vector<KvGePoint2d> WindingProbes(const Loop& outline, const std::vector<Stretch>& stretches,
                                       const KvGePoint2d& probe)
{
    std::vector<KvGePoint2d> probes{probe};
    for (const Stretch& stretch : stretches)
        probes.push_back(outline[Next(stretch.last, outline.size())].point);
    return probes;
}

ShortOutline Shortened(const Loop& outline, const std::vector<char>& isKept, std::vector<Stretch> stretches)
{
    const std::size_t count = outline.size();
    std::vector<char> isCorner(count);
    std::vector<char> leavesByChord(count);
    for (std::size_t edge = 0; edge < count; ++edge) {
        if (isKept[edge])
            isCorner[edge] = isCorner[Next(edge, count)] = true;
    }
    for (const Stretch& stretch : stretches) {
        for (const std::size_t corner : stretch.corners)
            isCorner[corner] = leavesByChord[corner] = true;
        leavesByChord[stretch.last] = false;
    }
    ShortOutline shortened{{}, {}, std::move(stretches)};
    for (std::size_t corner = 0; corner < count; ++corner) {
        if (!isCorner[corner])
            continue;
        shortened.loop.push_back(
            {outline[corner].point, leavesByChord[corner] ? 0.0 : outline[corner].bulge});
        shortened.origins.push_back(corner);
    }
    return shortened;
}

} // namespace

std::optional<ShortOutline> ShortOutlineOf(const Loop& outline, const Box& reach, const KvGePoint2d& probe)
{
    if (outline.size() < kLeastEdges)
        return std::nullopt;
    const std::vector<char> isKept = KeptEdges(outline, reach);
    if (kKeptShare * static_cast<std::size_t>(std::ranges::count(isKept, char{1})) > outline.size())
        return std::nullopt;
    std::vector<Stretch> stretches = StretchesOf(isKept);
    if (stretches.empty())
        return std::nullopt;

    const Clearance clearance(outline, isKept, reach);
    for (Stretch& stretch : stretches) {
        if (!IsClearAndStraight(outline, stretch, clearance))
            return std::nullopt;
        PickCorners(outline, stretch, clearance);
    }
    for (const KvGePoint2d& point : WindingProbes(outline, stretches, probe)) {
        if (std::ranges::any_of(stretches, [&](const Stretch& stretch) {
                return WindingOfCut(outline, stretch, point) != 0;
            }))
            return std::nullopt;
    }
    return Shortened(outline, isKept, std::move(stretches));
}

} // namespace Near
