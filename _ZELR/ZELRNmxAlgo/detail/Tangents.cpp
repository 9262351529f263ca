#include "detail/Tangents.h"

#include "ZELTJobSettings.h"

#include <algorithm>
#include <cmath>

namespace {

Side Opposite(Side side)
{
    return side == Side::Left ? Side::Right : Side::Left;
}

KvGeVector2d Sideways(const KvGeVector2d& direction, Side side)
{
    return side == Side::Left ? direction.perpVector() : -direction.perpVector();
}

/// Where `circle` meets the circle whose diameter runs from its centre along `diameter`, on one side of that.
std::optional<KvGePoint2d> Meet(const Circle& circle, const KvGeVector2d& diameter, Side side)
{
    if (circle.radius == 0.0)
        return circle.center;
    if (circle.radius < 0.0 || circle.radius > diameter.length())
        return std::nullopt;

    const double squaredRadius = circle.radius * circle.radius;
    const double along = squaredRadius / diameter.length();
    const double across = std::sqrt(std::max(squaredRadius - along * along, 0.0));
    const KvGeVector2d axis = diameter.normal();
    return circle.center + axis * along + Sideways(axis, side) * across;
}

std::optional<KvGeLine2d> LineThrough(const std::optional<KvGePoint2d>& start,
                                      const std::optional<KvGePoint2d>& end)
{
    if (!start || !end || start->isEqualTo(*end))
        return std::nullopt;
    return KvGeLine2d(*start, *end);
}

/// Crosses the line of centres where that is divided in the ratio of the radii.
std::optional<KvGeLine2d> InnerTangent(const Circle& first, const Circle& second, Side firstSide)
{
    const double radii = first.radius + second.radius;
    const double firstShare = radii > 0.0 ? first.radius / radii : 0.0;
    const KvGeVector2d centers = second.center - first.center;
    // Seen from the second centre, the second circle's opposite side is the same hand again.
    return LineThrough(Meet(first, centers * firstShare, firstSide),
                       Meet(second, centers * (firstShare - 1.0), firstSide));
}

/// The line to `point` from where `circle` meets the circle round `point` through its centre. That is
/// the tangent only nearly: the closer, the smaller the circle is beside the distance.
std::optional<KvGeLine2d> TangentFromPoint(const Circle& circle, const KvGePoint2d& point, Side side)
{
    if (circle.radius < ZELR_EPSILON().vector)
        return LineThrough(circle.center, point);
    return LineThrough(Meet(circle, (point - circle.center) * 2.0, side), point);
}

std::optional<KvGeLine2d> OuterTangent(const Circle& larger, const Circle& smaller, Side side)
{
    std::optional<KvGeLine2d> line =
        TangentFromPoint({larger.center, larger.radius - smaller.radius}, smaller.center, side);
    if (line)
        line->translateBy(Sideways(line->direction(), side) * smaller.radius);
    return line;
}

} // namespace

std::optional<KvGeLine2d> TangentLine(const Circle& first, const Circle& second, Side firstSide,
                                      Side secondSide)
{
    if (firstSide != secondSide)
        return InnerTangent(first, second, firstSide);
    if (second.radius > first.radius)
        return OuterTangent(second, first, Opposite(firstSide));
    return OuterTangent(first, second, firstSide);
}
