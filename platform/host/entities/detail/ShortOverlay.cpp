#include "ShortOverlay.h"

#include "ArcEdges.h"
#include "RunOrbits.h"
#include "SameBits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

namespace Near {
namespace {

/// The corner `step` on from `index` among `count`, round the end either way.
std::size_t Cyclic(std::size_t index, std::ptrdiff_t step, std::size_t count)
{
    return static_cast<std::size_t>((static_cast<std::ptrdiff_t>(index % count) +
                                     step % static_cast<std::ptrdiff_t>(count) +
                                     static_cast<std::ptrdiff_t>(count)) %
                                    static_cast<std::ptrdiff_t>(count));
}

/// Whether the stretch's chords run in `loop` from `start` on as they went in, between the kept edges
/// round the stretch as they are in `outline`.
bool HoldsChords(const Loop& loop, std::size_t start, const Loop& outline, const Stretch& stretch)
{
    const std::size_t size = loop.size();
    const std::size_t count = outline.size();
    const std::size_t chords = stretch.corners.size() - 1;
    if (size < chords + 3)
        return false;
    const KvDbVertex& before = loop[Cyclic(start, -1, size)];
    const KvDbVertex& outlineBefore = outline[Cyclic(stretch.first, -1, count)];
    if (!IsSamePoint(before.point, outlineBefore.point) || !IsSameBits(before.bulge, outlineBefore.bulge))
        return false;
    for (std::size_t corner = 0; corner <= chords; ++corner) {
        const KvDbVertex& vertex = loop[Cyclic(start, static_cast<std::ptrdiff_t>(corner), size)];
        if (!IsSamePoint(vertex.point, outline[stretch.corners[corner]].point))
            return false;
        if (corner < chords && !IsSameBits(vertex.bulge, 0.0))
            return false;
    }
    const KvDbVertex& last = loop[Cyclic(start, static_cast<std::ptrdiff_t>(chords), size)];
    const KvDbVertex& after = loop[Cyclic(start, static_cast<std::ptrdiff_t>(chords) + 1, size)];
    return IsSameBits(last.bulge, outline[stretch.last].bulge) &&
           IsSamePoint(after.point, outline[Cyclic(stretch.last, 1, count)].point);
}

/// Where the stretch's chords begin in the loop, if they run there as they went in.
std::optional<std::size_t> ChordsIn(const Loop& loop, const Loop& outline, const Stretch& stretch)
{
    // They begin at the stretch's first corner, which few corners of the loop share, if any.
    const KvGePoint2d& first = outline[stretch.corners.front()].point;
    for (std::size_t start = 0; start < loop.size(); ++start) {
        if (IsSamePoint(loop[start].point, first) && HoldsChords(loop, start, outline, stretch))
            return start;
    }
    return std::nullopt;
}

/// Where the chords of a stretch begin in a loop.
struct ChordsAt
{
    std::size_t start;
    const Stretch* stretch;
    /// Where the stretch's first corner comes once it is put back.
    std::size_t putAt = 0;
};

/// The corners that the chords of a stretch take up in a loop.
std::size_t ChordCount(const Stretch& stretch)
{
    return stretch.corners.size() - 1;
}

/// Appends `length` corners of the outline from `first` on, round its end.
void AppendRound(Loop& loop, const Loop& outline, std::size_t first, std::size_t length)
{
    while (length > 0) {
        const std::size_t piece = std::min(length, outline.size() - first);
        const auto from = outline.begin() + static_cast<std::ptrdiff_t>(first);
        loop.insert(loop.end(), from, from + static_cast<std::ptrdiff_t>(piece));
        first = (first + piece) % outline.size();
        length -= piece;
    }
}

/// A corner of the loop that stays, or a stretch put back in place of its chords, and where it comes
/// before the loop is turned to begin where it began.
struct Piece
{
    std::size_t corner;
    const ChordsAt* stretch;
    std::size_t at;
    std::size_t length;
};

/// The pieces of the loop, one for each corner that stays and one for each stretch `found`.
std::vector<Piece> PiecesOf(const Loop& loop, const Loop& outline, const std::vector<ChordsAt>& found)
{
    std::vector<Piece> pieces;
    // No more than one for each corner of the loop.
    pieces.reserve(loop.size());
    std::size_t at = 0;
    auto next = found.begin();
    for (std::size_t corner = 0; corner < loop.size();) {
        if (next != found.end() && next->start == corner) {
            const Stretch& stretch = *next->stretch;
            const std::size_t length = (stretch.last + outline.size() - stretch.first) % outline.size();
            pieces.push_back({corner, &*next, at, length});
            at += length;
            corner += ChordCount(stretch);
            ++next;
        } else {
            pieces.push_back({corner++, nullptr, at++, 1});
        }
    }
    return pieces;
}

/// Puts the stretches back in place of their chords, which begin where `found` says, by rising start and
/// the first at 0; the loop still begins at the corner `first` of those where it began. The pieces are
/// laid out first, so that each corner is copied once, to where it stays.
void PutBack(Loop& loop, const Loop& outline, std::vector<ChordsAt>& found, std::size_t first)
{
    const std::size_t count = outline.size();
    const std::vector<Piece> pieces = PiecesOf(loop, outline, found);
    const std::size_t size = pieces.back().at + pieces.back().length;
    // The piece where the loop began, and how far into it.
    const auto begins = std::ranges::find_if(pieces, [&](const Piece& piece) {
        return piece.corner <= first &&
               first < piece.corner + (piece.stretch ? ChordCount(*piece.stretch->stretch) : 1);
    });
    const std::size_t into = begins->stretch ? (begins->stretch->stretch->corners[first - begins->corner] +
                                                count - begins->stretch->stretch->first) %
                                                   count
                                             : 0;
    const std::size_t newFirst = begins->at + into;

    Loop put;
    put.reserve(size);
    const auto append = [&](const Piece& piece, std::size_t from, std::size_t to) {
        if (!piece.stretch)
            put.push_back(loop[piece.corner]);
        else
            AppendRound(put, outline, (piece.stretch->stretch->first + from) % count, to - from);
    };
    const std::size_t begin = static_cast<std::size_t>(begins - pieces.begin());
    append(*begins, into, begins->length);
    for (std::size_t piece = (begin + 1) % pieces.size(); piece != begin; piece = (piece + 1) % pieces.size())
        append(pieces[piece], 0, pieces[piece].length);
    if (into > 0)
        append(*begins, 0, into);
    for (const Piece& piece : pieces) {
        if (piece.stretch)
            found[static_cast<std::size_t>(piece.stretch - found.data())].putAt =
                (piece.at + size - newFirst) % size;
    }
    loop = std::move(put);
}

/// Whether each run of chords ends before the next begins, and the last before the loop ends.
bool AreApart(const std::vector<ChordsAt>& found, std::size_t size)
{
    for (std::size_t run = 0; run < found.size(); ++run) {
        const std::size_t end = found[run].start + ChordCount(*found[run].stretch);
        if (end >= (run + 1 < found.size() ? found[run + 1].start : size))
            return false;
    }
    return true;
}

/// Puts back each stretch whose chords the loop holds, notes it and answers where; notes none where those
/// chords overlap.
std::vector<ChordsAt> PutBackStretches(Loop& loop, const Loop& outline, const std::vector<Stretch>& stretches,
                                       std::vector<char>& isPutBack)
{
    std::vector<ChordsAt> found;
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
        if (isPutBack[stretch])
            continue;
        if (const std::optional<std::size_t> start = ChordsIn(loop, outline, stretches[stretch]))
            found.push_back({*start, &stretches[stretch]});
    }
    if (found.empty())
        return found;
    std::ranges::sort(found, {}, &ChordsAt::start);
    const std::size_t turn = found.front().start;
    std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(turn), loop.end());
    for (ChordsAt& chords : found)
        chords.start -= turn;
    if (!AreApart(found, loop.size()))
        return {};
    PutBack(loop, outline, found, (loop.size() - turn) % loop.size());
    for (const ChordsAt& chords : found)
        isPutBack[static_cast<std::size_t>(chords.stretch - stretches.data())] = true;
    return found;
}

