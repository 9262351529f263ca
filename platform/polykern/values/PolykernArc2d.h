#pragma once

#include "PolykernPoint2d.h"
#include "polykernlib_export.h"

namespace Polykern {

/// A circular arc between two points, or the straight segment when its bulge is 0. It is worked out
/// without its centre, so a nearly straight arc is as accurate as any other.
struct POLYKERNLIB_EXPORT Arc2d
{
    Point2d from;
    Point2d to;
    double bulge = 0.0; ///< The tangent of a quarter of the sweep, positive counter-clockwise.

    static double bulgeOfSweep(double sweep) { return std::tan(sweep / 4.0); }
    static double sweepOfBulge(double bulge) { return 4.0 * std::atan(bulge); }

    Point2d chord() const { return to - from; }
    double sweep() const { return sweepOfBulge(bulge); }
    double length() const;
    /// The inverse of the radius, signed like the bulge. The ends must differ.
    double curvature() const { return 4.0 * bulge / (chord().length() * (1.0 + bulge * bulge)); }
    /// The distance between the middles of the arc and of its chord.
    double height() const { return std::abs(bulge) * chord().length() / 2.0; }
    Point2d middle() const { return from + (chord() - chord().turnedLeft() * bulge) * 0.5; }

    /// `fraction` is the share of the length, and the derivative is as long as the arc.
    Point2d pointAt(double fraction) const;
    Point2d derivativeAt(double fraction) const;

    /// The fraction of the nearest point of the whole circle or line; beyond 0 to 1 when that is off the arc.
    double fractionOf(const Point2d& point) const;
    /// Positive left of the whole circle or line. Near it, this is the distance.
    double sideOf(const Point2d& point) const;

    /// The area that a line from `pole` sweeps along the arc, positive counter-clockwise.
    double areaAbout(const Point2d& pole) const;
};

} // namespace Polykern
