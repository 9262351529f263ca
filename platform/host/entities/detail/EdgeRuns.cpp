/*
 * Sums up stretches of neighbouring loop edges as runs: their boxes, how far their arcs stray, how
 * many edges do not stay whole, and whether the corners between them turn clearly. `AppendRuns`
 * grows each run from one edge, edge by edge, while `Join` merges two finished neighbours by the
 * same rules, so a change to one belongs in the other. The corners at a run's two ends are not
 * judged until a join makes them inner ones. `BoxOfRuns` and `CoverAll` work from the stored sums
 * alone, without the loop.
 */
#include "EdgeRuns.h"

#include "ArcEdges.h"

#include <cmath>
#include <limits>

namespace Near {

Box EdgeBox(const Loop& loop, std::size_t edge)
{
    if (loop[edge].bulge != 0.0)
        return BoxOfEdge(loop, edge);
    return BoxOfChord(loop[edge].point, loop[(edge + 1) % loop.size()].point);
}

namespace {

/// `TurnsClearly` where the edge before the corner, and the one after, stay whole as far as asked: at once
/// between straight edges, which do.
bool TurnsByEnoughAt(const Loop& outline, std::size_t corner, bool beforeStays, bool afterStays)
{
    const std::size_t count = outline.size();
    // Adding `count` before subtracting keeps the unsigned index from wrapping: at corner 0 of 4
    // this gives 3.
    const KvDbVertex& before = outline[(corner + count - 1) % count];
    const KvDbVertex& at = outline[corner];
    if (!IsPlainLine(before.bulge) || !IsPlainLine(at.bulge))
        return TurnsClearlyByArcs(outline, corner, beforeStays, afterStays);
    return DirectionsTurnClearly(at.point - before.point, outline[(corner + 1) % count].point - at.point);
}

} // namespace

bool TurnsClearly(const Loop& outline, std::size_t corner)
{
    return TurnsByEnoughAt(outline, corner, true, true);
}

bool TurnsClearlyBeside(const Loop& outline, std::size_t corner, std::size_t kept)
{
    // An edge has the index of the corner it leaves, so at corner 5 a `kept` of 5 is the edge
    // after. Any other index is taken, unchecked, for the edge before.
    const bool keptBefore = kept != corner;
    return TurnsByEnoughAt(outline, corner, !keptBefore, keptBefore);
}

namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

/// A box that holds nothing, to add to.
constexpr Box kNothing{kFar, kFar, -kFar, -kFar};

/// The run of the one edge that leaves the corner.
EdgeRun RunOfEdge(const Loop& loop, std::size_t edge)
{
    const KvGePoint2d& corner = loop[edge].point;
    const Box box = EdgeBox(loop, edge);
    const double arcReach = ArcReachOf(loop, edge);
    const bool staysWhole = StaysWhole(loop, edge);
    return {edge,
            1,
            box,
            {corner.x, corner.y, corner.x, corner.y},
            arcReach,
            kNothing,
            0.0,
            staysWhole,
            true,
            staysWhole ? 0U : 1U,
            !staysWhole || IsPlainLine(loop[edge].bulge),
            nullptr,
            0,
            false};
}

/// The box round the edges of the run that stay whole, and how far their arcs stray from their chords.
Box WholeEdgesOf(const EdgeRun& run)
{
    // While no edge is unsteady, `wholeEdges` and `wholeReach` are not kept up, and the run's own
    // box and reach serve instead.
    return run.unsteady > 0 ? run.wholeEdges : run.box;
}

double WholeReachOf(const EdgeRun& run)
{
    return run.unsteady > 0 ? run.wholeReach : run.arcReach;
}

} // namespace