/// Joins each short run to the one before where both together are not too long, so that splicing again
/// and again leaves no more runs than building them anew would.
void Coalesce(std::vector<EdgeRun>& runs, const Loop& loop)
{
    std::size_t joined = 0;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (joined > 0 && runs[joined - 1].count + runs[run].count <= kRunEdges) {
            Join(runs[joined - 1], runs[run], loop);
            continue;
        }
        if (joined != run)
            runs[joined] = runs[run];
        ++joined;
    }
    runs.resize(joined);
}

/// Appends the runs of the edges from `first` up to `end`, as many as `AppendRuns` makes, but of sizes as
/// even as can be: a short one left at the end would be joined to the run after it, which then loses its
/// orbit.
void AppendEvenRuns(const Loop& loop, std::size_t first, std::size_t end, std::vector<EdgeRun>& runs)
{
    if (end <= first)
        return;
    const std::size_t length = end - first;
    const std::size_t pieces = (length + kRunEdges - 1) / kRunEdges;
    std::size_t start = first;
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        const std::size_t size = length / pieces + (piece < length % pieces ? 1 : 0);
        AppendRuns(loop, start, start + size, runs);
        start += size;
    }
}

/// The run `moved` of the edges of `loop` that `run` covers in the outline, where the arcs of `steps` among
/// them stepped on to other bulges. Each of those, as an overlay cuts it, turns clearly at neither end
/// whatever it bulges: only the run's box and the reach of its arcs change, unless one of them now stays
/// whole, when the run is made anew. As all its other edges stay whole, the box is that of those with the
/// stepped arcs' added. Arcs that stepped on to the bulges they had change nothing.
EdgeRun WithArcsStepped(const Loop& loop, EdgeRun moved, const EdgeRun& run,
                        const std::vector<ArcStep>& steps)
{
    const auto first = std::ranges::lower_bound(steps, run.first, {}, &ArcStep::edge);
    const auto end = std::ranges::lower_bound(first, steps.end(), run.first + run.count, {}, &ArcStep::edge);
    if (std::none_of(first, end, ChangesBulge))
        return moved;
    Box box = moved.wholeEdges;
    double arcReach = moved.wholeReach;
    for (auto step = first; step != end; ++step) {
        const std::size_t edge = moved.first + (step->edge - run.first);
        const double reach = ArcReachOf(loop, edge);
        if (ChangesBulge(*step) && StaysWhole(loop, edge, reach)) {
            std::vector<EdgeRun> made;
            AppendRuns(loop, moved.first, moved.first + moved.count, made);
            return made.front();
        }
        Add(box, loop[edge].bulge != 0.0 ? BoxOfEdge(loop, edge, reach) : EdgeBox(loop, edge));
        arcReach = std::max(arcReach, reach);
    }
    moved.box = box;
    moved.arcReach = arcReach;
    return moved;
}

