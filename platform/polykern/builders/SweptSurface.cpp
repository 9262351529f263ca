/*
 * Names the exact surface that one profile edge sweeps on a leg, for the faces that approximate
 * it. The kind of motion is decided first, then whether the edge is straight or an arc, and
 * everything is measured where the leg starts.
 */
#include "detail/Sweep.h"

#include "detail/Topology.h"

namespace Polykern {
namespace {

Surface surfaceOfTurnedLine(const Point3d& start, const Point3d& end, const Line3d& axis)
{
    const double startRadius = axis.distanceTo(start);
    const double widening = axis.distanceTo(end) - startRadius;
    const double height = (end - start) % axis.direction;
    // An edge with no height along the axis sweeps a flat ring, which needs no curved surface.
    if (std::abs(height) <= kFlushTolerance)
        return {};
    if (std::abs(widening) <= kFlushTolerance)
        return {Surface::kCylinder, axis, startRadius};

    const double slope = widening / height;
    // Radii of 2 and 4 over a height of 4 give a slope of 0.5 and an apex 2 / 0.5 = 4 below the
    // start. If the edge narrows, the slope is negative and the apex lies above.
    const Point3d apex = axis.project(start) - axis.direction * (startRadius / slope);
    return {Surface::kCone, {apex, axis.direction}, std::abs(slope)};
}

} // namespace

Surface sweptSurface(const Profile& profile, std::size_t corner, const SweepLeg& leg)
{
    const Circle3d& circle = profile.corners[corner].circle;
    const bool isArc = circle.radius > 0.0;
    const Point3d anchor = leg.startPlacement * (isArc ? circle.center() : profile.corners[corner].point);
    // The axis of a straight leg is as long as its stretch, so it is brought to unit length here.
    const Line3d axis(leg.axis.point, leg.axis.direction.normalize());

    if (leg.motion == SweepLeg::Motion::twisted)
        return {Surface::kTwisted, {anchor, axis.direction}, circle.radius};
    if (leg.motion == SweepLeg::Motion::straight)
        return isArc ? Surface{Surface::kCylinder, {anchor, axis.direction}, circle.radius} : Surface();
    if (isArc)
        return {
            Surface::kTorus, {axis.project(anchor), axis.direction}, axis.distanceTo(anchor), circle.radius};
    return surfaceOfTurnedLine(anchor, leg.startPlacement * profile.endOf(corner), axis);
}

} // namespace Polykern
