#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>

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

/// The arc from the start of the first piece to the end of the last, as curved as the longest.
Arc2d spanOf(const std::vector<Arc2d>& pieces)
{
    double length = 0.0;
    for (const Arc2d& piece : pieces)
        length += piece.length();
    const Arc2d& longest = *std::ranges::max_element(pieces, {}, &Arc2d::length);
    return {pieces.front().from, pieces.back().to,
            Arc2d::bulgeOfSweep(longest.sweep() * (length / longest.length()))};
}

/// The single arc that runs along `count` edges from `first`, if there is one.
std::optional<Arc2d> joinedArc(const OverlayLoop& loop, std::size_t first, std::size_t count,
                               double tolerance)
{
    if (count >= loop.size())
        return std::nullopt;
    std::vector<Arc2d> pieces;
    for (std::size_t edge = first; edge < first + count; ++edge)
        pieces.push_back(arcOf(loop, edge % loop.size()));

    const Arc2d span = spanOf(pieces);
    const auto liesOnSpan = [&](const Arc2d& piece) {
        return std::abs(span.sideOf(piece.to)) <= tolerance && fractionOnArc(span, piece.middle(), tolerance);
    };
    if (!std::ranges::all_of(pieces, liesOnSpan))
        return std::nullopt;
    return span;
}

/// The real corner with the lowest index; in a circle, the point with the lowest.
std::size_t firstCorner(const OverlayLoop& loop, double tolerance)
{
    std::vector<std::pair<bool, int>> ranks;
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        const bool runsOn = joinedArc(loop, edge + loop.size() - 1, 2, tolerance).has_value();
        ranks.emplace_back(runsOn, loop[edge].pointIndex);
    }
    return std::ranges::min_element(ranks) - ranks.begin();
}

OverlayLoop withEdgesJoined(OverlayLoop loop, double tolerance)
{
    std::rotate(loop.begin(), loop.begin() + firstCorner(loop, tolerance), loop.end());
    OverlayLoop joined;
    for (std::size_t first = 0, count = 1; first < loop.size(); first += count) {
        joined.push_back(loop[first]);
        for (count = 1; first + count < loop.size(); ++count) {
            const std::optional<Arc2d> longer = joinedArc(loop, first, count + 1, tolerance);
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