/// Calls `take` with each of `items`, which rise by `edgeOf`, whose edge lies among the `length` edges of
/// the `count` from `first` on, round the end.
template <class Item, class EdgeOf, class Take>
void ForEachWithin(const std::vector<Item>& items, std::size_t first, std::size_t length, std::size_t count,
                   EdgeOf edgeOf, Take take)
{
    const auto takeFrom = [&](std::size_t from, std::size_t to) {
        for (auto item = std::ranges::lower_bound(items, from, {}, edgeOf);
             item != items.end() && std::invoke(edgeOf, *item) < to; ++item)
            take(*item);
    };
    takeFrom(first, std::min(first + length, count));
    if (first + length > count)
        takeFrom(0, first + length - count);
}

/// Gives the arcs of the stretches `found` in the loop, which were put back from an outline of `count`
/// corners, the bulges that they step on to: those of the short outline's steps, and of the runs that step
/// along their orbits.
void TakeSteps(Loop& loop, std::size_t count, const std::vector<ChordsAt>& found,
               const ShortOutline& shortOutline, const std::vector<EdgeRun>& runs)
{
    for (const ChordsAt& chords : found) {
        const Stretch& stretch = *chords.stretch;
        const std::size_t length = (stretch.last + count - stretch.first) % count;
        const auto placeOf = [&](std::size_t edge) {
            return (chords.putAt + (edge + count - stretch.first) % count) % loop.size();
        };
        ForEachWithin(shortOutline.steps, stretch.first, length, count, &ArcStep::edge,
                      [&](const ArcStep& step) { loop[placeOf(step.edge)].bulge = step.stepped; });
        ForEachWithin(
            shortOutline.orbiting, stretch.first, length, count,
            [&](std::size_t run) { return runs[run].first; },
            [&](std::size_t run) { StepArcsOf(runs[run], loop, placeOf(runs[run].first)); });
    }
}

