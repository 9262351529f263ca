/*
 * Computes small geometric answers from its arguments alone, with no state kept between calls. The
 * plane versions of the angle and parameter functions lift their input to height 0 and hand it to
 * the space versions, so both follow the same rules. Arcs are described by chord and bulge, and
 * the arc's middle is built on its height. Functions that return a bool report failure that way,
 * and their output arguments count only after true.
 */
#include "ZelxGeFunctions.h"

#include "ZeltGeFunctions.h"
#include "ZelxEpsLength.h"

#include <algorithm>

namespace ZelxGe {

void Scale(KvGePoint3d& point, double factor)
{
    point *= factor;
}

void Scale(KvGePoint2d& point, double factor)
{
    point *= factor;
}

void TransformPoint2d(KvGePoint2d& point, const KvGeMatrix3d& matrix)
{
    point = KvGe::to2d(matrix * KvGe::to3d(point));
}

bool ExpExtentsIntersect(const KvDbExtents& one, const KvDbExtents& other, double tolerance)
{
    const auto overlapOn = [&](int axis) {
        // The tolerance widens the gap that still passes: [0, 1] and [1.5, 2] meet at a tolerance
        // of 0.5, since 1 >= 1.5 - 0.5. Touching boxes pass at 0.
        return one.maxPoint()[axis] >= other.minPoint()[axis] - tolerance &&
               other.maxPoint()[axis] >= one.minPoint()[axis] - tolerance;
    };
    return overlapOn(0) && overlapOn(1) && overlapOn(2);
}

bool ExtentsIntersect(const KvDbExtents& one, const KvDbExtents& other)
{
    return ExpExtentsIntersect(one, other, gZelxEpsLength);
}

double GetSignedAngle(const KvGeVector3d& from, const KvGeVector3d& to)
{
    return ZeltGe::GetSignedAngle(from, to);
}

double GetSignedAngle(const KvGeVector2d& from, const KvGeVector2d& to)
{
    return GetSignedAngle(KvGe::to3d(from), KvGe::to3d(to));
}

double CorrectAngle(double angle)
{
    // Both limits lie just past the vertical. So π/2 stays as it is, while 3π/2 still falls inside
    // the range and is turned back to π/2.
    constexpr double kJustPastUp = KvGe::kHalfPi + kAngleTolerance;
    constexpr double kJustPastDown = KvGe::kPi + KvGe::kHalfPi + kAngleTolerance;

    if (!std::isfinite(angle))
        return angle;
    const double direction = KvGe::normalizedAngle(angle);
    return kJustPastUp < direction && direction < kJustPastDown ? direction - KvGe::kPi : direction;
}

double CalcParamOf(const KvGeLine3d& line, const KvGePoint3d& point)
{
    // The point is projected first, so one that lies off the line still has a parameter.
    return line.paramOf(line.closestPointTo(point));
}

double CalcParamOf(const KvGeLine3d& line, const KvGePoint2d& point)
{
    return CalcParamOf(line, KvGe::to3d(point));
}

double CalcParamOf(const KvGePoint3d& base, const KvGeVector3d& direction, const KvGePoint3d& point)
{
    const double angle = direction.angleTo(point - base, KvGeVector3d::kZAxis);
    // The angle about Z comes as a full turn from 0 upwards; 3π/2 becomes -π/2, while π itself
    // stays positive.
    return angle > KvGe::kPi ? angle - KvGe::kTwoPi : angle;
}

double CalcParamOf(const KvGePoint2d& base, const KvGeVector2d& direction, const KvGePoint2d& point)
{
    return CalcParamOf(KvGe::to3d(base), KvGe::to3d(direction), KvGe::to3d(point));
}

double DistanceAlongCurve(const KvGePoint2d& from, const KvGePoint2d& to, const ZelxASingleSegment2d& segment)
{
    KvGeCircArc2d arc;
    if (segment.GetCircArcSegment(arc, false))
        return (from - arc.center()).angleTo(to - arc.center()) * arc.radius();

    const KvGeLine2d line(segment.GetFirstPoint(), segment.GetLastPoint());
    // The line has no ends here, so points beyond the segment are measured too.
    return line.closestPointTo(from).distanceTo(line.closestPointTo(to));
}

double GetArcSegmentOffset(double chord, double bulge)
{
    // A half circle has bulge 1: over a chord of 10 its height is 1 * 10 / 2 = 5, its radius.
    return std::abs(bulge) < gZelxEpsLength ? 0.0 : std::abs(bulge) * chord / 2.0;
}

KvGePoint2d GetArcSegmentMidPoint(const KvGePoint2d& start, const KvGePoint2d& end, double bulge)
{
    const KvGeVector2d chord = end - start;
    const KvGeVector2d left = chord.perpVector().normal();
    // A bulge of 0 takes the negative side, but its offset is 0, so the middle of the chord comes
    // out.
    return start + chord / 2.0 + (bulge > 0.0 ? left : -left) * GetArcSegmentOffset(chord.length(), bulge);
}

bool intersect(const KvGeCurve3d* curve, const KvGePlane& plane, int& count, KvGePoint3d& first,
               KvGePoint3d& second)
{
    if (!curve)
        return false;

    if (curve->type() == KvGe::kCircArc3d) {
        const auto& arc = static_cast<const KvGeCircArc3d&>(*curve);
        KvGeLine3d trace;
        // The arc can meet the plane only on the line that its own plane shares with it. The start
        // point serves merely as a point of the arc's plane.
        return plane.intersectWith(KvGePlane(arc.startPoint(), arc.normal()), trace) &&
               arc.intersectWith(trace, count, first, second);
    }

    const bool isStraight = curve->type() == KvGe::kLineSeg3d || curve->type() == KvGe::kLine3d;
    // The type test must come first, because the cast holds only for straight curves. `second` is
    // left alone on this path.
    if (!isStraight || !plane.intersectWith(static_cast<const KvGeLinearEnt3d&>(*curve), first))
        return false;
    count = 1;
    return true;
}

bool ApproximateWithSingleSegment(const ZeltGe::Polyline& polyline, ZelxASingleSegment2d& segment)
{
    constexpr double kChordsPerRise = 1000.0;
    constexpr double kLeastRise = 1e-6;

    const std::vector<KvGePoint2d>& points = polyline.Points();
    if (points.empty())
        return false;

    const KvGePoint2d& start = points.front();
    const KvGePoint2d& end = points.back();
    const KvGeVector2d chord = end - start;
    // The first point lies half a chord before the middle, so the search may start at the second
    // and a found point has a predecessor. If the ends coincide, the chord is zero, every product
    // is 0 and nothing is found.
    const auto pastHalfway = std::find_if(points.begin() + 1, points.end(), [&](const KvGePoint2d& point) {
        return chord.dotProduct(point - (start + chord / 2.0)) > 0.0;
    });
    if (pastHalfway == points.end())
        return false;

    // For (0,0), (4,3), (10,0) the middle is at x = 5, so the second edge passes it and gives (7,
    // 1.5).
    const KvGePoint2d through = KvGeLineSeg2d(*std::prev(pastHalfway), *pastHalfway).midPoint();
    // A chord of 10 allows a rise below 0.01 for a line. The fixed floor takes over for chords
    // shorter than 0.001.
    if (KvGeLine2d(start, end).distanceTo(through) < std::max(chord.length() / kChordsPerRise, kLeastRise))
        segment.SetLineSegment(start, end);
    else
        segment.Set(ZeltGe::eArc, start, through, end);
    return true;
}

} // namespace ZelxGe
