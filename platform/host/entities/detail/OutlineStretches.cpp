#include "OutlineStretches.h"

#include "ArcEdges.h"
#include "StretchClearance.h"

#include <functional>
#include <iterator>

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

std::size_t Previous(std::size_t corner, std::size_t count)
{
    return (corner + count - 1) % count;
}

/// Appends the arcs that follow the edge `from` round the outline, forwards or backwards, up to the first
/// straight edge, but no more than a stretch could gain by.
void AppendArcsBeyond(const Loop& outline, std::size_t from, bool forwards, std::vector<std::size_t>& kept)
{
    const std::size_t count = outline.size();
    const auto step = [&](std::size_t edge) { return forwards ? Next(edge, count) : Previous(edge, count); };
    std::size_t edge = step(from);
    for (std::size_t taken = 0; outline[edge].bulge != 0.0 && taken < count / kKeptShare; ++taken) {
        kept.push_back(edge);
        edge = step(edge);
    }
}

/// Keeps the edge that leaves the corner `edge`, one more on either side of it, so that each stretch begins
/// and ends with edges that the operand leaves as they are, and the arcs beyond those, so that each begins
/// and ends with a straight edge, which alone may share a corner with a kept edge.
void Keep(const Loop& outline, std::size_t edge, std::vector<std::size_t>& kept)
{
    const std::size_t count = outline.size();
    kept.insert(kept.end(), {Previous(edge, count), edge, Next(edge, count)});
    AppendArcsBeyond(outline, Previous(edge, count), false, kept);
    AppendArcsBeyond(outline, Next(edge, count), true, kept);
}

/// Sorts the kept edges, each once.
void SortAndKeepOnce(std::vector<std::size_t>& kept)
{
    std::ranges::sort(kept);
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
}

/// Keeps, as `Keep` does, the arcs of `steps` that are kept or that a kept edge leads to or from, and moves
/// them from `steps` to `setAside`, by rising edge. Where an arc goes through the overlay, so do the edges
/// beside it, as for any arc that the overlay cuts; where only the edge beside it went through, the overlay
/// may cut that edge, and what an overlay of the arc alone joins there need not hold.
void KeepStepsBesideKept(const Loop& outline, std::vector<std::size_t>& kept, std::vector<ArcStep>& steps,
                         std::vector<ArcStep>& setAside)
{
    const std::size_t count = outline.size();
    std::vector<char> isKeptStep(steps.size());
    // The edges newly kept, whose steps beside them are still to be kept.
    std::vector<std::size_t> fresh = kept;
    while (!fresh.empty()) {
        std::vector<std::size_t> more;
        for (const std::size_t edge : fresh) {
            for (const std::size_t beside : {Previous(edge, count), edge, Next(edge, count)}) {
                const auto step = std::ranges::lower_bound(steps, beside, {}, &ArcStep::edge);
                const auto index = static_cast<std::size_t>(step - steps.begin());
                if (step == steps.end() || step->edge != beside || isKeptStep[index])
                    continue;
                isKeptStep[index] = 1;
                Keep(outline, beside, more);
            }
        }
        SortAndKeepOnce(more);
        fresh.clear();
        std::ranges::set_difference(more, kept, std::back_inserter(fresh));
        kept.insert(kept.end(), fresh.begin(), fresh.end());
        std::ranges::inplace_merge(kept, kept.end() - static_cast<std::ptrdiff_t>(fresh.size()));
    }
    // Those before the first kept one stay where they are.
    auto staying = static_cast<std::size_t>(std::ranges::find(isKeptStep, char{1}) - isKeptStep.begin());
    for (std::size_t step = staying; step < steps.size(); ++step) {
        if (!isKeptStep[step])
            steps[staying++] = steps[step];
        else
            setAside.push_back(steps[step]);
    }
    steps.resize(staying);
}

/// Marks an edge to keep that stands for the arcs of a whole run, which step along its orbit.
constexpr std::size_t kNoRun = static_cast<std::size_t>(-1);

