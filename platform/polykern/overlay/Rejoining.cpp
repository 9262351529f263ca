#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Polykern {
namespace {

/// An arc that is lower than this part of the tolerance is a line that was bent by rounding or merging.
constexpr double kFlatFraction = 0.1;

constexpr int kNone = -1;

/// For each edge of `loop`, the place of the last edge before it that starts at the same point, or
/// `kNone`.
std::vector<int> earlierVisits(const OverlayLoop& loop)
{
    std::vector<std::pair<int, int>> visits;
    visits.reserve(loop.size());
    for (int place = 0; place < std::ssize(loop); ++place)
        visits.emplace_back(loop[place].pointIndex, place);
    std::ranges::sort(visits);

    std::vector<int> earlier(loop.size(), kNone);
    for (std::size_t visit = 1; visit < visits.size(); ++visit) {
        if (visits[visit].first == visits[visit - 1].first)
            earlier[visits[visit].second] = visits[visit - 1].second;
    }
    return earlier;
}

/// Cuts a loop that passes through a point more than once into loops that don't. The edges not yet cut
/// off wait in their order, and an edge closes a loop when the last edge before it from its point waits.
void appendUnpinched(const OverlayLoop& loop, std::vector<OverlayLoop>& loops)
{
    const std::vector<int> earlier = earlierVisits(loop);
    std::vector<int> waiting;
    waiting.reserve(loop.size());
    std::vector<int> placeInWaiting(loop.size(), kNone);
    const auto cutFrom = [&](int first) {
        OverlayLoop& piece = loops.emplace_back();
        piece.reserve(waiting.size() - first);
        for (auto place = waiting.begin() + first; place != waiting.end(); ++place) {
            piece.push_back(loop[*place]);
            placeInWaiting[*place] = kNone;
        }
        waiting.resize(first);
    };
    for (int place = 0; place < std::ssize(loop); ++place) {
        const int visit = earlier[place];
        if (visit != kNone && placeInWaiting[visit] != kNone)
            cutFrom(placeInWaiting[visit]);
        placeInWaiting[place] = static_cast<int>(waiting.size());
        waiting.push_back(place);
    }
    cutFrom(0);
}

/// The edges of a loop as arcs, with their sweeps, each worked out once for all the runs tried.
struct LoopArcs
{
    std::vector<Arc2d> arcs;
    std::vector<double> sweeps;

    explicit LoopArcs(const OverlayLoop& loop)
    {
        arcs.reserve(loop.size());
        sweeps.reserve(loop.size());
        for (std::size_t edge = 0; edge < loop.size(); ++edge) {
            arcs.push_back(arcOf(loop, edge));
            sweeps.push_back(arcs.back().bulge == 0.0 ? 0.0 : arcs.back().sweep());
        }
    }

