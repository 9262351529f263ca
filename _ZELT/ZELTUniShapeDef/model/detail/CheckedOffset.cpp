#include "model/detail/CheckedOffset.h"

#include "ZELTCyclicIndex.h"
#include "model/detail/ClearStretch.h"
#include "model/detail/InsideDepth.h"
#include "model/detail/MitreReach.h"
#include "model/detail/OuterBoundary.h"
#include "model/detail/OutlineEdges.h"
#include "model/detail/RayToTheRight.h"
#include "model/detail/ShiftedCorners.h"

#include "KvGeTol.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ZeltShape {

namespace {

/// The fewest vertices, the closing one included, that enclose something: two arcs, or an arc and a line.
constexpr std::size_t kFewestVertices = 3;

/// `distance` less the rounding of coordinates the size of those of `point`, and less `rounding`, how far
/// the point may lie off where it lies exactly.
double ClearanceAt(const KvGePoint2d& point, double distance, double rounding = 0.0)
{
    const double scale = 1.0 + std::abs(point.x) + std::abs(point.y) + distance;
    return std::max(distance - KvGeContext::gTol.equalPoint() * scale - rounding, 0.0);
}

/// How many roundings of coordinates of their size a point may lie off a chord and still be taken for one of
/// its points: the crossings that cut it lie on it to the host's tolerance.
constexpr double kHairInRoundings = 64.0;

/// How many edges, for each chord asked about and for as many chords again as `kChordsOfSlack`, may be asked
/// whether they come near the chords before their crossings are looked for: where edges crowd round the
/// chords so that more are needed to tell that none lies clear, the search would cost more than it spares,
/// and it is given up early.
constexpr std::size_t kEdgesToAskForEachChord = 128;
constexpr std::size_t kChordsOfSlack = 128;

/// Whether a point of the chord from `start` to `end`, shifted by `shrink` off edge `edge` of `outline`,
/// may lie within the outline and clear of its edges by `ClearanceAt` the distance, as the middle of a
/// piece of the chord that bounds what is left does; it errs towards yes.
bool MayHoldPointClearWithin(OutlineEdges& edges, const Vertices& outline, int edge, const KvGePoint2d& start,
                             const KvGePoint2d& end, double shrink, std::size_t& edgesLeft)
{
    const double size = std::max(std::abs(start.x) + std::abs(start.y), std::abs(end.x) + std::abs(end.y));
    const double tolerance = KvGeContext::gTol.equalPoint();
    const double hair = kHairInRoundings * tolerance * (1.0 + size + shrink);
    const double leastClearance = shrink - tolerance * (1.0 + size + 2.0 * hair + shrink);
    return MayLieClearWithin(edges, outline, edge, start, end, leastClearance - 3.0 * hair, hair, edgesLeft);
}

/// Whether each vertex of `vertices`, closed by repetition, lies within the outline of `edges` where
/// `liesWithin`, else outside it, and at least `distance` from each of its edges, allowing for rounding,
/// and for `rounding` of each vertex, by vertex, where there is one.
bool AllLieClearOf(OutlineEdges& edges, const Vertices& vertices, bool liesWithin, double distance,
                   std::span<const double> rounding = {})
{
    for (std::size_t index = 0; index + 1 < vertices.size(); ++index) {
        const KvGePoint2d& point = vertices[index].point;
        const double clearance =
            rounding.empty() ? ClearanceAt(point, distance) : ClearanceAt(point, distance, rounding[index]);
        const bool liesClear =
            liesWithin ? edges.liesClearWithin(point, clearance) : edges.liesClearOutside(point, clearance);
        if (!liesClear)
            return false;
    }
    return true;
}

/// How far rounding may have moved each edge of an outline closed by repetition, where it may have moved
/// each of its vertices by `rounding`, by vertex: as far as either of its ends.
std::vector<double> EdgeRounding(std::span<const double> rounding)
{
    std::vector<double> edges;
    edges.reserve(rounding.size());
    for (std::size_t index = 0; index + 1 < rounding.size(); ++index)
        edges.push_back(std::max(rounding[index], rounding[index + 1]));
    return edges;
}

/// Whether `candidate`, closed by repetition, encloses something and runs round the way of an outline of
/// doubled signed area `area`.
bool RunsRoundTheWayOf(const Vertices& candidate, double area)
{
    return candidate.size() >= kFewestVertices && DoubledArea(candidate) * area > 0.0;
}

/// Whether `inner` lies at least `distance` inside `outer`, both closed by repetition, as far as their
/// vertices tell: each vertex of `inner` lies within `outer` and at least the distance from each of its
/// edges, and each vertex of `outer` lies outside `inner` and at least the distance from each of its edges,
/// allowing for rounding, and for `innerRounding` of each vertex of `inner`, by vertex, where there is one.
/// Measuring both ways finds an edge that comes too near the other outline only between vertices.
/// `outerEdges` are those of `outer`, and may have been asked about before.
bool LiesInsideBy(const Vertices& inner, const Vertices& outer, OutlineEdges& outerEdges, double distance,
                  std::span<const double> innerRounding = {})
{
    if (!AllLieClearOf(outerEdges, inner, true, distance, innerRounding))
        return false;
    OutlineEdges innerEdges(inner, EdgeRounding(innerRounding), outerEdges.seenFrom());
    return AllLieClearOf(innerEdges, outer, false, distance);
}

/// The same, with the edges of `outer` filed afresh.
bool LiesInsideBy(const Vertices& inner, const Vertices& outer, double distance,
                  std::span<const double> innerRounding = {})
{
    OutlineEdges outerEdges(outer);
    return LiesInsideBy(inner, outer, outerEdges, distance, innerRounding);
}

/// Whether `shrunk` is every point at least `shrink` inside `outline`, as `LiesAllWithin` tells, where
/// `outlineEdges` are the outline's edges, which may have been asked about before.
bool LiesAllWithinEdges(const Vertices& shrunk, const Vertices& outline, OutlineEdges& outlineEdges,
                        double area, double shrink, std::span<const double> rounding)
{
    return RunsRoundTheWayOf(shrunk, area) && LiesInsideBy(shrunk, outline, outlineEdges, shrink, rounding);
}

/// Whether `grown`, closed by repetition, holds every point within `growth` of `outline`, of doubled
/// signed area `area`, as an outline grown by that much does: it runs round the outline's way, and the
/// outline lies at least the distance inside it.
bool HoldsAllWithin(const Vertices& grown, const Vertices& outline, double area, double growth)
{
    return RunsRoundTheWayOf(grown, area) && LiesInsideBy(outline, grown, growth);
}

/// The chain that bounds the edges of a ring of `corners`, without the closing repeat, shifted to their left
/// by `distance` and the strips that they swept: where the shifted edges of a corner part, they meet in the
/// mitre; where they overlap, each is joined to the corner by the end of its strip, as a mitre there can
/// lie far off, beyond the outline. Every stretch of it lies in the swept strips and the mitres, and runs
/// round them the ring's way where it bounds them.
Vertices SweptChain(const Vertices& corners, double distance)
{
    Vertices chain;
    chain.reserve(3 * corners.size());
    const Vertices shifted = ShiftedLeft(corners, distance, false).corners;
    const int size = static_cast<int>(corners.size());
    for (int index = 0; index < size; ++index) {
        const ZELTCyclicIndex corner(index, size);
        const KvGeVector2d edgeIn = corners[index].point - corners[corner - 1].point;
        const KvGeVector2d edgeOut = corners[corner + 1].point - corners[index].point;
        if (distance * edgeIn.crossProduct(edgeOut) <= 0.0) {
            chain.push_back(shifted[index]);
            continue;
        }
        const KvGePoint2d& point = corners[index].point;
        chain.push_back({point + edgeIn.perpVector().normal() * distance});
        chain.push_back({point});
        chain.push_back({point + edgeOut.perpVector().normal() * distance, corners[index].bulge});
    }
    return chain;
}

/// The outline round the outside of the edges of `outline`, of doubled signed area `area`, shifted
/// outwards by `growth`, and of the strips that they swept, closed by repetition; none where it cannot be
/// traced.
std::optional<Vertices> OutsideOfShiftedEdges(const Vertices& outline, double area, double growth)
{
    const bool runsCounterClockwise = area > 0.0;
    const Vertices corners(outline.begin(), outline.end() - 1);
    std::optional<Vertices> outside =
        OuterBoundaryOf(SweptChain(corners, runsCounterClockwise ? -growth : growth), runsCounterClockwise);
    if (outside)
        outside->push_back({outside->front().point, outline.back().bulge});
    return outside;
}

/// A closed chain of chords traced round, how far rounding may have moved each of its corners, and the
/// edge of the outline whose shifted line each chord lies on, by chord, or -1 where it lies on none.
struct ShiftedChain
{
    Vertices corners;
    std::vector<double> rounding;
    std::vector<int> edgeOf;
};

/// The corners of a ring moved along their mitres, as `ShiftedLeft` moves them, and how far rounding may
/// have moved each, by corner.
struct Mitres
{
    Vertices corners;
    std::vector<double> rounding;
};

/// The mitres of a ring of `corners`, without the closing repeat, whose edges are shifted to their left by
/// `shift`, where `shifted` are its corners so moved.
Mitres MitresOf(const Vertices& corners, Vertices shifted, double shift)
{
    std::vector<double> rounding = MitreRounding(corners, shifted, shift);
    return {std::move(shifted), std::move(rounding)};
}

/// The chords between the corners of a ring, without the closing repeat, moved along their `mitres`; each
/// lies on the line of its edge.
ShiftedChain ChordsBetweenMitres(const Mitres& mitres)
{
    ShiftedChain chain{mitres.corners, mitres.rounding, {}};
    chain.edgeOf.resize(mitres.corners.size());
    std::iota(chain.edgeOf.begin(), chain.edgeOf.end(), 0);
    return chain;
}

/// Whether the edges of a ring into and out of a corner, `edgeIn` and `edgeOut`, part where both are
/// shifted to their left by `shift`, so that their lines meet in the mitre beyond both, rather than
/// overlap.
bool ShiftedEdgesPart(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift)
{
    const double turn = edgeIn.crossProduct(edgeOut);
    return shift * turn < 0.0 || (turn == 0.0 && edgeIn.dotProduct(edgeOut) > 0.0);
}

/// How the shifted edges of a corner where they part are joined.
enum class PartedEnds
{
    /// Both run on along their lines to the mitre.
    kMitre,
    /// Where the edge turns by more than a right angle, so that the mitre lies farther than the distance
    /// beyond both, each runs on along its line by the distance only and the two ends are joined by a
    /// chord the distance clear of the corner; else they meet in the mitre. The mitre of a corner that
    /// turns nearly back on itself can run on past everything else round it.
    kSquareCapPastRightAngle,
};

/// Whether the shifted edges of a corner, `edgeIn` and `edgeOut` shifted to their left by `shift`, are joined
/// by a square cap where corners past a right angle are capped: the edge turns back by more than a right
/// angle and the shifted edges part, so that the corner is not one where they would part only by running
/// straight on.
bool IsCapped(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut, double shift)
{
    return edgeIn.dotProduct(edgeOut) < 0.0 && ShiftedEdgesPart(edgeIn, edgeOut, shift);
}

/// The edges of a ring of `corners`, without the closing repeat, each shifted to its left by `shift` from
/// its start to its end: where the shifted edges of a corner part, they are joined as `ends` tells; where
/// they overlap, the end of the one is joined to the start of the other by a chord that lies on neither
/// line. Unlike the chords between the mitres, none of them runs against its edge where the mitre of a
/// sharp corner overshoots the edges beside it.
ShiftedChain ShiftedEdgesAlongTheirLines(const Vertices& corners, const Mitres& shiftedMitres, double shift,
                                         PartedEnds ends = PartedEnds::kMitre)
{
    const Vertices& mitres = shiftedMitres.corners;
    const std::vector<double>& mitreRounding = shiftedMitres.rounding;
    const int size = static_cast<int>(corners.size());
    const double reach = std::abs(shift);
    ShiftedChain chain;
    chain.corners.reserve(2 * corners.size());
    for (int index = 0; index < size; ++index) {
        const ZELTCyclicIndex corner(index, size);
        const KvGePoint2d& point = corners[index].point;
        const KvGeVector2d edgeIn = point - corners[corner - 1].point;
        const KvGeVector2d edgeOut = corners[corner + 1].point - point;
        if (ends == PartedEnds::kSquareCapPastRightAngle && IsCapped(edgeIn, edgeOut, shift)) {
            const KvGePoint2d endIn = point + edgeIn.perpVector().normal() * shift;
            const KvGePoint2d startOut = point + edgeOut.perpVector().normal() * shift;
            chain.corners.push_back({endIn + edgeIn.normal() * reach});
            chain.rounding.push_back(0.0);
            chain.edgeOf.push_back(-1);
            chain.corners.push_back({startOut - edgeOut.normal() * reach, corners[index].bulge});
            chain.rounding.push_back(0.0);
        } else if (ShiftedEdgesPart(edgeIn, edgeOut, shift)) {
            chain.corners.push_back(mitres[index]);
            chain.rounding.push_back(mitreRounding[index]);
        } else {
            chain.corners.push_back({point + edgeIn.perpVector().normal() * shift});
            chain.rounding.push_back(0.0);
            chain.edgeOf.push_back(-1);
            chain.corners.push_back({point + edgeOut.perpVector().normal() * shift, corners[index].bulge});
            chain.rounding.push_back(0.0);
        }
        chain.edgeOf.push_back(index);
    }
    return chain;
}

/// The mean of the corners of `outline`, closed by repetition, whose shifted edges are joined by a square
/// cap where both are shifted to their left by `shift`; none where there are none. One pass over the
/// corners, as it is asked of every shrink that the cut of loops leaves standing. Where `box`, which holds
/// the outline, is given, `mitreLeaves` tells whether the mitre of some such corner lies beyond it, and so
/// outside the outline: its edges then cut right across the outline, as the mitre of a sharp valley between
/// the teeth of a comb does through a back thinner than the mitre is long, splitting off what lies beyond.
/// Only a mitre longer than its corner's clearance of the box is found.
std::optional<KvGePoint2d> MeanOfCappedCorners(const Vertices& outline, double shift,
                                               const OutlineBox* box = nullptr, bool* mitreLeaves = nullptr)
{
    const std::size_t size = outline.size() - 1;
    double sumX = 0.0;
    double sumY = 0.0;
    int count = 0;
    const double slack = box ? MitreSlack(*box, shift) : 0.0;
    KvGePoint2d before = outline[size - 1].point;
    for (std::size_t index = 0; index < size; ++index) {
        const KvGePoint2d& point = outline[index].point;
        const KvGePoint2d& after = outline[index + 1 < size ? index + 1 : 0].point;
        const KvGeVector2d edgeIn = point - before;
        const KvGeVector2d edgeOut = after - point;
        if (IsCapped(edgeIn, edgeOut, shift)) {
            sumX += point.x;
            sumY += point.y;
            ++count;
            if (box && !*mitreLeaves && MitreLeaves(*box, slack, point, edgeIn, edgeOut, shift))
                *mitreLeaves = true;
        }
        before = point;
    }
    if (count == 0)
        return std::nullopt;
    return KvGePoint2d(sumX / count, sumY / count);
}

/// How many roundings of coordinates of their size short of the distance every point within an outline must
/// lie of its edges for it to be told that none lies the distance clear of them.
constexpr double kDepthMarginInRoundings = 1024.0;

/// Whether no point within `outline`, closed by repetition, of doubled signed area `area`, lies `shrink`
/// clear of its edges, well short of it against rounding: then no trace round the inside of its shifted
/// edges has a stretch to start from, and nothing is left.
bool NothingLiesClearWithin(const Vertices& outline, double area, double shrink)
{
    double size = 0.0;
    for (const Vertex& corner : outline)
        size = std::max(size, std::abs(corner.point.x) + std::abs(corner.point.y));
    const double margin = kDepthMarginInRoundings * KvGeContext::gTol.equalPoint() * (1.0 + size + shrink);
    return LiesNearItsEdgesThroughout(outline, area, shrink - margin);
}

/// How much farther than a distance, for each unit of it, an edge must keep to one side of a point for it to
/// be taken as farther than the distance without measuring how far.
constexpr double kAsideRounding = 1e-9;

/// Whether `point` lies within `outline`, closed by repetition, and farther than `distance` from each of its
/// edges, by one pass over them all.
bool LiesFarWithin(const KvGePoint2d& point, const Vertices& outline, double distance)
{
    // An edge whose ends both lie this much farther than the distance to one side of the point is found no
    // nearer than the distance, whatever the rounding of how near it is found.
    const double aside = distance * (1.0 + kAsideRounding);
    bool within = false;
    for (auto corner = outline.begin(); corner + 1 != outline.end(); ++corner) {
        const KvGePoint2d& start = corner->point;
        const KvGePoint2d& end = (corner + 1)->point;
        const bool keepsAside =
            std::min(start.x, end.x) - point.x > aside || point.x - std::max(start.x, end.x) > aside ||
            std::min(start.y, end.y) - point.y > aside || point.y - std::max(start.y, end.y) > aside;
        if (!keepsAside && SquaredDistanceToSegment(point, start, end) <= distance * distance)
            return false;
        if (CrossesRayToTheRight(point, start, end))
            within = !within;
    }
    return within;
}

/// Closes `traced`, where it has corners, by repeating its first corner with the bulge that closes
/// `outline`.
void CloseLike(TracedOutline& traced, const Vertices& outline)
{
    if (traced.corners.empty())
        return;
    traced.corners.push_back({traced.corners.front().point, outline.back().bulge});
    traced.rounding.push_back(traced.rounding.front());
}

/// The outline round the inside of `chain`, the edges of `outline`, of doubled signed area `area`,
/// shifted inwards by `shrink`, closed by repetition, and how far rounding may have moved each of its
/// vertices: from the first stretch of a chord on the shifted line of an edge that runs the way of the
/// edge and lies within the outline at least the distance from its edges, as those that bound what is
/// left do. None where no stretch does or it cannot be traced. `edges` are the outline's.
std::optional<TracedOutline> InsideOf(const ShiftedChain& chain, const Vertices& outline, OutlineEdges& edges,
                                      double area, double shrink)
{
    const bool runsCounterClockwise = area > 0.0;
    const int size = static_cast<int>(chain.corners.size());
    const auto runsItsEdgesWay = [&](int chord) {
        const int edge = chain.edgeOf[chord];
        if (edge < 0)
            return false;
        const KvGeVector2d way = outline[edge + 1].point - outline[edge].point;
        const KvGeVector2d shiftedWay =
            chain.corners[chord + 1 < size ? chord + 1 : 0].point - chain.corners[chord].point;
        return way.dotProduct(shiftedWay) > 0.0;
    };
    const auto boundsWhatIsLeft = [&](int chord, const KvGePoint2d& middle) {
        return runsItsEdgesWay(chord) && edges.liesClearWithin(middle, ClearanceAt(middle, shrink));
    };
    std::size_t chordsAsked = 0;
    std::size_t edgesAsked = 0;
    const auto mayBoundWhatIsLeft = [&](int chord) {
        if (!runsItsEdgesWay(chord))
            return false;
        ++chordsAsked;
        const std::size_t allowed = kEdgesToAskForEachChord * (chordsAsked + kChordsOfSlack);
        std::size_t edgesLeft = allowed - std::min(edgesAsked, allowed);
        const bool may =
            edgesLeft == 0 ||
            MayHoldPointClearWithin(edges, outline, chain.edgeOf[chord], chain.corners[chord].point,
                                    chain.corners[chord + 1 < size ? chord + 1 : 0].point, shrink, edgesLeft);
        edgesAsked = allowed - edgesLeft;
        return may;
    };
    std::optional<TracedOutline> inside = InnerBoundaryOf(
        chain.corners, runsCounterClockwise, boundsWhatIsLeft, chain.rounding, mayBoundWhatIsLeft);
    if (inside)
        CloseLike(*inside, outline);
    return inside;
}

/// What is left of `outline`, of doubled signed area `area`, shrunk by `shrink`, traced round the inside
/// of `chain`, its shifted edges, where that is every point at least the distance inside the outline.
/// `edges` are the outline's.
std::optional<Vertices> ShrunkWithin(const ShiftedChain& chain, const Vertices& outline, OutlineEdges& edges,
                                     double area, double shrink)
{
    std::optional<TracedOutline> inside = InsideOf(chain, outline, edges, area, shrink);
    if (inside && LiesAllWithinEdges(inside->corners, outline, edges, area, shrink, inside->rounding))
        return std::move(inside->corners);
    return std::nullopt;
}

/// The room of `chain`, the shifted edges of `outline`, of doubled signed area `area`, shrunk by `shrink`,
/// that holds `middle`, closed by repetition, where that is every point at least the distance inside the
/// outline; none otherwise. `edges` are the outline's.
std::optional<Vertices> RoomHolding(const ShiftedChain& chain, const Vertices& outline, OutlineEdges& edges,
                                    double area, double shrink, const KvGePoint2d& middle)
{
    std::optional<TracedOutline> room = InnerBoundaryRound(chain.corners, area > 0.0, middle, chain.rounding);
    if (!room)
        return std::nullopt;
    CloseLike(*room, outline);
    if (RingHolds(room->corners, middle) &&
        LiesAllWithinEdges(room->corners, outline, edges, area, shrink, room->rounding))
        return std::move(room->corners);
    return std::nullopt;
}

/// What stands of `outline`, of doubled signed area `area`, shrunk by `shrink`, where `middle`, the mean of
/// its capped corners, lies within it farther than the distance from its edges, so that something must
/// stand there, and `shrunk`, what the traces round its edges left, is none or does not hold the middle.
/// The edges of the ring of `corners`, without the closing repeat, moved along their `mitres`, are capped
/// at those corners. Where nothing was left, the trace round the inside of the capped edges stands if it
/// holds the middle; else the room of the capped edges that holds the middle, where that one is every point
/// at least the distance inside the outline; else what was left, or what the capped trace left where nothing
/// was. `edges` are the outline's.
std::optional<Vertices> HoldingTheMiddle(std::optional<Vertices> shrunk, const Vertices& corners,
                                         const Mitres& mitres, const Vertices& outline, OutlineEdges& edges,
                                         double area, double shrink, const KvGePoint2d& middle)
{
    const double shift = area > 0.0 ? shrink : -shrink;
    const ShiftedChain capped =
        ShiftedEdgesAlongTheirLines(corners, mitres, shift, PartedEnds::kSquareCapPastRightAngle);
    if (!shrunk) {
        shrunk = ShrunkWithin(capped, outline, edges, area, shrink);
        if (shrunk && RingHolds(*shrunk, middle))
            return shrunk;
    }
    std::optional<Vertices> room = RoomHolding(capped, outline, edges, area, shrink, middle);
    if (room)
        return room;
    return shrunk;
}

/// The mean of the corners of `ring`, closed by repetition.
KvGePoint2d MeanOfCorners(const Vertices& ring)
{
    double sumX = 0.0;
    double sumY = 0.0;
    for (auto corner = ring.begin(); corner + 1 != ring.end(); ++corner) {
        sumX += corner->point.x;
        sumY += corner->point.y;
    }
    const double count = static_cast<double>(ring.size() - 1);
    return {sumX / count, sumY / count};
}

/// Whether some corner of `whole`, closed by repetition, lies outside `shrunk`, closed by repetition, and
/// farther than `distance` from its edges: then `whole` holds material that `shrunk` lacks, rather than
/// the same piece as rounded otherwise or widened only where its caps cut away less than mitres.
bool HoldsSomeCornerClearOf(const Vertices& whole, const Vertices& shrunk, double distance)
{
    OutlineEdges standing(shrunk);
    return std::any_of(whole.begin(), whole.end() - 1, [&](const Vertex& corner) {
        return standing.liesClearOutside(corner.point, distance);
    });
}

/// What stands of `outline`, of doubled signed area `area`, shrunk by `shrink`, where `shrunk` is what the
/// cut of loops left and the mitre of some corner past a right angle cuts right across the outline: the
/// trace round the inside of the shifted edges capped at those corners, where that one is every point at
/// least the distance inside the outline, encloses more than `shrunk`, holds the mean of its corners and has
/// a corner clear outside it, since the mitre split off material that lies the distance clear; else
/// `shrunk`, as where the outline is split indeed and the trace came round to another piece.
Vertices WholeWithinCappedEdges(Vertices shrunk, const Vertices& outline, double area, double shrink)
{
    const double shift = area > 0.0 ? shrink : -shrink;
    const Vertices corners(outline.begin(), outline.end() - 1);
    const Mitres mitres = MitresOf(corners, ShiftedLeft(corners, shift, false).corners, shift);
    const ShiftedChain capped =
        ShiftedEdgesAlongTheirLines(corners, mitres, shift, PartedEnds::kSquareCapPastRightAngle);
    OutlineEdges edges(outline);
    std::optional<Vertices> whole = ShrunkWithin(capped, outline, edges, area, shrink);
    if (whole && std::abs(DoubledArea(*whole)) > std::abs(DoubledArea(shrunk)) &&
        RingHolds(*whole, MeanOfCorners(shrunk)) && HoldsSomeCornerClearOf(*whole, shrunk, shrink))
        return std::move(*whole);
    return shrunk;
}

} // namespace