/// An edge that the overlay keeps whole, with what `Keep` keeps round it, unless it is an arc whose bulge
/// `SteppedBulge` tells, and whether it comes near the operand; or, where `orbiting` is a run's place, the
/// first arc of that run, which stands for all of them.
struct EdgeToKeep
{
    std::size_t edge;
    bool meets;
    std::size_t orbiting = kNoRun;
    /// The bulge that the arc steps on to, where the orbit of its run tells it.
    std::optional<double> stepped;
};

/// Appends the edges of the run that are near `reach` and those that an overlay does not give back as they
/// are.
void AppendEdgesToKeep(const Loop& outline, const EdgeRun& run, bool isNear, const Box& reach,
                       std::vector<EdgeToKeep>& edges)
{
    for (std::size_t edge = run.first; edge < run.first + run.count; ++edge) {
        const bool meets = isNear && EdgeMeets(outline, edge, reach);
        if (meets || (!run.staysWhole && !StaysWhole(outline, edge)))
            edges.push_back({edge, meets, kNoRun, std::nullopt});
    }
}

/// Appends the arcs of the run, which stands on its orbit, as edges to keep of their own.
void AppendArcsOf(const EdgeRun& run, std::vector<EdgeToKeep>& edges)
{
    const std::vector<std::uint32_t>& arcs = run.orbit->arcs;
    const NextBulges next(run);
    for (std::size_t arc = 0; arc < arcs.size(); ++arc)
        edges.push_back({run.first + arcs[arc], false, kNoRun, next[arc]});
}

/// The edges, by rising index, near `reach` and those that an overlay does not give back as they are, told
/// by its orbit for a run clear of `reach` that stands on it; the arcs of one that steps along its orbit by
/// one edge for all. The places of the runs that stand so go to `standing`.
std::vector<EdgeToKeep> EdgesToKeep(const Loop& outline, const std::vector<EdgeRun>& runs, const Box& reach,
                                    std::vector<std::size_t>& standing)
{
    // Room for one edge of each run and for each edge that does not stay whole, which most unions keep or
    // step, so that the edges are not moved as they come.
    std::size_t room = runs.size();
    for (const EdgeRun& run : runs)
        room += run.unsteady;
    std::vector<EdgeToKeep> edges;
    edges.reserve(room);
    standing.reserve(runs.size());
    for (std::size_t index = 0; index < runs.size(); ++index) {
        const EdgeRun& run = runs[index];
        const bool isNear = Overlap(run.box, reach);
        if (!isNear && run.staysWhole)
            continue;
        if (isNear || !StandsOnItsOrbit(outline, run)) {
            AppendEdgesToKeep(outline, run, isNear, reach, edges);
            continue;
        }
        standing.push_back(index);
        if (run.orbit->comesRoundTo)
            edges.push_back({run.first + run.orbit->arcs.front(), false, index, std::nullopt});
        else
            AppendArcsOf(run, edges);
    }
    return edges;
}

/// The edges to keep, with each that stands for the arcs of a run given as those arcs where `isGiven` says
/// so.
template <class Predicate>
std::vector<EdgeToKeep> WithArcsGiven(const std::vector<EdgeToKeep>& toKeep, const std::vector<EdgeRun>& runs,
                                      Predicate isGiven)
{
    // Room for the arcs of every run that may be given, so that none is moved as they are appended.
    std::size_t size = toKeep.size();
    for (const EdgeToKeep& keep : toKeep) {
        if (keep.orbiting != kNoRun)
            size += runs[keep.orbiting].orbit->arcs.size() - 1;
    }
    std::vector<EdgeToKeep> edges;
    edges.reserve(size);
    for (const EdgeToKeep& keep : toKeep) {
        if (keep.orbiting != kNoRun && isGiven(keep))
            AppendArcsOf(runs[keep.orbiting], edges);
        else
            edges.push_back(keep);
    }
    return edges;
}

/// The bulge that the arc of the outline's `edge` steps on to, as `SteppedBulge` tells it, or as `earlier`,
/// by rising edge, holds it for the same edge of the same outline.
std::optional<KnownOrFound> SteppedBulgeOrEarlier(const Loop& outline, std::size_t edge,
                                                  const KvDbRegion::ArcBulges& known,
                                                  const std::vector<ArcStep>& earlier)
{
    const auto step = std::ranges::lower_bound(earlier, edge, {}, &ArcStep::edge);
    if (step != earlier.end() && step->edge == edge)
        return KnownOrFound{step->stepped, step->isFound, step->key};
    return SteppedBulge(outline, edge, &known);
}

