#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>

namespace Polykern {
namespace {

/// An arc that is lower than this part of the tolerance is a line that was bent by rounding or merging.
constexpr double kFlatFraction = 0.1;

/// Cuts a loop that passes through a point more than once into loops that don't.
void appendUnpinched(const OverlayLoop& loop, std::vector<OverlayLoop>& loops)
{
    OverlayLoop open;
    for (const OverlayEdge& edge : loop) {
        const auto earlier = std::ranges::find(open, edge.pointIndex, &OverlayEdge::pointIndex);
        if (earlier != open.end()) {
            loops.emplace_back(earlier, open.end());
            open.erase(earlier, open.end());
        }
        open.push_back(edge);
    }
    loops.push_back(std::move(open));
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
