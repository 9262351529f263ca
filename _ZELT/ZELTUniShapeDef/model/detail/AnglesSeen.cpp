#include "model/detail/AnglesSeen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZeltShape {

namespace {

/// A chord that passes within this many reaches of the middle is seen there at every angle.
constexpr double kRoundInReaches = 4.0;

/// A chord seen over nearly a half turn is taken to be seen at every angle, as which way round its ends
/// lie can no longer be told apart from the rounding of their angles.
constexpr double kMostSpan = std::numbers::pi - 1e-6;

/// How far the angle of a point may be off by rounding, and more.
constexpr double kAngleSlack = 1e-9;

/// How far the chord from `start` to `end`, both measured from the middle, passes from it.
double DistanceFromMiddle(const KvGeVector2d& start, const KvGeVector2d& end)
{
    const KvGeVector2d way = end - start;
    const double lengthSquared = way.lengthSqrd();
    const double along =
        lengthSquared > 0.0 ? std::clamp(-start.dotProduct(way) / lengthSquared, 0.0, 1.0) : 0.0;
    return (start + way * along).length();
}

bool IsFinite(const KvGeVector2d& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

} // namespace

double PassingDistance(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end)
{
    return DistanceFromMiddle(start - middle, end - middle);
}

ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach)
{
    const KvGeVector2d fromStart = start - middle;
    const KvGeVector2d fromEnd = end - middle;
    const double distance = DistanceFromMiddle(fromStart, fromEnd);
    if (!IsFinite(fromStart) || !IsFinite(fromEnd) || !std::isfinite(distance))
        return {std::nullopt, false};
    if (distance <= kRoundInReaches * reach)
        return {std::nullopt, true};

    const double startAngle = std::atan2(fromStart.y, fromStart.x);
    double turn = std::atan2(fromEnd.y, fromEnd.x) - startAngle;
    if (turn > std::numbers::pi)
        turn -= 2.0 * std::numbers::pi;
    else if (turn < -std::numbers::pi)
        turn += 2.0 * std::numbers::pi;
    if (std::abs(turn) > kMostSpan)
        return {std::nullopt, true};

    // A point within twice the reach of one on the chord is seen at most this far off its angle.
    const double widening = std::asin(std::min(1.0, 2.0 * reach / distance)) + kAngleSlack;
    double low = std::min(startAngle, startAngle + turn) - widening;
    double high = low + std::abs(turn) + 2.0 * widening;
    if (low < -std::numbers::pi) {
        low += 2.0 * std::numbers::pi;
        high += 2.0 * std::numbers::pi;
    }
    return {AnglesSeen{low, high}, true};
}

} // namespace ZeltShape
