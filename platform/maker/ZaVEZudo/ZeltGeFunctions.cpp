/*
 * Small geometric helpers: facet counts for arcs, signed angles, arc bulges, and points compared
 * along a direction or with a box. They keep no state.
 */
#include "ZeltGeFunctions.h"

#include <algorithm>

namespace ZeltGe {
namespace {

double FacetsOfCircle(double radius)
{
    constexpr double kMaxSag = 0.5;
    constexpr double kMinPerQuarter = 4;
    constexpr double kMaxPerQuarter = 32;

    // A facet over angle a sags by radius * (1 - cos(a / 2)), solved here for a sag of 0.5. Radius
    // 100 gives about 0.2 radians, hence 8 facets per quarter and 32 per circle. Radii up to 0.5
    // skip the formula, whose `acos` argument could drop below -1, and end at the minimum of 16.
    const double facetAngle = radius > kMaxSag ? 2.0 * std::acos(1.0 - kMaxSag / radius) : KvGe::kPi;
    return 4.0 * std::clamp(std::ceil(KvGe::kHalfPi / facetAngle), kMinPerQuarter, kMaxPerQuarter);
}

} // namespace

int CircleApproxNum(double radius, double angle)
{
    const double turns = std::fmin(std::abs(angle) / KvGe::kTwoPi, 1.0);
    // The small deduction keeps rounding noise from adding a facet, such as 8.0000000001 becoming
    // 9.
    const double facets = std::ceil(FacetsOfCircle(std::abs(radius)) * turns - g_eps.General());
    return std::max(1, static_cast<int>(facets));
}

double GetSignedAngle(const KvGeVector3d& from, const KvGeVector3d& to)
{
    const double angle = from.angleTo(to);
    // Opposite vectors give plus pi, whatever sign noise leaves in the cross product.
    const bool isClockwise = from.crossProduct(to).z < 0.0 && angle < KvGe::kPi;
    return isClockwise ? -angle : angle;
}

double GetArcBulge(const KvGePoint2d& start, const KvGePoint2d& end, const KvGeVector2d& side, double radius)
{
    const KvGeVector2d chord = end - start;
    const double halfChord = chord.length() / 2.0;
    if (halfChord < g_eps.Math() || halfChord > radius + g_eps.Length())
        return 0.0;

    // Half the arc's included angle; the bulge is the tangent of a quarter of it. A chord as long
    // as the diameter gives pi/2 here and a bulge of 1, a semicircle.
    const double halfSweep = std::asin(std::min(halfChord / radius, 1.0));
    const double bulge = std::tan(halfSweep / 2.0);
    // A negative bulge runs clockwise and so lies left of the chord, where `side` points when the
    // cross product is positive.
    return chord.crossProduct(side) > 0.0 ? -bulge : bulge;
}

double GetDotProdEpsForDeg(double degrees, bool /*parallel*/)
{
    return std::sin(degrees * KvGe::kRadiansPerDegree);
}

bool FindFahrestPoints(const KvGeVector3d& direction, std::span<const KvGePoint3d> points,
                       KvGePoint3d& rearmost, KvGePoint3d& foremost)
{
    if (points.empty() || direction.isZeroLength())
        return false;

    const auto advance = [&](const KvGePoint3d& point) { return point.asVector().dotProduct(direction); };
    const auto extremes = std::ranges::minmax(points, {}, advance);
    rearmost = extremes.min;
    foremost = extremes.max;
    return true;
}

bool IsPointInExtents(const KvGePoint3d& point, const KvDbExtents& extents, bool strict)
{
    const KvGeVector3d aboveMin = point - extents.minPoint();
    const KvGeVector3d belowMax = extents.maxPoint() - point;
    const double depth = std::min({aboveMin.x, aboveMin.y, aboveMin.z, belowMax.x, belowMax.y, belowMax.z});
    // `strict` shrinks the box by the tolerance; otherwise the box grows by it.
    return strict ? depth > g_eps.LengthMM() : depth >= -g_eps.LengthMM();
}

} // namespace ZeltGe