bool LiesAllWithin(const Vertices& shrunk, const Vertices& outline, double area, double shrink,
                   std::span<const double> rounding)
{
    return RunsRoundTheWayOf(shrunk, area) && LiesInsideBy(shrunk, outline, shrink, rounding);
}

Vertices CheckedGrowth(Vertices grown, const Vertices& outline, double area, double growth)
{
    if (HoldsAllWithin(grown, outline, area, growth))
        return grown;
    std::optional<Vertices> outside = OutsideOfShiftedEdges(outline, area, growth);
    if (outside && HoldsAllWithin(*outside, outline, area, growth))
        return std::move(*outside);
    return grown;
}

Vertices ShrunkHoldingTheMiddle(Vertices shrunk, const Vertices& outline, double area, double shrink,
                                const OutlineBox& box)
{
    const double shift = area > 0.0 ? shrink : -shrink;
    bool mitreLeaves = false;
    const std::optional<KvGePoint2d> middle = MeanOfCappedCorners(outline, shift, &box, &mitreLeaves);
    if (!middle || RingHolds(shrunk, *middle) || !LiesFarWithin(*middle, outline, shrink)) {
        if (mitreLeaves)
            return WholeWithinCappedEdges(std::move(shrunk), outline, area, shrink);
        return shrunk;
    }
    const Vertices corners(outline.begin(), outline.end() - 1);
    const Mitres mitres = MitresOf(corners, ShiftedLeft(corners, shift, false).corners, shift);
    OutlineEdges edges(outline);
    return *HoldingTheMiddle(std::move(shrunk), corners, mitres, outline, edges, area, shrink, *middle);
}