// `next` must start where `run` ends, which is not checked. Only the corner `next.first` becomes
// an inner one, so it alone is tested.
void Join(EdgeRun& run, const EdgeRun& next, const Loop& loop)
{
    const bool wasClear = run.turnsClearly && next.turnsClearly;
    const bool wasClearBesideWhole = run.turnsClearlyBesideWhole && next.turnsClearlyBesideWhole;
    const bool isBesideUnsteady =
        wasClearBesideWhole && (!StaysWhole(loop, next.first - 1) || !StaysWhole(loop, next.first));
    // The turn is worked out only where it can still change an answer; beside an unsteady edge it
    // counts for `turnsClearly` alone.
    const bool turns =
        (wasClear || (wasClearBesideWhole && !isBesideUnsteady)) && TurnsClearly(loop, next.first);
    run.turnsClearly = wasClear && turns;
    run.turnsClearlyBesideWhole = wasClearBesideWhole && (isBesideUnsteady || turns);
    // This must come before `unsteady`, `box` and `arcReach` change below, as the helpers choose
    // between the fields by the old count.
    if (run.unsteady > 0 || next.unsteady > 0) {
        run.wholeEdges = WholeEdgesOf(run);
        Add(run.wholeEdges, WholeEdgesOf(next));
        run.wholeReach = std::max(WholeReachOf(run), WholeReachOf(next));
    }
    run.unsteady += next.unsteady;
    run.count += next.count;
    Add(run.box, next.box);
    Add(run.corners, next.corners);
    run.arcReach = std::max(run.arcReach, next.arcReach);
    run.staysWhole = run.staysWhole && next.staysWhole;
    run.orbit = nullptr;
    run.orbitStep = 0;
    run.isOnOrbit = false;
}

Box BoxOfRuns(const std::vector<EdgeRun>& runs)
{
    // The list must not be empty.
    Box corners = runs.front().corners;
    double arcReach = 0.0;
    for (const EdgeRun& run : runs) {
        corners = {std::min(corners[0], run.corners[0]), std::min(corners[1], run.corners[1]),
                   std::max(corners[2], run.corners[2]), std::max(corners[3], run.corners[3])};
        arcReach = std::max(arcReach, run.arcReach);
    }
    return BoxOfCorners(corners, arcReach);
}

namespace {

/// Joins to the run the edge that leaves the corner after its last, as `Join` joins the run of that edge
/// alone, without making that run. `lastStaysWhole` tells whether the run's last edge stays whole, and is
/// then told of the edge joined.
void JoinEdge(EdgeRun& run, std::size_t edge, const Loop& loop, bool& lastStaysWhole)
{
    const Box box = EdgeBox(loop, edge);
    const double arcReach = ArcReachOf(loop, edge);
    const bool staysWhole = StaysWhole(loop, edge);
    // Up to the first unsteady edge the box holds whole edges only, so it is copied before this
    // edge widens it.
    if (!staysWhole && run.unsteady == 0) {
        run.wholeEdges = run.box;
        run.wholeReach = run.arcReach;
    }
    // `lastStaysWhole` still tells of the edge before the corner here; it is overwritten further
    // down.
    const bool isBesideUnsteady = !lastStaysWhole || !staysWhole;
    const bool isClearBesideWhole =
        run.turnsClearlyBesideWhole && (!staysWhole || IsPlainLine(loop[edge].bulge));
    const bool turns =
        (run.turnsClearly || (isClearBesideWhole && !isBesideUnsteady)) && TurnsClearly(loop, edge);
    run.turnsClearly = run.turnsClearly && turns;
    run.turnsClearlyBesideWhole = isClearBesideWhole && (isBesideUnsteady || turns);
    lastStaysWhole = staysWhole;
    ++run.count;
    Add(run.box, box);
    Add(run.corners, {loop[edge].point.x, loop[edge].point.y, loop[edge].point.x, loop[edge].point.y});
    run.arcReach = std::max(run.arcReach, arcReach);
    if (staysWhole && run.unsteady > 0) {
        Add(run.wholeEdges, box);
        run.wholeReach = std::max(run.wholeReach, arcReach);
    } else if (!staysWhole) {
        ++run.unsteady;
        run.staysWhole = false;
    }
}

} // namespace

void AppendRuns(const Loop& loop, std::size_t first, std::size_t end, std::vector<EdgeRun>& runs)
{
    // Runs are counted from `first`, not from multiples of 64: edges 10 to 160 give runs at 10, 74
    // and 138, the last of 22 edges.
    for (std::size_t start = first; start < end; start += kRunEdges) {
        EdgeRun run = RunOfEdge(loop, start);
        bool lastStaysWhole = run.staysWhole;
        for (std::size_t edge = start + 1; edge < std::min(start + kRunEdges, end); ++edge)
            JoinEdge(run, edge, loop, lastStaysWhole);
        runs.push_back(run);
    }
}

bool CoverAll(const std::vector<EdgeRun>& runs, std::size_t edgeCount)
{
    std::size_t next = 0;
    for (const EdgeRun& run : runs) {
        // A gap, an overlap or an empty run fails here; an empty list passes only for 0 edges.
        if (run.first != next || run.count == 0)
            return false;
        next += run.count;
    }
    return next == edgeCount;
}

} // namespace Near