    std::size_t size() const { return arcs.size(); }
};

/// Of `count` edges from `first`, of which some are curved, the curved one with the longest chord.
std::size_t longestCurvedPiece(const LoopArcs& loop, std::size_t first, std::size_t count)
{
    std::size_t longest = first % loop.size();
    for (std::size_t edge = first; edge < first + count; ++edge) {
        const std::size_t place = edge % loop.size();
        const bool isLonger =
            loop.arcs[place].chord().lengthSquared() > loop.arcs[longest].chord().lengthSquared();
        if (loop.sweeps[place] != 0.0 && (loop.sweeps[longest] == 0.0 || isLonger))
            longest = place;
    }
    return longest;
}

/// How far the middle of a chord whose length squared is `chordSquared` rises when the chord is bent to
/// `curvature`, near enough where the rise is small beside the chord.
double heightOfLowBend(double chordSquared, double curvature)
{
    return chordSquared * std::abs(curvature) / 8.0;
}

/// The sweep of the arc of `curvature` over a chord of `chordLength`, signed as the curvature; a half turn
/// where the chord is longer than the circle is wide.
double sweepOfChordBent(double chordLength, double curvature)
{
    return 2.0 * std::asin(std::clamp(chordLength * curvature / 2.0, -1.0, 1.0));
}

/// The sweep of `count` edges from `first`, some of them straight and some curved, if the straight ones
/// may be arcs so low that they were taken for lines: bending each as much as the longest curved piece
/// raises it by no more than flattening leaves. Each then sweeps as far as that bend. A longer line meets
/// the arcs in a corner.
std::optional<double> sweepWithStraightPieces(const LoopArcs& loop, std::size_t first, std::size_t count,
                                              double tolerance)
{
    const double curvature = loop.arcs[longestCurvedPiece(loop, first, count)].curvature();
    double sweep = 0.0;
    for (std::size_t edge = first; edge < first + count; ++edge) {
        const std::size_t place = edge % loop.size();
        if (loop.sweeps[place] != 0.0) {
            sweep += loop.sweeps[place];
            continue;
        }
        const double chordSquared = loop.arcs[place].chord().lengthSquared();
        if (heightOfLowBend(chordSquared, curvature) > kFlatFraction * tolerance)
            return std::nullopt;
        sweep += sweepOfChordBent(std::sqrt(chordSquared), curvature);
    }
    return sweep;
}

/// The arc from the start of the first of `count` edges from `first` to the end of the last, which sweeps
/// as far as they do together, if they may lie on one circle or line. Noding cuts an arc into pieces whose
/// sweeps add up to its own, so however short a piece and however its ends were merged with others, the
/// joined arc turns as the arc that was cut, and overlaying it again and again leaves it where it is.
std::optional<Arc2d> spanOf(const LoopArcs& loop, std::size_t first, std::size_t count, double tolerance)
{
    double sweep = 0.0;
    bool hasStraightPiece = false;
    for (std::size_t edge = first; edge < first + count; ++edge) {
        const double pieceSweep = loop.sweeps[edge % loop.size()];
        sweep += pieceSweep;
        hasStraightPiece = hasStraightPiece || pieceSweep == 0.0;
    }
    if (hasStraightPiece && sweep != 0.0) {
        const std::optional<double> bentSweep = sweepWithStraightPieces(loop, first, count, tolerance);
        if (!bentSweep)
            return std::nullopt;
        sweep = *bentSweep;
    }
    const double bulge = sweep == 0.0 ? 0.0 : Arc2d::bulgeOfSweep(sweep);
    return Arc2d{loop.arcs[first % loop.size()].from, loop.arcs[(first + count - 1) % loop.size()].to, bulge};
}

/// The single arc that runs along `count` edges from `first`, if there is one.
std::optional<Arc2d> joinedArc(const LoopArcs& loop, std::size_t first, std::size_t count, double tolerance)
{
    if (count >= loop.size())
        return std::nullopt;
    const std::optional<Arc2d> span = spanOf(loop, first, count, tolerance);
    if (!span)
        return std::nullopt;
    const ArcFrame frame(*span);
    for (std::size_t edge = first; edge < first + count; ++edge) {
        const Arc2d& piece = loop.arcs[edge % loop.size()];
        const bool liesOnSpan =
            std::abs(frame.sideOf(piece.to)) <= tolerance && fractionOnArc(frame, piece.middle(), tolerance);
        if (!liesOnSpan)
            return std::nullopt;
    }
    return span;
}

/// For each edge, the single arc that runs along the edge before it and this one, if there is one.
std::vector<std::optional<Arc2d>> joinedWithEdgeBefore(const LoopArcs& loop, double tolerance)
{
    std::vector<std::optional<Arc2d>> joined;
    joined.reserve(loop.size());
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        joined.push_back(joinedArc(loop, edge + loop.size() - 1, 2, tolerance));
    return joined;
}

/// The real corner with the lowest index; in a circle, the point with the lowest.
std::size_t firstCorner(const OverlayLoop& loop, const std::vector<std::optional<Arc2d>>& joinedWithBefore)
{
    std::vector<std::pair<bool, int>> ranks;
    ranks.reserve(loop.size());
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        ranks.emplace_back(joinedWithBefore[edge].has_value(), loop[edge].pointIndex);
    return std::ranges::min_element(ranks) - ranks.begin();
}

OverlayLoop withEdgesJoined(const OverlayLoop& loop, double tolerance)
{
    const LoopArcs arcs(loop);
    const std::vector<std::optional<Arc2d>> joinedWithBefore = joinedWithEdgeBefore(arcs, tolerance);
    const std::size_t start = firstCorner(loop, joinedWithBefore);
    const auto edgeAt = [&](std::size_t place) { return (start + place) % loop.size(); };

    OverlayLoop joined;
    for (std::size_t first = 0, count = 1; first < loop.size(); first += count) {
        joined.push_back(loop[edgeAt(first)]);
        for (count = 1; first + count < loop.size(); ++count) {
            const std::optional<Arc2d> longer = count == 1
                                                    ? joinedWithBefore[edgeAt(first + 1)]
                                                    : joinedArc(arcs, start + first, count + 1, tolerance);
            if (!longer)
                break;
            joined.back().bulge = longer->bulge;
        }
    }
    for (std::size_t edge = 0; edge < joined.size(); ++edge) {
        if (arcOf(joined, edge).height() <= kFlatFraction * tolerance)
            joined[edge].bulge = 0.0;
    }
    return joined;
}

} // namespace

OverlayRegion rejoined(const OverlayRegion& region, double tolerance)
{
    std::vector<OverlayLoop> loops;
    appendUnpinched(region.outline, loops);
    for (const OverlayLoop& hole : region.holes)
        appendUnpinched(hole, loops);

    OverlayRegion result;
    const OverlayLoop& outline = *std::ranges::max_element(loops, {}, signedArea);
    for (const OverlayLoop& loop : loops) {
        if (&loop == &outline)
            result.outline = withEdgesJoined(loop, tolerance);
        else
            result.holes.push_back(withEdgesJoined(loop, tolerance));
    }
    return result;
}

} // namespace Polykern
