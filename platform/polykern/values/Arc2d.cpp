#include "PolykernArc2d.h"

#include "detail/ArcFrame.h"

namespace Polykern {
namespace {

/// Below this sweep, the area over the chord is more accurate as that of a parabola.
constexpr double kParabolicSweep = 1e-4;

/// The length of an arc's chord, over that of the arc.
double chordRatio(double sweep)
{
    return sweep == 0.0 ? 1.0 : std::sin(sweep / 2.0) / (sweep / 2.0);
}

} // namespace

double Arc2d::length() const
{
    return chord().length() / chordRatio(sweep());
}

Point2d Arc2d::pointAt(double fraction) const
{
    if (fraction == 1.0)
        return to;
    return from + derivativeAt(fraction / 2.0) * (fraction * chordRatio(fraction * sweep()));
}

Point2d Arc2d::derivativeAt(double fraction) const
{
    const Point2d atMiddle = chord() * (1.0 / chordRatio(sweep()));
    const double turn = (fraction - 0.5) * sweep();
    return atMiddle * std::cos(turn) + atMiddle.turnedLeft() * std::sin(turn);
}

double Arc2d::fractionOf(const Point2d& point) const
{
    const ArcFrame frame(*this);
    return frame.fractionAt(frame.seen(point));
}

double Arc2d::sideOf(const Point2d& point) const
{
    return ArcFrame(*this).sideOf(point);
}

double Arc2d::areaAbout(const Point2d& pole) const
{
    const double triangle = (from - pole).cross(to - pole) / 2.0;
    if (bulge == 0.0)
        return triangle;
    const double angle = sweep();
    if (std::abs(angle) < kParabolicSweep)
        return triangle + bulge * chord().lengthSquared() / 3.0;
    const double radius = length() / angle;
    return triangle + radius * radius * (angle - std::sin(angle)) / 2.0;
}

} // namespace Polykern
