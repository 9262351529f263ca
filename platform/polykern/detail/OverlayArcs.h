#pragma once

#include "PolykernArc2d.h"
#include "PolykernOverlay.h"
#include "detail/ArcFrame.h"
#include "detail/FlatBox.h"

#include <optional>
#include <vector>

namespace Polykern {

inline Arc2d arcOf(const OverlayInput& graph, const OverlaySegment& segment)
{
    return {graph.points[segment.from], graph.points[segment.to], segment.bulge};
}

inline Arc2d arcOf(const OverlayLoop& loop, std::size_t edge)
{
    return {loop[edge].point, loop[(edge + 1) % loop.size()].point, loop[edge].bulge};
}

/// The box round a segment, an arc with its bulge, widened by `margin`.
inline FlatBox boxOf(const OverlayInput& graph, const OverlaySegment& segment, double margin = 0.0)
{
    FlatBox box{graph.points[segment.from], graph.points[segment.from]};
    box.add(graph.points[segment.to]);
    const double reach = margin + (segment.bulge == 0.0 ? 0.0 : arcOf(graph, segment).height());
    if (reach > 0.0)
        box.widen(reach);
    return box;
}

/// Positive for a loop that runs counter-clockwise.
double signedArea(const OverlayLoop& loop);

/// The fractions, in order, at which the arc turns back in x or in y by more than `overshoot`.
/// Between them it is monotone, as the functions below need it where they say so.
std::vector<double> extremesOf(const Arc2d& arc, double overshoot);

/// The fraction of the arc at which `point` lies, if it is between the ends and within `tolerance`.
std::optional<double> fractionOnArc(const Arc2d& arc, const Point2d& point, double tolerance);
/// The same against an arc's frame, which keeps what it works out for the next point.
std::optional<double> fractionOnArc(const ArcFrame& frame, const Point2d& point, double tolerance);

/// Where two monotone arcs, of which one may be straight, cross or touch between their ends. Arcs that
/// graze within `tolerance` meet in one point, or only in their common end if they have one.
std::vector<Point2d> crossingsOf(const Arc2d& first, const Arc2d& second, double tolerance);

/// What a monotone arc adds to the winding number of its loop round `point`.
int windingStep(const Arc2d& arc, const Point2d& point);

/// For monotone arcs that start in one point and don't cross: whether `first` leaves it at the smaller
/// angle, counted from the negative x axis.
bool leavesBefore(const Arc2d& first, const Arc2d& second);

} // namespace Polykern
