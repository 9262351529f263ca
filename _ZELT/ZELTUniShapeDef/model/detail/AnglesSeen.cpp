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

bool IsFinite(const KvGeVector2d& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

/// The angle at which `fromMiddle` points, kept in `known`, where it is not there already.
double AngleOf(const KvGeVector2d& fromMiddle, std::optional<double>& known)
{
    if (!known)
        known = std::atan2(fromMiddle.y, fromMiddle.x);
    return *known;
}

} // namespace

ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach)
{
    EndAngles unmeasured;
    return SightFrom(middle, start, end, reach, unmeasured);
}

ChordSight SightFrom(const KvGePoint2d& middle, const KvGePoint2d& start, const KvGePoint2d& end,
                     double reach, EndAngles& known)
{
    const KvGeVector2d fromStart = start - middle;
    const KvGeVector2d fromEnd = end - middle;
    const double distance = DistanceFromMiddle(fromStart, fromEnd);
    if (!IsFinite(fromStart) || !IsFinite(fromEnd) || !std::isfinite(distance))
        return {std::nullopt, false, distance};
    if (distance <= kRoundInReaches * reach)
        return {std::nullopt, true, distance};

    const double startAngle = AngleOf(fromStart, known.start);
    double turn = AngleOf(fromEnd, known.end) - startAngle;
    if (turn > std::numbers::pi)
        turn -= 2.0 * std::numbers::pi;
    else if (turn < -std::numbers::pi)
        turn += 2.0 * std::numbers::pi;
    if (std::abs(turn) > kMostSpan)
        return {std::nullopt, true, distance};

    // A point within twice the reach of one on the chord is seen at most this far off its angle.
    const double widening = std::asin(std::min(1.0, 2.0 * reach / distance)) + kAngleSlack;
    double low = std::min(startAngle, startAngle + turn) - widening;
    double high = low + std::abs(turn) + 2.0 * widening;
    if (low < -std::numbers::pi) {
        low += 2.0 * std::numbers::pi;
        high += 2.0 * std::numbers::pi;
    }
    return {AnglesSeen{low, high}, true, distance};
}

std::vector<ChordSight> SightsFrom(const KvGePoint2d& middle, const std::vector<KvGeLineSeg2d>& chords,
                                   double reach, std::vector<EndAngles>& endAngles)
{
    std::vector<ChordSight> sights;
    sights.reserve(chords.size());
    endAngles.reserve(chords.size());
    for (std::size_t chord = 0; chord < chords.size(); ++chord) {
        const KvGePoint2d start = chords[chord].startPoint();
        const KvGePoint2d end = chords[chord].endPoint();
        EndAngles known;
        if (chord > 0) {
            const KvGeLineSeg2d& before = chords[chord - 1];
            known = AnglesAtSameEnds(endAngles.back(), before.startPoint(), before.endPoint(), start, end);
        }
        sights.push_back(SightFrom(middle, start, end, reach, known));
        endAngles.push_back(known);
    }
    return sights;
}

} // namespace ZeltShape
