/*
 * Checks the input of an overlay and runs the steps that turn it into cells with winding numbers.
 * The constructor does all the work, each step changing the shared graph for the next, and queries
 * then only read the windings it left.
 */
#include "PolykernOverlay.h"

#include "detail/OverlayArcs.h"

#include <algorithm>

namespace Polykern {
namespace {

void requireSound(const OverlayInput& input, double tolerance)
{
    // The squared length also overflows for finite but huge coordinates, such as 1e200, so these
    // are refused too.
    const auto isFinite = [](const Point2d& point) { return std::isfinite(point.lengthSquared()); };
    if (!std::all_of(input.points.begin(), input.points.end(), isFinite))
        throw eDegenerateGeometry;

    const auto hasItsPoints = [&](const OverlaySegment& segment) {
        return std::min(segment.from, segment.to) >= 0 &&
               std::max(segment.from, segment.to) < std::ssize(input.points);
    };
    // Written as a negation so that a NaN tolerance fails as well. The indices must be checked
    // before the arcs below, which look up their points.
    if (!(tolerance >= 0.0) || !std::all_of(input.segments.begin(), input.segments.end(), hasItsPoints))
        throw eBadArgument;

    const auto isFiniteArc = [&](const OverlaySegment& segment) {
        return segment.bulge == 0.0 || isFinite(arcOf(input, segment).middle());
    };
    if (!std::all_of(input.segments.begin(), input.segments.end(), isFiniteArc))
        throw eDegenerateGeometry;
}

} // namespace

int OverlayInput::addPoint(const Point2d& point)
{
    points.push_back(point);
    return static_cast<int>(points.size()) - 1;
}

// The last edge leads back to the first corner: a triangle added after four points gives 4-5, 5-6
// and 6-4.
void OverlayInput::addLoop(std::span<const Point2d> corners, const OverlayWeights& weights,
                           std::span<const int> tags)
{
    const int first = static_cast<int>(points.size());
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const int from = addPoint(corners[corner]);
        const int to = corner + 1 < corners.size() ? from + 1 : first;
        segments.push_back({from, to, weights, corner < tags.size() ? tags[corner] : kNoOverlayTag});
    }
}

// The order matters: far segments go first, which renumbers the runs of the apart loops, and those
// loops get their windings last, once the cells have theirs.
PlanarOverlay::PlanarOverlay(OverlayInput input, double tolerance) : m_graph(std::move(input))
{
    requireSound(m_graph, tolerance);
    setFarSegmentsAside(tolerance);
    setApartLoops(tolerance);
    node(tolerance);
    findWindings(linkHalfEdges());
    windApartLoops();
}

bool PlanarOverlay::hasCell(const CellFilter& isPicked) const
{
    // The filter is passed by reference, as the algorithm would otherwise copy the
    // `std::function`. Insides of loops set apart are asked separately, since they keep their own
    // windings.
    return std::any_of(m_windings.begin(), m_windings.end(), std::cref(isPicked)) ||
           std::any_of(m_apartLoops.begin(), m_apartLoops.end(),
                       [&](const ApartLoop& loop) { return isPicked(loop.inside); });
}

} // namespace Polykern