std::optional<Vertices> ShrunkWhereCutAway(const Vertices& outline, double area, double shrink,
                                           const Vertices* shiftedCorners)
{
    const Vertices corners(outline.begin(), outline.end() - 1);
    const double shift = area > 0.0 ? shrink : -shrink;
    const std::optional<KvGePoint2d> middle = MeanOfCappedCorners(outline, shift);
    const bool middleStands = middle && LiesFarWithin(*middle, outline, shrink);
    if (!middleStands && NothingLiesClearWithin(outline, area, shrink))
        return std::nullopt;
    // The outline's edges are filed once for every trace and check below.
    OutlineEdges edges(outline);
    const Mitres mitres = MitresOf(
        corners, shiftedCorners ? *shiftedCorners : ShiftedLeft(corners, shift, false).corners, shift);
    std::optional<Vertices> shrunk = ShrunkWithin(ChordsBetweenMitres(mitres), outline, edges, area, shrink);
    if (!shrunk)
        shrunk =
            ShrunkWithin(ShiftedEdgesAlongTheirLines(corners, mitres, shift), outline, edges, area, shrink);
    if (!middleStands || (shrunk && RingHolds(*shrunk, *middle)))
        return shrunk;
    return HoldingTheMiddle(std::move(shrunk), corners, mitres, outline, edges, area, shrink, *middle);
}

} // namespace ZeltShape