/// The edges that the overlay keeps whole, by rising index: `toKeep`, with what `Keep` keeps round them,
/// but, where `known` is given, for the arcs clear of the operand whose bulge `SteppedBulge` tells, which go
/// to `steps` where nothing keeps them, and to `setAside` where something does. `lookedUp` holds the
/// bulges told by an earlier pass over the same outline.
std::vector<std::size_t> KeptEdges(const Loop& outline, const std::vector<EdgeToKeep>& toKeep,
                                   const KvDbRegion::ArcBulges* known, std::vector<ArcStep>& steps,
                                   const std::vector<ArcStep>& lookedUp, std::vector<ArcStep>& setAside)
{
    std::vector<std::size_t> kept;
    steps.reserve(toKeep.size());
    for (const auto& [edge, meets, orbiting, stepped] : toKeep) {
        if (orbiting != kNoRun)
            continue;
        if (known && !meets && stepped) {
            steps.push_back({edge, KeyOfArc(outline, edge), *stepped, false});
            continue;
        }
        std::optional<KnownOrFound> bulge;
        if (known && !meets)
            bulge = SteppedBulgeOrEarlier(outline, edge, *known, lookedUp);
        if (bulge)
            steps.push_back({edge, bulge->key, bulge->bulge, bulge->isFound});
        else
            Keep(outline, edge, kept);
    }
    SortAndKeepOnce(kept);
    if (!steps.empty())
        KeepStepsBesideKept(outline, kept, steps, setAside);
    return kept;
}

/// Whether so many edges are kept whole that overlaying all costs little more.
bool AreTooMany(std::size_t kept, std::size_t count)
{
    return kKeptShare * kept > count;
}

/// How many edges `Keep` keeps at least for `toKeep`, by rising edge: each with the one on either side, those
/// that two share counted once, but for the two that may be counted at both ends of the outline. An edge
/// that stands for the arcs of a run counts as all of them.
std::size_t LeastKept(const std::vector<EdgeToKeep>& toKeep, const std::vector<EdgeRun>& runs)
{
    std::size_t least = 0;
    // One past the last edge counted, from the one before the outline's first.
    std::size_t countedTo = 0;
    for (const EdgeToKeep& keep : toKeep) {
        const std::size_t from = std::max(keep.edge, countedTo);
        const std::size_t to = keep.edge + 3;
        least += to - from;
        countedTo = to;
        if (keep.orbiting != kNoRun) {
            const EdgeRun& run = runs[keep.orbiting];
            least += run.orbit->leastKeptAfterFirst;
            countedTo = run.first + run.orbit->arcs.back() + 3;
        }
    }
    return least > 2 ? least - 2 : 0;
}

/// Whether an edge of `kept`, by rising index, lies in the run of a kept edge that steps along its orbit, or
/// next to it, round the outline's end. It must be asked of such edges by rising first edge of their runs:
/// one walk along `kept` answers for all of them, and so the copies that algorithms make must share it.
class KeptAround
{
public:
    KeptAround(const std::vector<EdgeRun>& runs, const std::vector<std::size_t>& kept, std::size_t count)
        : m_runs(runs), m_kept(kept), m_count(count), m_next(kept.begin())
    {}

    bool operator()(const EdgeToKeep& keep)
    {
        if (keep.orbiting == kNoRun || m_kept.empty())
            return false;
        const EdgeRun& run = m_runs[keep.orbiting];
        // The edges from the one before the run to the one after it, but for those beyond the outline's ends.
        const std::size_t from = run.first > 0 ? run.first - 1 : 0;
        const std::size_t to = std::min(run.first + run.count, m_count - 1);
        while (m_next != m_kept.end() && *m_next < from)
            ++m_next;
        return (m_next != m_kept.end() && *m_next <= to) ||
               (run.first == 0 && m_kept.back() == m_count - 1) ||
               (run.first + run.count == m_count && m_kept.front() == 0);
    }

private:
    const std::vector<EdgeRun>& m_runs;
    const std::vector<std::size_t>& m_kept;
    std::size_t m_count;
    /// The first kept edge that may lie round the runs still to be asked about.
    std::vector<std::size_t>::const_iterator m_next;
};

