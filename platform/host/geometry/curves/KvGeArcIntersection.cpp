/*
 * Intersects arcs with lines and with other arcs in two steps. `Candidates` first finds at most
 * two points on the unbounded line and full circles, and `KeepShared` then keeps those that lie on
 * both real curves. Arcs in crossing planes are reduced to the line the planes share, while arcs
 * in parallel planes use the chord common to their circles. Candidates may therefore be too many,
 * but must not miss a shared point.
 */
#include "KvGeCircArc3d.h"

#include "detail/Reach.h"

namespace {

using Points = std::vector<KvGePoint3d>;

// Passes on the centre's distance from the origin plus the radius, which bounds the size of the
// arc's coordinates.
double ReachOf(const KvGeCircArc3d& arc, const KvGeTol& tol)
{
    return KvGe::Reach(tol, arc.center().asVector().length() + arc.radius());
}

/// The ends of the chord whose middle is `middle`.
Points ChordEnds(const KvGeCircArc3d& circle, const KvGePoint3d& middle, const KvGeVector3d& direction)
{
    const double distance = middle.distanceTo(circle.center());
    // Keeps the root's argument positive. A line that misses the circle also ends here, and its
    // point is dropped later by `KeepShared`.
    if (distance >= circle.radius())
        return {middle};
    // For radius 5 and distance 3 this is the root of 2 · 8, so 4. The direction must have unit
    // length for the ends to lie on the circle.
    const double halfChord = std::sqrt((circle.radius() - distance) * (circle.radius() + distance));
    return {middle - direction * halfChord, middle + direction * halfChord};
}

/// The only points in which the arc can meet the line.
Points Candidates(const KvGeCircArc3d& arc, const KvGeLine3d& line, const KvGeTol& tol)
{
    const KvGePoint3d foot = line.closestPointTo(arc.center());
    // Near tangency gives one point instead of two that almost coincide.
    if (std::abs(foot.distanceTo(arc.center()) - arc.radius()) <= ReachOf(arc, tol))
        return {foot};
    // Where the line pierces the arc's sphere, whether or not it lies in the arc's plane.
    return ChordEnds(arc, foot, line.direction());
}

/// The only points in which the two arcs can meet.
Points Candidates(const KvGeCircArc3d& arc, const KvGeCircArc3d& other, const KvGeTol& tol)
{
    KvGeLine3d hinge;
    // Points common to both arcs must lie on this line, so one circle is enough to find them; the
    // other arc is checked in `KeepShared`.
    if (arc.plane().intersectWith(other.plane(), hinge, tol))
        return Candidates(arc, hinge, tol);

    const KvGeVector3d between = other.center() - arc.center();
    const double distance = between.length();
    const double reach = std::max(ReachOf(arc, tol), ReachOf(other, tol));
    // Circles about one centre either coincide or never meet; returning here also avoids dividing
    // by a zero distance.
    if (distance <= reach)
        return {};

    const KvGeVector3d towards = between / distance;
    const double sum = arc.radius() + other.radius();
    const double difference = arc.radius() - other.radius();
    // Signed distance from this centre to the common chord: radii 4 and 3 at distance 5 give (5 +
    // 7 · 1 / 5) / 2 = 3.2, with a half chord of 2.4.
    const double toChord = (distance + sum * difference / distance) / 2.0;
    // Circles touching from outside or inside share one point. The sign matters when this circle
    // is the inner one: radii 1 and 3 at distance 2 give -1, on the side away from the other
    // centre.
    if (std::abs(distance - sum) <= reach || std::abs(distance - std::abs(difference)) <= reach)
        return {arc.center() + towards * std::copysign(arc.radius(), toChord)};
    return ChordEnds(arc, arc.center() + towards * toChord, towards.crossProduct(arc.normal()));
}

bool KeepShared(const Points& candidates, const KvGeCurve3d& one, const KvGeCurve3d& other, int& count,
                KvGePoint3d& first, KvGePoint3d& second, const KvGeTol& tol)
{
    // Set before the loop so that a miss reports 0, while `first` and `second` keep their old
    // values.
    count = 0;
    for (const KvGePoint3d& point : candidates) {
        if (one.isOn(point, tol) && other.isOn(point, tol))
            (++count == 1 ? first : second) = point;
    }
    return count > 0;
}

} // namespace

bool KvGeCircArc3d::intersectWith(const KvGeLinearEnt3d& line, int& count, KvGePoint3d& first,
                                  KvGePoint3d& second, const KvGeTol& tol) const
{
    // The foot of the centre must be sought on the endless line, as the chord's middle may lie
    // outside a segment whose ends still cross the arc. The bounds of `line` come in with
    // `KeepShared`.
    const KvGeLine3d unbounded(line.pointOnLine(), line.direction());
    const Points candidates = line.direction().isZeroLength() ? Points() : Candidates(*this, unbounded, tol);
    return KeepShared(candidates, *this, line, count, first, second, tol);
}

bool KvGeCircArc3d::intersectWith(const KvGeCircArc3d& other, int& count, KvGePoint3d& first,
                                  KvGePoint3d& second, const KvGeTol& tol) const
{
    return KeepShared(Candidates(*this, other, tol), *this, other, count, first, second, tol);
}
