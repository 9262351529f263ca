/*
 * Converts edges between the compact form with a bulge and the curve form `SingleSegment2d`, and
 * answers questions about pairs of edges. The stored form holds only points, bulge, attribute and
 * the circle flag; a curve is built anew for each geometric query. Contact and overlap are judged
 * with the tolerances of `g_eps`, unless the caller of the overlap test gives its own.
 */
#include "ZeltGeSegment.h"

#include "KvGeBulge.h"
#include "ZeltGeEpsilon.h"

#include <span>

namespace ZeltGe {
namespace {

bool IsAtAnEnd(const Segment& segment, const KvGePoint2d& point)
{
    const double distance =
        std::min(point.distanceTo(segment.StartPoint()), point.distanceTo(segment.EndPoint()));
    // A whole circle has no real ends; its stored points merely mark two halves, so a crossing
    // there must still count.
    return !segment.IsCircle() && distance <= g_eps.Length();
}

bool HasAnEndOn(const Segment& segment, const Segment& other)
{
    return std::min(other.DistanceTo(segment.StartPoint()), other.DistanceTo(segment.EndPoint())) <=
           g_eps.Length();
}

bool RunsAlong(const SingleSegment2d& segment, const SingleSegment2d& carrier, double tolerance)
{
    const auto isOnCarrier = [&](const KvGePoint2d& point) {
        return carrier.GetClosestPoint(point, true).distanceTo(point) <= tolerance;
    };
    // Two points would not do: an arc can begin and end on a line and leave it in between, which
    // the second point reveals.
    return isOnCarrier(segment.GetFirstPoint()) && isOnCarrier(segment.GetCurveSecondPoint()) &&
           isOnCarrier(segment.GetLastPoint());
}

/// The length that `segment`, which runs along `carrier`, shares with it; negative for a gap.
double SharedLength(const SingleSegment2d& segment, const SingleSegment2d& carrier)
{
    // Offsets run along the carrier from its start. On a carrier of length 10, a segment of length
    // 4 with its middle at 9 shares min(11, 10) - max(7, 0) = 3; with its middle at 13 the result
    // is -1, a gap of 1.
    const double halfLength = segment.GetLength() / 2.0;
    const double middle = carrier.GetClosestPointOffset(segment.GetPointAt(halfLength), true);
    const auto sharedAround = [&](double offset) {
        return std::min(offset + halfLength, carrier.GetLength()) - std::max(offset - halfLength, 0.0);
    };

    KvGeCircArc2d circle;
    if (!carrier.GetCircArcSegment(circle, true))
        return sharedAround(middle);
    // On a circle the segment may reach round to the carrier's other end.
    const double beyondEnds = std::max(sharedAround(middle - circle.length()), 0.0) +
                              std::max(sharedAround(middle + circle.length()), 0.0);
    // Take a circle of length 40, a carrier of 30 and a segment of 20 with its middle at 35. It
    // shares 5 at the carrier's end and, one turn back at -5, another 5 at its start: 10 in all.
    // The other turns are clamped at 0 so that their gaps do not reduce the sum.
    return sharedAround(middle) + beyondEnds;
}

} // namespace

Segment::Segment(const KvGePoint2d& start, const KvGePoint2d& end, double bulge, long attribute)
    : m_start(start), m_end(end), m_bulge(bulge), m_attribute(attribute)
{}

Segment::Segment(const SingleSegment2d& segment)
    : m_start(segment.GetFirstPoint()), m_end(segment.GetLastPoint()),
      m_isCircle(segment.GetSegmentType() == eCircle)
{
    KvGeCircArc2d arc;
    if (!segment.GetCircArcSegment(arc, false))
        return;

    // Start and end of a full circle coincide, so the end moves half a turn on to give the first
    // half a chord.
    if (m_isCircle)
        m_end = arc.evalPoint(KvGe::kPi);
    const double bulge = m_isCircle ? KvGe::kHalfCircleBulge : KvGe::bulgeOfSweep(arc.endAng());
    m_bulge = arc.isClockWise() ? -bulge : bulge;
}

SingleSegment2d Segment::AsSingleSegment() const
{
    SingleSegment2d segment(m_start, m_end);
    if (m_bulge != 0.0) {
        // The rise is half the chord times the bulge. From (0,0) to (2,0) with bulge 1 the middle
        // moves from (1,0) to (1,-1), the lowest point of the counter-clockwise half circle.
        // `segment` is still the straight chord when its second point is read here.
        const KvGeVector2d rise = (m_start - m_end).perpVector() * (m_bulge / 2.0);
        segment.Set(m_isCircle ? eCircle : eArc, m_start, segment.GetCurveSecondPoint() + rise, m_end);
    }
    return segment;
}

double Segment::DistanceTo(const KvGePoint2d& point) const
{
    return AsSingleSegment().GetClosestPoint(point, false).distanceTo(point);
}

Segment::Contact Segment::Intersects(const Segment& other, bool touchingCounts) const
{
    const SingleSegment2d own = AsSingleSegment();
    const SingleSegment2d others = other.AsSingleSegment();
    std::array<KvGePoint2d, 2> points;
    const int count = own.IntersectWith(others, points[0], points[1], false);
    if (touchingCounts)
        return count > 0 || HasAnEndOn(*this, other) || HasAnEndOn(other, *this) ? eCrossing : eApart;

    for (const KvGePoint2d& point : std::span(points).first(count)) {
        const bool isTangent = own.GetTangent(point).isParallelTo(others.GetTangent(point), g_eps.GetTol());
        if (!isTangent && !IsAtAnEnd(*this, point) && !IsAtAnEnd(other, point))
            return eCrossing;
    }
    return eApart;
}

Segment::Contact Segment::Intersects(const KvGePoint2d& from, const KvGePoint2d& to,
                                     bool touchingCounts) const
{
    return Intersects(Segment(from, to), touchingCounts);
}

bool Segment::IsPartiallyOverlappedBy(const Segment& other, double minLength, double tolerance) const
{
    const double reach = tolerance < 0.0 ? g_eps.LengthMM() : tolerance;
    const SingleSegment2d own = AsSingleSegment();
    const SingleSegment2d others = other.AsSingleSegment();
    // Even a very negative `minLength` lets through no gap wider than `reach`.
    return RunsAlong(others, own, reach) && SharedLength(others, own) >= std::max(minLength, -reach);
}

} // namespace ZeltGe