/// Gives as their arcs the runs of `toKeep` that step along their orbits but lie in or next to kept edges,
/// where an arc steps only as `KeepStepsBesideKept` lets it; answers whether there were any. The runs that
/// stay take their steps as their orbits tell.
bool GiveKeptRunsAsArcs(std::vector<EdgeToKeep>& toKeep, const std::vector<EdgeRun>& runs,
                        const std::vector<std::size_t>& kept, std::size_t count)
{
    // Each pass along `toKeep`, which rises, walks along `kept` once.
    KeptAround any(runs, kept, count);
    if (std::ranges::none_of(toKeep, std::ref(any)))
        return false;
    KeptAround each(runs, kept, count);
    toKeep = WithArcsGiven(toKeep, runs, std::ref(each));
    return true;
}

/// The places of the runs of `toKeep` that step along their orbits.
std::vector<std::size_t> OrbitingRuns(const std::vector<EdgeToKeep>& toKeep)
{
    std::vector<std::size_t> orbiting;
    for (const EdgeToKeep& keep : toKeep) {
        if (keep.orbiting != kNoRun)
            orbiting.push_back(keep.orbiting);
    }
    return orbiting;
}

/// `KeptEdges`, with arcs that step, whose bulges are looked up in `known` first, only where keeping those
/// whole would keep too many: an overlay of each alone, to find its bulge, costs more than its going through.
/// What `Keep` keeps at least of the edges to keep may tell that they are too many.
std::vector<std::size_t> KeptOrStepping(const Loop& outline, const std::vector<EdgeRun>& runs,
                                        const Box& reach, const KvDbRegion::ArcBulges& known,
                                        std::vector<ArcStep>& steps, std::vector<std::size_t>& orbiting,
                                        std::vector<std::size_t>& standing)
{
    std::vector<EdgeToKeep> toKeep = EdgesToKeep(outline, runs, reach, standing);
    if (!AreTooMany(LeastKept(toKeep, runs), outline.size())) {
        const std::vector<EdgeToKeep> each =
            WithArcsGiven(toKeep, runs, [](const EdgeToKeep&) { return true; });
        std::vector<ArcStep> setAside;
        std::vector<std::size_t> kept = KeptEdges(outline, each, nullptr, steps, {}, setAside);
        if (!AreTooMany(kept.size(), outline.size()))
            return kept;
    }
    // An arc that a kept edge comes next to is kept, and so may keep more: the runs whose arcs step along
    // their orbits stand for their arcs only where no kept edge comes next to them.
    // Each pass looks up again only the bulges that the passes before it did not tell.
    std::vector<ArcStep> lookedUp;
    for (;;) {
        steps.clear();
        std::vector<ArcStep> setAside;
        std::vector<std::size_t> kept = KeptEdges(outline, toKeep, &known, steps, lookedUp, setAside);
        if (!GiveKeptRunsAsArcs(toKeep, runs, kept, outline.size())) {
            orbiting = OrbitingRuns(toKeep);
            return kept;
        }
        lookedUp.clear();
        std::ranges::merge(steps, setAside, std::back_inserter(lookedUp), {}, &ArcStep::edge, &ArcStep::edge);
    }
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

/// Which edges are arcs of the steps or of the runs that step along their orbits, told without looking for
/// them. `IsClearAndWhole` asks only about the edges it walks and those beside them: a run that steps along
/// its orbit and turns clearly beside its edges that stay whole is not walked, so of its arcs only those at
/// its ends are marked. That holds as no stretch splits such a run, none lying in or beside a kept edge;
/// were one to, its inner arcs would fail the check, and the union would take its slower way.
class SteppingEdges
{
public:
    SteppingEdges(const std::vector<ArcStep>& steps, const std::vector<EdgeRun>& runs,
                  const std::vector<std::size_t>& orbiting, std::size_t count)
        : m_steps(steps)
    {
        if (steps.empty() && orbiting.empty())
            return;
        m_isStepping.assign(count, 0);
        m_orbitingFirsts.reserve(orbiting.size());
        for (const ArcStep& step : steps)
            m_isStepping[step.edge] = 1;
        for (const std::size_t index : orbiting) {
            const EdgeRun& run = runs[index];
            m_orbitingFirsts.push_back(run.first);
            const std::vector<std::uint32_t>& arcs = run.orbit->arcs;
            if (!run.turnsClearlyBesideWhole) {
                for (const std::uint32_t arc : arcs)
                    m_isStepping[run.first + arc] = 1;
                continue;
            }
            if (arcs.front() == 0)
                m_isStepping[run.first] = 1;
            if (arcs.back() + 1 == run.count)
                m_isStepping[run.first + arcs.back()] = 1;
        }
    }

    bool operator()(std::size_t edge) const { return !m_isStepping.empty() && m_isStepping[edge] != 0; }

    /// Whether every edge of the run that does not stay whole is an arc of the steps, or of its orbit.
    bool allUnsteadyStep(const EdgeRun& run) const
    {
        if (!m_orbitingFirsts.empty() && std::ranges::binary_search(m_orbitingFirsts, run.first))
            return true;
        const auto first = std::ranges::lower_bound(m_steps, run.first, {}, &ArcStep::edge);
        const auto end =
            std::ranges::lower_bound(first, m_steps.end(), run.first + run.count, {}, &ArcStep::edge);
        return static_cast<std::size_t>(end - first) == run.unsteady;
    }

private:
    const std::vector<ArcStep>& m_steps;
    // Bytes rather than bits: a union sets one for each arc that steps.
    std::vector<char> m_isStepping;
    /// Where the runs that step along their orbits begin, rising.
    std::vector<std::size_t> m_orbitingFirsts;
};

/// Whether every edge of the stretch is clear and `StaysWhole`, and it turns clearly at every corner: the
/// overlay of all then gives the stretch back as it is. Of a run that lies within the stretch, its note
/// tells all but whether each edge keeps clear, and where its edges that stay whole are straight and it
/// turns clearly between them, whether the others all step.
bool IsClearAndWhole(const Loop& outline, const std::vector<EdgeRun>& runs, const Stretch& stretch,
                     const Clearance& clearance, const SteppingEdges& steps)
{
    const std::size_t count = outline.size();
    bool isClear = true;
    // At either end of an arc that steps, the overlay of it alone tried whether edges join there.
    const auto checkCorner = [&](std::size_t corner) {
        isClear = isClear && (corner == stretch.first || steps(corner) || steps(Previous(corner, count)) ||
                              TurnsClearly(outline, corner));
    };
    const auto checkClearance = [&](std::size_t edge) {
        isClear = isClear && clearance.isClearEdge(outline, stretch, edge);
    };
    const auto checkTurnAndEdge = [&](std::size_t edge) {
        checkCorner(edge);
        isClear = isClear && (steps(edge) || StaysWhole(outline, edge));
    };
    const auto checkEdge = [&](std::size_t edge) {
        checkTurnAndEdge(edge);
        checkClearance(edge);
    };
    // Each edge's box lies within the run's, which is looked at once an edge is to be.
    const auto checkEdgesOf = [&](const EdgeRun& run) {
        std::optional<bool> isClearRun;
        for (std::size_t edge = run.first; edge < run.first + run.count && isClear; ++edge) {
            checkTurnAndEdge(edge);
            if (isClear && !isClearRun)
                isClearRun = clearance.isClear(run.box);
            if (isClear && !*isClearRun)
                checkClearance(edge);
        }
    };
    ForEachPiece(
        runs, stretch.first, EdgeCountOf(stretch, count),
        [&](const EdgeRun& run) {
            const bool isSteady = run.turnsClearly && run.staysWhole;
            if (!isSteady && !(run.turnsClearlyBesideWhole && steps.allUnsteadyStep(run))) {
                checkEdgesOf(run);
                return;
            }
            checkCorner(run.first);
            if (!clearance.isClear(run.box)) {
                for (std::size_t edge = run.first; edge < run.first + run.count; ++edge)
                    checkClearance(edge);
            }
        },
        checkEdge);
    return isClear;
}

/// Picks the corners of the stretch to keep: from each, the farthest to which a clear chord leads, the
/// first that lies clear of all to keep clear of after one that does not, so that the chords from it to the
/// runs beyond can be told clear by their boxes, and the outline's first two corners: the first decides
/// where the loop that holds it begins, and the edge from it to the second how that loop is filed.
void PickCorners(const Loop& outline, const std::vector<EdgeRun>& runs, Stretch& stretch,
                 const Clearance& clearance)
{
    const std::size_t count = outline.size();
    stretch.corners = {stretch.first};
    bool isLastClear = clearance.isClearOf(outline[stretch.first].point);
    const auto keep = [&](std::size_t corner) {
        stretch.corners.push_back(corner);
        isLastClear = clearance.isClearOf(outline[corner].point);
    };
    // The edge that leaves a corner leads to the next, which a chord from the last kept corner must reach.
    const auto tryEdge = [&](std::size_t edge) {
        const std::size_t next = Next(edge, count);
        if (edge == stretch.first)
            return;
        const bool leavesTheNeighbourhood = !isLastClear && clearance.isClearOf(outline[edge].point);
        if (edge <= 1 || leavesTheNeighbourhood ||
            !clearance.isClear(outline, stretch, stretch.corners.back(), next))
            keep(edge);
    };
    ForEachPiece(
        runs, stretch.first, EdgeCountOf(stretch, count),
        [&](const EdgeRun& run) {
            const bool endsTheStretch = Next(run.first + run.count - 1, count) == stretch.last;
            const bool isWalked = run.first <= 1 || run.first == stretch.first || endsTheStretch;
            if (!isWalked && clearance.isClearFrom(outline[stretch.corners.back()].point, run.box))
                return;
            // A clear chord leads to where the run begins; from there, those to its corners may keep clear.
            if (!isWalked && clearance.isClearFrom(outline[run.first].point, run.box)) {
                keep(run.first);
                return;
            }
            for (std::size_t edge = run.first; edge < run.first + run.count; ++edge)
                tryEdge(edge);
        },
        tryEdge);
    stretch.corners.push_back(stretch.last);
}

/// `CrossingsOfEdge` summed over the edges of a run: none where the run lies above, below or left of the
/// point; where it lies right of it, by where it begins and ends.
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
        crossings += CrossingsOfEdge(outline, edge, point);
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
        [&](std::size_t edge) { winding += CrossingsOfEdge(outline, edge, point); });
    for (std::size_t chord = 1; chord < stretch.corners.size(); ++chord)
        winding -= CrossingsOfChord(outline[stretch.corners[chord - 1]].point,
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

    ShortOutline shortened{{}, {}, std::move(stretches), {}, {}, {}};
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
                                           const KvDbRegion::ArcBulges& known, const Box& reach,
                                           const KvGePoint2d& probe)
{
    if (outline.size() < kLeastEdges)
        return std::nullopt;
    std::vector<ArcStep> steps;
    std::vector<std::size_t> orbiting;
    std::vector<std::size_t> standing;
    const std::vector<std::size_t> kept =
        KeptOrStepping(outline, runs, reach, known, steps, orbiting, standing);
    if (kept.empty() || AreTooMany(kept.size(), outline.size()))
        return std::nullopt;
    std::vector<Stretch> stretches = StretchesOf(kept, outline.size());
    if (stretches.empty())
        return std::nullopt;

    const Clearance clearance(outline, kept, reach);
    const SteppingEdges stepping(steps, runs, orbiting, outline.size());
    for (Stretch& stretch : stretches) {
        if (!TurnsClearlyBeside(outline, stretch.first, Previous(stretch.first, outline.size())) ||
            !TurnsClearlyBeside(outline, stretch.last, stretch.last) ||
            !IsClearAndWhole(outline, runs, stretch, clearance, stepping))
            return std::nullopt;
        PickCorners(outline, runs, stretch, clearance);
    }
    for (const KvGePoint2d& point : WindingProbes(outline, stretches, probe)) {
        if (std::ranges::any_of(stretches, [&](const Stretch& stretch) {
                return WindingOfCut(outline, runs, stretch, point) != 0;
            }))
            return std::nullopt;
    }
    ShortOutline shortened = Shortened(outline, kept, std::move(stretches));
    shortened.steps = std::move(steps);
    shortened.orbiting = std::move(orbiting);
    shortened.standing = std::move(standing);
    return shortened;
}

} // namespace Near
