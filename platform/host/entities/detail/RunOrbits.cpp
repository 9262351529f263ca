#include "RunOrbits.h"

#include "ArcEdges.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <memory>
#include <span>

namespace Near {
namespace {

/// How many states back an arc's bulge is looked for, to tell what it steps on to: most come round sooner.
constexpr std::size_t kLookedBack = 8;

bool IsSameBox(const Box& one, const Box& other)
{
    return IsSameBits(one[0], other[0]) && IsSameBits(one[1], other[1]) && IsSameBits(one[2], other[2]) &&
           IsSameBits(one[3], other[3]);
}

/// Whether the runs are the same to the bit, but for where they begin and their orbits.
bool IsSameRun(const EdgeRun& one, const EdgeRun& other)
{
    return one.count == other.count && IsSameBox(one.box, other.box) &&
           IsSameBox(one.corners, other.corners) && IsSameBits(one.arcReach, other.arcReach) &&
           IsSameBox(one.wholeEdges, other.wholeEdges) && IsSameBits(one.wholeReach, other.wholeReach) &&
           one.staysWhole == other.staysWhole && one.turnsClearly == other.turnsClearly &&
           one.unsteady == other.unsteady && one.turnsClearlyBesideWhole == other.turnsClearlyBesideWhole;
}

/// The hash of a state whose arcs stand at `bulges`.
std::uint64_t HashOf(std::span<const double> bulges)
{
    std::uint64_t hash = bulges.size();
    for (const double bulge : bulges)
        hash = MixedIn(hash, std::bit_cast<std::uint64_t>(bulge));
    return hash;
}

/// Whether the orbit's state `step` is `after`, whose arcs' bulges follow those of the orbit's last state.
bool IsStateAfterLast(const RunOrbit& orbit, std::size_t step, const RunOrbit::State& after)
{
    const RunOrbit::State& state = orbit.states[step];
    return state.hash == after.hash &&
           std::ranges::equal(orbit.bulgesAt(step), orbit.bulgesAt(orbit.states.size()), IsSameBits) &&
           IsSameRun(state.run, after.run);
}

/// The corners beside the run that the overlays of its first and last arcs alone read; see `RunOrbit`.
std::array<KvGePoint2d, 3> BesideOf(const Loop& outline, const EdgeRun& run)
{
    const std::size_t size = outline.size();
    const std::size_t end = run.first + run.count;
    return {outline[(run.first + size - 1) % size].point, outline[end % size].point,
            outline[(end + 1) % size].point};
}

bool IsSameBeside(const std::array<KvGePoint2d, 3>& one, const std::array<KvGePoint2d, 3>& other)
{
    return std::ranges::equal(one, other, IsSamePoint);
}

/// Whether the edges beside the run, before its first and after its last, are straight where an arc of the
/// orbit leaves or reaches them.
bool AreLinesBeside(const Loop& outline, const EdgeRun& run, const RunOrbit& orbit)
{
    const std::size_t size = outline.size();
    const bool isFirstArc = orbit.arcs.front() == 0;
    const bool isLastArc = orbit.arcs.back() + 1 == run.count;
    return (!isFirstArc || IsPlainLine(outline[(run.first + size - 1) % size].bulge)) &&
           (!isLastArc || IsPlainLine(outline[(run.first + run.count) % size].bulge));
}

/// The run as a state of an orbit: from corner 0, without its orbit.
EdgeRun Bare(const EdgeRun& run)
{
    EdgeRun bare = run;
    bare.first = 0;
    bare.orbit = nullptr;
    bare.orbitStep = 0;
    bare.isOnOrbit = false;
    return bare;
}

/// Whether the run stands, in the outline, at the state `step` of `orbit`.
bool IsAt(const Loop& outline, const EdgeRun& run, const RunOrbit& orbit, std::size_t step)
{
    if (step >= orbit.states.size() || run.unsteady != orbit.arcs.size())
        return false;
    if (!IsSameRun(orbit.states[step].run, run) || !IsSameBeside(orbit.beside, BesideOf(outline, run)) ||
        !AreLinesBeside(outline, run, orbit))
        return false;
    const std::span<const double> bulges = orbit.bulgesAt(step);
    for (std::size_t arc = 0; arc < orbit.arcs.size(); ++arc) {
        if (!IsSameBits(outline[run.first + orbit.arcs[arc]].bulge, bulges[arc]))
            return false;
    }
    return true;
}

/// Whether the run, put in the outline at a state of the orbit with its arcs at that state's bulges and the
/// corners beside it as they were, stands there: where its edges that do not stay whole are the orbit's
/// arcs, as a run of an arc that now stays whole is not.
bool IsWholeState(const EdgeRun& run, const RunOrbit& orbit)
{
    return run.unsteady == orbit.arcs.size();
}

/// The state after `step`, where it is known.
std::optional<std::size_t> Successor(const RunOrbit& orbit, std::size_t step)
{
    if (step + 1 < orbit.states.size())
        return step + 1;
    return orbit.comesRoundTo;
}

/// Whether each of the steps is an arc between two straight edges of the outline.
bool AreArcsBetweenLines(const Loop& outline, std::span<const ArcStep> steps)
{
    const std::size_t size = outline.size();
    return std::ranges::all_of(steps, [&](const ArcStep& step) {
        return IsPlainLine(outline[(step.edge + size - 1) % size].bulge) &&
               IsPlainLine(outline[(step.edge + 1) % size].bulge);
    });
}

/// What `Keep` keeps at least for the arcs after the first, each with the edge on either side.
std::size_t LeastKeptAfterFirst(const std::vector<std::uint32_t>& arcs)
{
    std::size_t least = 0;
    for (std::size_t arc = 1; arc < arcs.size(); ++arc)
        least += arcs[arc] + 3 - std::max<std::size_t>(arcs[arc], arcs[arc - 1] + 3);
    return least;
}

/// Where `table` keeps the orbit, or would keep it.
auto PlaceOf(const RunOrbit* orbit, KvDbRegion::ArcBulges& table)
{
    return std::ranges::lower_bound(table.runOrbits, orbit, {}, &std::shared_ptr<RunOrbit>::get);
}

/// Puts the orbit in `table`, in its place by address.
RunOrbit* Kept(std::shared_ptr<RunOrbit> orbit, KvDbRegion::ArcBulges& table)
{
    RunOrbit* kept = orbit.get();
    table.runOrbits.insert(PlaceOf(kept, table), std::move(orbit));
    return kept;
}

/// An orbit that starts at the run as it stands, whose arcs are `steps`, kept in `table`.
RunOrbit* StartedAt(const Loop& outline, const EdgeRun& run, std::span<const ArcStep> steps,
                    KvDbRegion::ArcBulges& table)
{
    auto orbit = std::make_shared<RunOrbit>();
    orbit->arcs.reserve(steps.size());
    // Room for the first state and the one that a step notes at once.
    orbit->bulges.reserve(2 * steps.size());
    for (const ArcStep& step : steps) {
        orbit->arcs.push_back(static_cast<std::uint32_t>(step.edge - run.first));
        orbit->bulges.push_back(outline[step.edge].bulge);
    }
    orbit->beside = BesideOf(outline, run);
    orbit->leastKeptAfterFirst = LeastKeptAfterFirst(orbit->arcs);
    orbit->next.assign(orbit->arcs.size(), std::nullopt);
    orbit->states.push_back({Bare(run), HashOf(orbit->bulges)});
    return Kept(std::move(orbit), table);
}

/// The orbit, which `table` keeps, to note a step in: itself where no copy of the region shares it, or else
/// a copy, which `table` keeps beside it until its runs no longer point to it. Null where `table` does not
/// keep it.
RunOrbit* Writable(RunOrbit* orbit, KvDbRegion::ArcBulges& table)
{
    const auto kept = PlaceOf(orbit, table);
    if (kept == table.runOrbits.end() || kept->get() != orbit)
        return nullptr;
    if (kept->use_count() == 1)
        return orbit;
    return Kept(std::make_shared<RunOrbit>(*orbit), table);
}

/// Notes in the orbit's last state the bulge that each arc steps on to, where it stood at its bulge before:
/// an arc's bulge and its corners tell what it steps on to.
void NoteNextBulges(RunOrbit& orbit)
{
    const std::size_t arcs = orbit.arcs.size();
    const std::size_t lastStep = orbit.states.size() - 1;
    const std::size_t from = lastStep > kLookedBack ? lastStep - kLookedBack : 0;
    orbit.next.resize(orbit.states.size() * arcs, std::nullopt);
    const std::span<const double> last = orbit.bulgesAt(lastStep);
    const std::span<std::optional<double>> next = std::span(orbit.next).subspan(lastStep * arcs, arcs);
    for (std::size_t arc = 0; arc < arcs; ++arc) {
        for (std::size_t earlier = lastStep; earlier-- > from;) {
            if (IsSameBits(orbit.bulgesAt(earlier)[arc], last[arc])) {
                next[arc] = orbit.bulgesAt(earlier + 1)[arc];
                break;
            }
        }
    }
}

/// Notes that the run stepped from `step` on to `after`, whose arcs' bulges the orbit holds after those of
/// its last state; answers the place of that state, or nothing where the orbit is given up. Where `after`
/// is not noted as a state of its own, the caller drops those bulges again.
std::optional<std::size_t> Noted(RunOrbit& orbit, std::size_t step, const RunOrbit::State& after)
{
    if (const std::optional<std::size_t> next = Successor(orbit, step)) {
        if (IsStateAfterLast(orbit, *next, after))
            return next;
        return std::nullopt;
    }
    // Most states are told apart by their hashes alone.
    for (std::size_t known = 0; known < orbit.states.size(); ++known) {
        if (orbit.states[known].hash == after.hash && IsStateAfterLast(orbit, known, after)) {
            orbit.comesRoundTo = known;
            return orbit.comesRoundTo;
        }
    }
    if (orbit.states.size() >= kMostOrbitStates)
        return std::nullopt;
    orbit.states.push_back(after);
    NoteNextBulges(orbit);
    return orbit.states.size() - 1;
}

} // namespace

bool StandsOnItsOrbit(const Loop& outline, const EdgeRun& run)
{
    return run.orbit && (run.isOnOrbit || IsAt(outline, run, *run.orbit, run.orbitStep));
}

bool StepsAlongItsOrbit(const Loop& outline, const EdgeRun& run)
{
    return run.orbit && run.orbit->comesRoundTo && StandsOnItsOrbit(outline, run);
}

NextBulges::NextBulges(const EdgeRun& run)
{
    const RunOrbit& orbit = *run.orbit;
    if (const std::optional<std::size_t> next = Successor(orbit, run.orbitStep))
        m_ofNextState = orbit.bulgesAt(*next).data();
    else
        m_seenBefore = orbit.nextAt(run.orbitStep).data();
}

std::size_t NextStep(const EdgeRun& run)
{
    return *Successor(*run.orbit, run.orbitStep);
}

void StepArcsOf(const EdgeRun& run, Loop& loop, std::size_t first)
{
    const RunOrbit& orbit = *run.orbit;
    const std::span<const double> bulges = orbit.bulgesAt(NextStep(run));
    for (std::size_t arc = 0; arc < orbit.arcs.size(); ++arc)
        loop[(first + orbit.arcs[arc]) % loop.size()].bulge = bulges[arc];
}

EdgeRun SteppedAlongItsOrbit(const EdgeRun& run, std::size_t first)
{
    const std::size_t next = NextStep(run);
    EdgeRun moved = run.orbit->states[next].run;
    moved.first = first;
    moved.orbit = run.orbit;
    moved.orbitStep = static_cast<std::uint32_t>(next);
    moved.isOnOrbit = IsWholeState(moved, *run.orbit);
    return moved;
}

void NoteStepAlongOrbit(const Loop& outline, const EdgeRun& run, EdgeRun& moved,
                        const std::vector<ArcStep>& steps, KvDbRegion::ArcBulges& table, bool isKnownToStand)
{
    const auto from = std::ranges::lower_bound(steps, run.first, {}, &ArcStep::edge);
    const auto to = std::ranges::lower_bound(from, steps.end(), run.first + run.count, {}, &ArcStep::edge);
    const std::span<const ArcStep> inRun(from, to);
    moved.orbit = nullptr;
    moved.isOnOrbit = false;
    if (inRun.size() != run.unsteady || !AreArcsBetweenLines(outline, inRun))
        return;
    RunOrbit* orbit = run.orbit;
    std::size_t step = run.orbitStep;
    const auto isOrbitOf = [&](const RunOrbit& kept) {
        return (isKnownToStand || IsAt(outline, run, kept, step)) &&
               std::ranges::equal(kept.arcs, inRun, {}, {},
                                  [&](const ArcStep& arcStep) { return arcStep.edge - run.first; });
    };
    if (orbit && isOrbitOf(*orbit))
        orbit = Writable(orbit, table);
    else
        orbit = nullptr;
    if (!orbit) {
        orbit = StartedAt(outline, run, inRun, table);
        step = 0;
    }
    // The bulges that the run steps on to go where those of a state after the last would.
    for (const ArcStep& arcStep : inRun)
        orbit->bulges.push_back(arcStep.stepped);
    const RunOrbit::State after{Bare(moved), HashOf(orbit->bulgesAt(orbit->states.size()))};
    const std::optional<std::size_t> next = Noted(*orbit, step, after);
    // The bulges of a step that came to no state of its own go again.
    orbit->bulges.resize(orbit->states.size() * orbit->arcs.size());
    if (next) {
        moved.orbit = orbit;
        moved.orbitStep = static_cast<std::uint32_t>(*next);
        moved.isOnOrbit = IsWholeState(moved, *orbit);
    }
}

void KeepOrbitsOf(KvDbRegion::ArcBulges& table, const std::vector<EdgeRun>& runs)
{
    std::vector<const RunOrbit*> pointedTo;
    pointedTo.reserve(runs.size());
    for (const EdgeRun& run : runs) {
        if (run.orbit)
            pointedTo.push_back(run.orbit);
    }
    std::ranges::sort(pointedTo);
    // Both rise by address: each orbit is looked for from where the last was left off, one by one, as the
    // table keeps few that no run points to.
    auto next = pointedTo.begin();
    std::erase_if(table.runOrbits, [&](const std::shared_ptr<RunOrbit>& orbit) {
        while (next != pointedTo.end() && std::ranges::less{}(*next, orbit.get()))
            ++next;
        return next == pointedTo.end() || *next != orbit.get();
    });
}

} // namespace Near
