#include "ArcEdges.h"

#include <numbers>

namespace Near {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

/// The overlay cuts an arc where it turns back in x or y by more than half the tolerance beyond its ends;
/// an arc that turns back by no more than half of that is surely left whole.
constexpr double kLeastOvershoot = 0.25 * KvDbRegion::kTolerance;

const KvGePoint2d& EndOf(const Loop& loop, std::size_t edge)
{
    return loop[(edge + 1) % loop.size()].point;
}

/// The angle that the arc turns through, positive counter-clockwise.
double SweepOf(double bulge)
{
    return 4.0 * std::atan(bulge);
}

/// Whether the arc, which heads from `fromHeading` to `toHeading` along a circle of `radius`, turns back
/// in x or y anywhere by more than `kLeastOvershoot` beyond its ends: where it heads along an axis and
/// both its ends lie farther back.
bool TurnsBackBeyondEnds(double fromHeading, double toHeading, double radius)
{
    const double low = std::min(fromHeading, toHeading);
    const double high = std::max(fromHeading, toHeading);
    for (double axis = kQuarterTurn * std::ceil(low / kQuarterTurn); axis <= high; axis += kQuarterTurn) {
        const double halfSine = std::sin(std::min(axis - low, high - axis) / 2.0);
        if (2.0 * radius * halfSine * halfSine > kLeastOvershoot)
            return true;
    }
    return false;
}

/// Whether the point lies between the arc from `from` to `to` and its chord.
bool LiesUnderArc(const KvGePoint2d& from, const KvGePoint2d& to, double bulge, const KvGePoint2d& point)
{
    const KvGePoint2d middle(0.5 * (from.x + to.x), 0.5 * (from.y + to.y));
    const KvGeVector2d chord = to - from;
    const KvGeVector2d right(chord.y, -chord.x);
    const KvGeVector2d fromMiddle = point - middle;
    // The arc bulges to the right of its chord where the bulge is positive.
    if (!(fromMiddle.dotProduct(right) * bulge > 0.0))
        return false;
    const KvGePoint2d centre = middle + right * ((bulge * bulge - 1.0) / (4.0 * bulge));
    const double radius = chord.length() * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    return point.distanceTo(centre) < radius;
}

/// An arc at least this steep turns through more than a quarter turn and a quarter radian, so that it heads
/// along an axis an eighth of a radian or more from either end; and where it strays this far from its chord
/// at least, its radius is half that or more, and it turns back there by some ten times `kLeastOvershoot`.
constexpr double kSurelyCutBulge = 0.5;
constexpr double kSurelyCutReach = 0.005;

/// Whether the arc, which strays `reach` from its chord, turns back far beyond its ends, told without its
/// angles.
bool IsSurelyCut(double bulge, double reach)
{
    return std::abs(bulge) >= kSurelyCutBulge && reach >= kSurelyCutReach;
}

} // namespace

bool ArcStaysWhole(const Loop& loop, std::size_t edge)
{
    return ArcStaysWhole(loop, edge, ArcReachOf(loop, edge));
}

bool ArcStaysWhole(const Loop& loop, std::size_t edge, double reach)
{
    if (!(reach > KvDbRegion::kTolerance) || IsSurelyCut(loop[edge].bulge, reach))
        return false;
    const KvGeVector2d atStart = DirectionAtStart(loop, edge);
    const double fromHeading = std::atan2(atStart.y, atStart.x);
    const double sweep = SweepOf(loop[edge].bulge);
    const double radius = atStart.length() / (2.0 * std::sin(std::abs(sweep) / 2.0));
    return std::isfinite(radius) && !TurnsBackBeyondEnds(fromHeading, fromHeading + sweep, radius);
}

bool TurnsClearlyByArcs(const Loop& loop, std::size_t corner, bool beforeStays, bool afterStays)
{
    const std::size_t before = (corner + loop.size() - 1) % loop.size();
    if ((beforeStays && !StaysWhole(loop, before)) || (afterStays && !StaysWhole(loop, corner)))
        return false;
    const KvGePoint2d& at = loop[corner].point;
    return DirectionsTurnClearly(TurnedByHalfSweep(at - loop[before].point, loop[before].bulge, false),
                                 TurnedByHalfSweep(EndOf(loop, corner) - at, loop[corner].bulge, true));
}

int CrossingsBeyondChord(const Loop& loop, std::size_t edge, const KvGePoint2d& point)
{
    const KvGePoint2d& from = loop[edge].point;
    const KvGePoint2d& to = EndOf(loop, edge);
    const double bulge = loop[edge].bulge;
    if (!Holds(BoxOfEdge(loop, edge), point) || !LiesUnderArc(from, to, bulge, point))
        return 0;
    return bulge > 0.0 ? 1 : -1;
}

} // namespace Near