/// Sorts the runs, which begin at corners of their own, by the corner where each begins; those of one
/// stretch come rising but for one turn round the loop's end, which a rotation puts right without sorting.
void PutInOrderOfFirst(std::vector<EdgeRun>& runs)
{
    const auto isAfter = [](const EdgeRun& one, const EdgeRun& other) { return other.first < one.first; };
    const auto turn = std::ranges::adjacent_find(runs, isAfter);
    if (turn == runs.end())
        return;
    const auto rest = turn + 1;
    if (std::ranges::adjacent_find(rest, runs.end(), isAfter) == runs.end() &&
        runs.back().first < runs.front().first) {
        std::rotate(runs.begin(), rest, runs.end());
        return;
    }
    std::ranges::sort(runs, {}, &EdgeRun::first);
}

/// The runs of the loop into which the stretches `found` were put back: those of `runs`, of the whole
/// outline, that lie inside a stretch stay as they were, and the rest are made anew. The arcs of `steps`
/// stepped them, and the runs `orbiting` step along their orbits; the runs that stay take their orbits, each
/// noting its step, from `runs`, of the outline as it was `before`.
std::vector<EdgeRun> RunsAfter(const Loop& loop, const std::vector<EdgeRun>& runs, const Loop& before,
                               const std::vector<ChordsAt>& found, const ShortOutline& shortOutline,
                               KvDbRegion::ArcBulges& table)
{
    const std::vector<ArcStep>& steps = shortOutline.steps;
    const std::size_t count = before.size();
    std::vector<EdgeRun> kept;
    kept.reserve(runs.size());
    for (const ChordsAt& chords : found) {
        const Stretch& stretch = *chords.stretch;
        const auto keep = [&](const EdgeRun& run) {
            const std::size_t first =
                (chords.putAt + (run.first + count - stretch.first) % count) % loop.size();
            if (first + run.count > loop.size())
                return;
            const auto index = static_cast<std::size_t>(&run - runs.data());
            if (std::ranges::binary_search(shortOutline.orbiting, index)) {
                kept.push_back(SteppedAlongItsOrbit(run, first));
                return;
            }
            // A run that stays lies within its stretch, whose corners, and the ends of the kept edges on
            // either side, the overlay gave back as they were: a run that its step leaves on its orbit stands
            // there.
            EdgeRun moved = run;
            moved.first = first;
            moved.isOnOrbit = false;
            if (StepsWithin(steps, run.first, run.first + run.count)) {
                moved = WithArcsStepped(loop, moved, run, steps);
                NoteStepAlongOrbit(before, run, moved, steps, table,
                                   std::ranges::binary_search(shortOutline.standing, index));
            }
            kept.push_back(moved);
        };
        ForEachPiece(runs, stretch.first, (stretch.last + count - stretch.first) % count, keep,
                     [](std::size_t) {});
    }
    PutInOrderOfFirst(kept);
    std::vector<EdgeRun> after;
    after.reserve(kept.size() + loop.size() / kRunEdges + 2 * found.size() + 1);
    std::size_t next = 0;
    for (const EdgeRun& run : kept) {
        AppendEvenRuns(loop, next, run.first, after);
        after.push_back(run);
        next = run.first + run.count;
    }
    AppendRuns(loop, next, loop.size(), after);
    Coalesce(after, loop);
    return after;
}

const KvDbRegion::ArcBulges kNoBulges;

/// The number that a point of the overlay of the short outline has in an overlay of the whole one.
int WholeNumber(int point, const ShortOutline& shortOutline, int added)
{
    return point < static_cast<int>(shortOutline.origins.size())
               ? static_cast<int>(shortOutline.origins[static_cast<std::size_t>(point)])
               : point + added;
}

