#include "detail/OverlayArcs.h"

#include "detail/PlanarGeometry.h"

#include <algorithm>
#include <numbers>

namespace Polykern {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

double angleOf(const Point2d& step)
{
    return std::atan2(step.y, step.x);
}

/// The angle under which the arc's start sees its point at `distance`. It is not wrapped round.
double bearingAt(const Arc2d& arc, double distance)
{
    const double turn = std::asin(std::clamp(distance * arc.curvature() / 2.0, -1.0, 1.0));
    return angleOf(arc.chord()) - arc.sweep() / 2.0 + turn;
}

/// How far the points of one arc lie left of another's circle. The first arc is followed by a parameter
/// that is 0 at its middle and grows as the tangent of half the angle from there, which makes the
/// answer a quadratic over a weight, for any curvatures.
class Clearance
{
public:
    Clearance(const Arc2d& arc, const Arc2d& other)
        : m_middle(arc.middle()), m_tangent(arc.chord() * (1.0 / arc.chord().length())),
          m_halfCurvature(arc.curvature() / 2.0),
          m_endParameter(arc.chord().length() * (1.0 + arc.bulge * arc.bulge) / 2.0)
    {
        const Point2d otherLeft = other.chord().turnedLeft() * (1.0 / other.chord().length());
        const Point2d gradient = otherLeft - (m_middle - other.middle()) * other.curvature();
        m_constant = other.sideOf(m_middle);
        m_linear = gradient % m_tangent;
        m_quadratic = (m_constant * m_halfCurvature + m_tangent.cross(gradient)) * m_halfCurvature -
                      other.curvature() / 2.0;
    }

    /// The parameter of the arc's end; that of its start is the opposite.
    double endParameter() const { return m_endParameter; }

    /// The parameter half-way between the two zeros, which is where tangent circles touch.
    double apex() const { return -m_linear / (2.0 * m_quadratic); }

    double at(double parameter) const
    {
        return ((m_quadratic * parameter + m_linear) * parameter + m_constant) / weightAt(parameter);
    }

    /// The parameters at which the circles cross. One is not finite where they do so opposite the middle.
    std::vector<double> zeros() const
    {
        const double discriminant = m_linear * m_linear - 4.0 * m_quadratic * m_constant;
        if (discriminant <= 0.0)
            return {};
        const double pivot = -(m_linear + std::copysign(std::sqrt(discriminant), m_linear)) / 2.0;
        return {m_constant / pivot, pivot / m_quadratic};
    }

    Point2d pointAt(double parameter) const
    {
        const Point2d direction = m_tangent + m_tangent.turnedLeft() * (m_halfCurvature * parameter);
        return m_middle + direction * (parameter / weightAt(parameter));
    }

private:
    double weightAt(double parameter) const
    {
        const double slope = m_halfCurvature * parameter;
        return 1.0 + slope * slope;
    }

    Point2d m_middle;
    Point2d m_tangent;
    double m_halfCurvature;
    double m_endParameter;
    double m_constant = 0.0;
    double m_linear = 0.0;
    double m_quadratic = 0.0;
};

bool isEndOf(const Arc2d& arc, const Point2d& point)
{
    return (point - arc.from).lengthSquared() == 0.0 || (point - arc.to).lengthSquared() == 0.0;
}

} // namespace

double signedArea(const OverlayLoop& loop)
{
    const Point2d pole = loop.front().point;
    double area = 0.0;
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        area += arcOf(loop, edge).areaAbout(pole);
    return area;
}

std::vector<double> extremesOf(const Arc2d& arc, double overshoot)
{
    const double turn = std::abs(arc.sweep());
    const double radius = arc.length() / turn;
    const double startHeading = angleOf(arc.derivativeAt(0.0)) * std::copysign(1.0, arc.bulge);
    const double toFirstAxis = kQuarterTurn * std::ceil(startHeading / kQuarterTurn) - startHeading;

    std::vector<double> fractions;
    for (int quarters = 0; toFirstAxis + quarters * kQuarterTurn < turn; ++quarters) {
        const double angle = toFirstAxis + quarters * kQuarterTurn;
        const double halfSine = std::sin(std::min(angle, turn - angle) / 2.0);
        if (2.0 * radius * halfSine * halfSine > overshoot)
            fractions.push_back(angle / turn);
    }
    return fractions;
}

std::optional<double> fractionOnArc(const ArcFrame& frame, const Point2d& point, double tolerance)
{
    const Point2d local = frame.seen(point);
    if (!(std::abs(frame.sideAt(local)) <= tolerance))
        return std::nullopt;
    const double fraction = frame.fractionAt(local);
    if (fraction > 0.0 && fraction < 1.0)
        return fraction;
    return std::nullopt;
}

std::optional<double> fractionOnArc(const Arc2d& arc, const Point2d& point, double tolerance)
{
    return fractionOnArc(ArcFrame(arc), point, tolerance);
}

std::vector<Point2d> crossingsOf(const Arc2d& first, const Arc2d& second, double tolerance)
{
    const bool sharesStart = isEndOf(second, first.from);
    const bool sharesEnd = isEndOf(second, first.to);
    if (sharesStart && sharesEnd)
        return {};

    const Clearance clearance(first, second);
    std::vector<Point2d> crossings;
    const auto addIfOnBoth = [&](double parameter) {
        const Point2d point = clearance.pointAt(parameter);
        if (std::abs(parameter) < clearance.endParameter() && fractionOnArc(second, point, tolerance))
            crossings.push_back(point);
    };

    const bool grazes = std::abs(clearance.at(clearance.apex())) <= tolerance;
    if (sharesStart || sharesEnd) {
        // The common end is one zero, and the other is its mirror image in the apex.
        const double atCommonEnd = sharesStart ? -clearance.endParameter() : clearance.endParameter();
        if (!grazes)
            addIfOnBoth(2.0 * clearance.apex() - atCommonEnd);
        return crossings;
    }
    if (grazes)
        addIfOnBoth(clearance.apex());
    if (crossings.empty())
        std::ranges::for_each(clearance.zeros(), addIfOnBoth);
    return crossings;
}

int windingStep(const Arc2d& arc, const Point2d& point)
{
    const bool startsAbove = arc.from.y > point.y;
    const bool isBetweenEnds =
        startsAbove != (arc.to.y > point.y) && (arc.from.x > point.x) != (arc.to.x > point.x);
    if (arc.bulge == 0.0 || !isBetweenEnds)
        return windingStep(arc.from, arc.to, point);
    if (startsAbove)
        return arc.sideOf(point) > 0.0 ? 1 : 0;
    return arc.sideOf(point) < 0.0 ? -1 : 0;
}

bool leavesBefore(const Arc2d& first, const Arc2d& second)
{
    // Tangents can't be trusted where arcs graze, but the end of the shorter is well clear of the other.
    const double shorterChord = std::min(first.chord().length(), second.chord().length());
    const double distance = isEndOf(second, first.to) ? shorterChord / 2.0 : shorterChord;
    return bearingAt(first, distance) < bearingAt(second, distance);
}

} // namespace Polykern
