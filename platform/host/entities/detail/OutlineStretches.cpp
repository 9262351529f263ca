#include "OutlineStretches.h"

#include <bit>
#include <cstdint>

namespace Near {
namespace {

/// At most this part of the edges may be kept whole, or overlaying all costs little more.
constexpr std::size_t kKeptShare = 4;

std::size_t Next(std::size_t corner, std::size_t count)
{
    return (corner + 1) % count;
}

/// Whether the edge that leaves the corner comes near `reach`; a straight one is told without its box.
bool EdgeMeets(const Loop& outline, std::size_t edge, const Box& reach)
{
    if (outline[edge].bulge != 0.0)
        return Overlap(BoxOfEdge(outline, edge), reach);
    return ChordMeets(outline[edge].point, outline[Next(edge, outline.size())].point, reach);
}

/// The edges that the overlay keeps whole, by rising index: those near `reach`, and one more on either
/// side of them, so that each stretch begins and ends with edges that the operand leaves as they are.
std::vector<std::size_t> KeptEdges(const Loop& outline, const std::vector<EdgeRun>& runs, const Box& reach)
{
    const std::size_t count = outline.size();
    std::vector<std::size_t> kept;
    for (const EdgeRun& run : runs) {
        if (!Overlap(run.box, reach))
            continue;
        for (std::size_t edge = run.first; edge < run.first + run.count; ++edge) {
            if (EdgeMeets(outline, edge, reach))
                kept.insert(kept.end(), {(edge + count - 1) % count, edge, Next(edge, count)});
        }
    }
    std::ranges::sort(kept);
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

/// The stretches of edges between those kept, each from the corner where its first edge begins to the
/// corner where its last ends.
std::vector<Stretch> StretchesOf(const std::vector<std::size_t>& kept, std::size_t count)
{
    std::vector<Stretch> stretches;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const std::size_t edge = kept[index];
        const std::size_t nextKept = index + 1 < kept.size() ? kept[index + 1] : kept.front() + count;
        if (nextKept > edge + 1)
            stretches.push_back({Next(edge, count), nextKept % count, {}});
    }
    return stretches;
}

std::size_t EdgeCountOf(const Stretch& stretch, std::size_t count)
{
    return (stretch.last + count - stretch.first) % count;
}

/// What a stretch and its chords must keep clear of: the operand's box and the edges kept whole, but for
/// the kept edge that ends where the stretch begins, for what starts there, and the one that begins where
/// it ends, for what ends there: those share a corner with it.
class Clearance
{
public:
    Clearance(const Loop& outline, const std::vector<std::size_t>& kept, const Box& reach)
        : m_count(outline.size()), m_reach(reach), m_all(reach)
    {
        for (const std::size_t edge : kept) {
            const Box box = BoxOfEdge(outline, edge);
            m_kept.push_back({edge, box});
            Add(m_all, box);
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

    /// Whether all chords from the point to the corners that the box holds keep clear: the box round both,
    /// widened as a chord's is, meets nothing to keep clear of.
    bool isClearFrom(const KvGePoint2d& point, const Box& box) const
    {
        Box round = box;
        Add(round, Box{point.x, point.y, point.x, point.y});
        const double size = std::max({-round[0], -round[1], round[2], round[3]});
        const double margin = kOverlayReach + kRoundingShare * size;
        if (std::isnan(margin))
            return false;
        return !Overlap({round[0] - margin, round[1] - margin, round[2] + margin, round[3] + margin}, m_all);
    }

    /// Whether the box meets nothing to keep clear of.
    bool isClear(const Box& box) const { return !Overlap(box, m_all); }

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

/// Whether every edge of the stretch is straight and clear, and it turns clearly at every corner: the
/// overlay of all then gives the stretch back as it is.
bool IsClearAndStraight(const Loop& outline, const std::vector<EdgeRun>& runs, const Stretch& stretch,
                        const Clearance& clearance)
{
    bool isClear = true;
    const auto checkCorner = [&](std::size_t corner) {
        isClear = isClear && (corner == stretch.first || TurnsClearly(outline, corner));
    };
    const auto checkEdge = [&](std::size_t edge) {
        checkCorner(edge);
        isClear = isClear && std::bit_cast<std::uint64_t>(outline[edge].bulge) == 0 &&
                  clearance.isClear(outline, stretch, edge, Next(edge, outline.size()));
    };
    ForEachPiece(
        runs, stretch.first, EdgeCountOf(stretch, outline.size()),
        [&](const EdgeRun& run) {
            checkCorner(run.first);
            if (!run.turnsClearly) {
                isClear = false;
            } else if (!(run.isStraight && clearance.isClear(run.box))) {
                for (std::size_t edge = run.first; edge < run.first + run.count; ++edge)
                    checkEdge(edge);
            }
        },
        checkEdge);
    return isClear;
}

/// Picks the corners of the stretch to keep: from each, the farthest to which a clear chord leads, and the
/// outline's first corner, which decides where the loop that holds it begins.
void PickCorners(const Loop& outline, const std::vector<EdgeRun>& runs, Stretch& stretch,
                 const Clearance& clearance)
{
    const std::size_t count = outline.size();
    stretch.corners = {stretch.first};
    // The edge that leaves a corner leads to the next, which a chord from the last kept corner must reach.
    const auto tryEdge = [&](std::size_t edge) {
        const std::size_t next = Next(edge, count);
        if (edge == stretch.first)
            return;
        const std::size_t from = stretch.corners.back();
        if (edge == 0 || !clearance.isClear(outline, stretch, from, next))
            stretch.corners.push_back(edge);
    };
    ForEachPiece(
        runs, stretch.first, EdgeCountOf(stretch, count),
        [&](const EdgeRun& run) {
            const bool endsTheStretch = Next(run.first + run.count - 1, count) == stretch.last;
            if (run.first == 0 || run.first == stretch.first || endsTheStretch ||
                !clearance.isClearFrom(outline[stretch.corners.back()].point, run.box)) {
                for (std::size_t edge = run.first; edge < run.first + run.count; ++edge)
                    tryEdge(edge);
            }
        },
        tryEdge);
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

/// The same of the straight edges of a run: none where the run lies above, below or left of the point;
/// where it lies right of it, by where it begins and ends.
int CrossingsOf(const Loop& outline, const EdgeRun& run, const KvGePoint2d& point)
{
    const Box& box = run.box;
    if (box[1] > point.y || box[3] < point.y || box[2] < point.x)
        return 0;
    const KvGePoint2d& start = outline[run.first].point;
    const KvGePoint2d& end = outline[Next(run.first + run.count - 1, outline.size())].point;
    if (box[0] > point.x)
        return static_cast<int>(end.y > point.y) - static_cast<int>(start.y > point.y);
    int crossings = 0;
    for (std::size_t edge = run.first; edge < run.first + run.count; ++edge)
        crossings += CrossingsOf(outline[edge].point, outline[Next(edge, outline.size())].point, point);
    return crossings;
}

/// The winding number about `point` of the stretch followed back along its chords.
int WindingOfCut(const Loop& outline, const std::vector<EdgeRun>& runs, const Stretch& stretch,
                 const KvGePoint2d& point)
{
    const std::size_t count = outline.size();
    int winding = 0;
    ForEachPiece(
        runs, stretch.first, EdgeCountOf(stretch, count),
        [&](const EdgeRun& run) { winding += CrossingsOf(outline, run, point); },
        [&](std::size_t edge) {
            winding += CrossingsOf(outline[edge].point, outline[Next(edge, count)].point, point);
        });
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

ShortOutline Shortened(const Loop& outline, const std::vector<std::size_t>& kept,
                       std::vector<Stretch> stretches)
{
    const std::size_t count = outline.size();
    std::vector<std::size_t> corners;
    for (const std::size_t edge : kept)
        corners.insert(corners.end(), {edge, Next(edge, count)});
    for (const Stretch& stretch : stretches)
        corners.insert(corners.end(), stretch.corners.begin(), stretch.corners.end());
    std::ranges::sort(corners);
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());

    ShortOutline shortened{{}, {}, std::move(stretches)};
    shortened.loop.reserve(corners.size());
    for (const std::size_t corner : corners) {
        const bool leavesByEdge = std::ranges::binary_search(kept, corner);
        shortened.loop.push_back({outline[corner].point, leavesByEdge ? outline[corner].bulge : 0.0});
    }
    shortened.origins = std::move(corners);
    return shortened;
}

} // namespace

std::optional<ShortOutline> ShortOutlineOf(const Loop& outline, const std::vector<EdgeRun>& runs,
                                           const Box& reach, const KvGePoint2d& probe)
{
    if (outline.size() < kLeastEdges)
        return std::nullopt;
    const std::vector<std::size_t> kept = KeptEdges(outline, runs, reach);
    if (kept.empty() || kKeptShare * kept.size() > outline.size())
        return std::nullopt;
    std::vector<Stretch> stretches = StretchesOf(kept, outline.size());
    if (stretches.empty())
        return std::nullopt;

    const Clearance clearance(outline, kept, reach);
    for (Stretch& stretch : stretches) {
        if (!TurnsClearly(outline, stretch.first) || !TurnsClearly(outline, stretch.last) ||
            !IsClearAndStraight(outline, runs, stretch, clearance))
            return std::nullopt;
        PickCorners(outline, runs, stretch, clearance);
    }
    for (const KvGePoint2d& point : WindingProbes(outline, stretches, probe)) {
        if (std::ranges::any_of(stretches, [&](const Stretch& stretch) {
                return WindingOfCut(outline, runs, stretch, point) != 0;
            }))
            return std::nullopt;
    }
    return Shortened(outline, kept, std::move(stretches));
}

} // namespace Near