/// Whether the overlay of the short outline, of an outline of `count` corners, filed its loops as an
/// overlay of the whole outline would: none begins with a chord that stands for more than one edge. A loop
/// is filed by where its first edge leads, among the faces that stay out and among loops that begin at the
/// same corner, and such a chord leads elsewhere than the whole outline's edge from that corner.
bool FiledAsWhole(const std::vector<TracedFace>& traced, const ShortOutline& shortOutline, std::size_t count)
{
    const std::vector<std::size_t>& origins = shortOutline.origins;
    const std::size_t size = origins.size();
    const auto standsForSeveral = [&](std::size_t from) {
        return origins[(from + 1) % size] != (origins[from] + 1) % count;
    };
    // The overlay may trace the chord either way.
    const auto isLongChord = [&](const std::pair<int, int>& edge) {
        const auto from = static_cast<std::size_t>(edge.first);
        const auto to = static_cast<std::size_t>(edge.second);
        if (edge.first < 0 || edge.second < 0 || from >= size || to >= size)
            return false;
        return (to == (from + 1) % size && standsForSeveral(from)) ||
               (from == (to + 1) % size && standsForSeveral(to));
    };
    return std::ranges::none_of(
        traced, [&](const TracedFace& face) { return std::ranges::any_of(face.firstEdges, isLongChord); });
}

} // namespace

std::optional<std::vector<TracedFace>>
CombinedCutShort(const Loop& outline, std::vector<EdgeRun>& runs,
                 const std::shared_ptr<const KvDbRegion::ArcBulges>& arcBulges, KvDb::BoolOperType operation,
                 const Faces& second, const Box& reach)
{
    if (second.empty() || operation == KvDb::kBoolIntersect || outline.size() < kLeastEdges)
        return std::nullopt;
    if (!CoverAll(runs, outline.size())) {
        runs.clear();
        AppendRuns(outline, 0, outline.size(), runs);
    }
    const std::optional<ShortOutline> shortOutline = ShortOutlineOf(
        outline, runs, arcBulges ? *arcBulges : kNoBulges, reach, second.front().outline.front().point);
    if (!shortOutline)
        return std::nullopt;
    std::optional<std::vector<TracedFace>> traced =
        CombinedAtFirstTolerance({{shortOutline->loop, {}}}, operation, second);
    if (!traced || !FiledAsWhole(*traced, *shortOutline, outline.size()))
        return std::nullopt;

    const int added = static_cast<int>(outline.size() - shortOutline->loop.size());
    std::size_t orbitingArcs = 0;
    for (const std::size_t run : shortOutline->orbiting)
        orbitingArcs += runs[run].orbit->arcs.size();
    std::vector<char> isPutBack(shortOutline->stretches.size());
    // The face whose outline takes all stretches, and the bulges and orbits known of its arcs.
    TracedFace* whole = nullptr;
    std::shared_ptr<KvDbRegion::ArcBulges> table;
    for (TracedFace& face : *traced) {
        for (std::pair<int, int>& edge : face.firstEdges)
            edge = {WholeNumber(edge.first, *shortOutline, added),
                    WholeNumber(edge.second, *shortOutline, added)};
        const std::vector<ChordsAt> found =
            PutBackStretches(face.face.outline, outline, shortOutline->stretches, isPutBack);
        TakeSteps(face.face.outline, outline.size(), found, *shortOutline, runs);
        if (found.size() == shortOutline->stretches.size()) {
            table = Writable(arcBulges);
            face.outlineRuns = RunsAfter(face.face.outline, runs, outline, found, *shortOutline, *table);
            whole = &face;
        }
        for (Loop& hole : face.face.holes)
            TakeSteps(hole, outline.size(),
                      PutBackStretches(hole, outline, shortOutline->stretches, isPutBack), *shortOutline,
                      runs);
    }
    if (std::ranges::find(isPutBack, char{0}) != isPutBack.end())
        return std::nullopt;
    if (whole) {
        // Only now are the runs that point to the orbits left behind sure to go.
        KeepOrbitsOf(*table, whole->outlineRuns);
        AddSteps(table, arcBulges != nullptr, shortOutline->steps, 4 * outline.size() - orbitingArcs);
        if (arcBulges || !table->steps.empty() || !table->runOrbits.empty())
            whole->arcBulges = std::move(table);
    }
    return traced;
}

} // namespace Near
