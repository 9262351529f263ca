#include "EdgeDistances.h"

#include "KvGeVector2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Near {
namespace {

/// Which side of the line through `from` and `to` the point lies on: positive on the left.
double SideOf(const KvGePoint2d& point, const KvGePoint2d& from, const KvGePoint2d& to)
{
    const KvGeVector2d chord = to - from;
    const KvGeVector2d toPoint = point - from;
    return chord.x * toPoint.y - chord.y * toPoint.x;
}

/// Whether each chord has the ends of the other on either side, strictly.
bool Cross(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& otherFrom,
           const KvGePoint2d& otherTo)
{
    return SideOf(otherFrom, from, to) * SideOf(otherTo, from, to) < 0.0 &&
           SideOf(from, otherFrom, otherTo) * SideOf(to, otherFrom, otherTo) < 0.0;
}

/// The point of the chord from `from` to `to` nearest to `point`.
KvGePoint2d NearestOnChord(const KvGePoint2d& point, const KvGePoint2d& from, const KvGePoint2d& to)
{
    const KvGeVector2d chord = to - from;
    const double lengthSquared = chord.lengthSqrd();
    if (!(lengthSquared > 0.0))
        return from;
    return from + chord * std::clamp((point - from).dotProduct(chord) / lengthSquared, 0.0, 1.0);
}

double DistanceToChord(const KvGePoint2d& point, const KvGePoint2d& from, const KvGePoint2d& to)
{
    return point.distanceTo(NearestOnChord(point, from, to));
}

double DistanceBetweenChords(const KvGePoint2d& from, const KvGePoint2d& to, const KvGePoint2d& otherFrom,
                             const KvGePoint2d& otherTo)
{
    if (Cross(from, to, otherFrom, otherTo))
        return 0.0;
    return std::min({DistanceToChord(from, otherFrom, otherTo), DistanceToChord(to, otherFrom, otherTo),
                     DistanceToChord(otherFrom, from, to), DistanceToChord(otherTo, from, to)});
}

/// An arc as the part of its circle that lies on one side of its chord.
class Arc
{
public:
    explicit Arc(const EdgeShape& edge) : m_edge(edge)
    {
        const KvGePoint2d middle(0.5 * (edge.from.x + edge.to.x), 0.5 * (edge.from.y + edge.to.y));
        const KvGeVector2d chord = edge.to - edge.from;
        const KvGeVector2d right(chord.y, -chord.x);
        const double bulge = edge.bulge;
        m_centre = middle + right * ((bulge * bulge - 1.0) / (4.0 * bulge));
        m_radius = chord.length() * (1.0 + bulge * bulge) / (4.0 * std::abs(bulge));
    }

    /// Whether the point of the circle lies on the arc: on the side of the chord where it bulges, the
    /// right where the bulge is positive.
    bool holds(const KvGePoint2d& onCircle) const
    {
        return SideOf(onCircle, m_edge.from, m_edge.to) * m_edge.bulge <= 0.0;
    }

    double distanceTo(const KvGePoint2d& point) const
    {
        const KvGeVector2d fromCentre = point - m_centre;
        const double distance = fromCentre.length();
        if (distance > 0.0 && holds(m_centre + fromCentre * (m_radius / distance)))
            return std::abs(distance - m_radius);
        return std::min(point.distanceTo(m_edge.from), point.distanceTo(m_edge.to));
    }

    /// Whether the chord from `from` to `to` crosses or touches the arc.
    bool meets(const KvGePoint2d& from, const KvGePoint2d& to) const
    {
        const KvGeVector2d step = to - from;
        const KvGeVector2d fromCentre = from - m_centre;
        const double quadratic = step.lengthSqrd();
        const double linear = 2.0 * fromCentre.dotProduct(step);
        const double constant = fromCentre.lengthSqrd() - m_radius * m_radius;
        const double discriminant = linear * linear - 4.0 * quadratic * constant;
        if (!(quadratic > 0.0) || discriminant < 0.0)
            return false;
        for (const double sign : {-1.0, 1.0}) {
            const double along = (-linear + sign * std::sqrt(discriminant)) / (2.0 * quadratic);
            if (along >= 0.0 && along <= 1.0 && holds(from + step * along))
                return true;
        }
        return false;
    }

    const KvGePoint2d& centre() const { return m_centre; }
    double radius() const { return m_radius; }

private:
    EdgeShape m_edge;
    KvGePoint2d m_centre;
    double m_radius = 0.0;
};

/// The least distance lies at an end of the chord or of the arc, or between the chord's point nearest to
/// the centre and the arc's point on the way there.
double DistanceBetweenChordAndArc(const KvGePoint2d& from, const KvGePoint2d& to, const EdgeShape& edge)
{
    const Arc arc(edge);
    if (arc.meets(from, to))
        return 0.0;
    return std::min({arc.distanceTo(from), arc.distanceTo(to), DistanceToChord(edge.from, from, to),
                     DistanceToChord(edge.to, from, to),
                     arc.distanceTo(NearestOnChord(arc.centre(), from, to))});
}

/// How far apart the circles of two arcs lie at least, less what rounding their centres and radii may
/// take away, however flat the arcs: no nearer lie the arcs.
double DistanceBetweenCircles(const EdgeShape& one, const EdgeShape& other)
{
    constexpr double kRoundingSlack = 64.0 * std::numeric_limits<double>::epsilon();
    const Arc arc(one);
    const Arc otherArc(other);
    const double between = arc.centre().distanceTo(otherArc.centre());
    const double apart = std::max(between - arc.radius() - otherArc.radius(),
                                  std::abs(arc.radius() - otherArc.radius()) - between);
    const double size = between + arc.radius() + otherArc.radius() + std::abs(arc.centre().x) +
                        std::abs(arc.centre().y) + std::abs(otherArc.centre().x) +
                        std::abs(otherArc.centre().y);
    const double gap = apart - kRoundingSlack * size;
    return std::isfinite(gap) ? std::max(0.0, gap) : 0.0;
}

/// How far a point of coordinates of the edge's size may be rounded, beyond the overlay's reach.
double MarginOf(const EdgeShape& shape)
{
    const double size = std::max(
        {std::abs(shape.from.x), std::abs(shape.from.y), std::abs(shape.to.x), std::abs(shape.to.y)});
    return kOverlayReach + kRoundingShare * size;
}

} // namespace

EdgeShape EdgeShapeOf(const Loop& loop, std::size_t index)
{
    const double bulge = loop[index].bulge;
    return {loop[index].point, loop[(index + 1) % loop.size()].point, bulge,
            bulge == 0.0 ? 0.0 : ArcReachOf(loop, index)};
}

double DistanceBetween(const EdgeShape& one, const EdgeShape& other)
{
    if (one.bulge == 0.0 && other.bulge == 0.0)
        return DistanceBetweenChords(one.from, one.to, other.from, other.to);
    if (one.bulge == 0.0)
        return DistanceBetweenChordAndArc(one.from, one.to, other);
    if (other.bulge == 0.0)
        return DistanceBetweenChordAndArc(other.from, other.to, one);
    const EdgeShape& flatter = one.reach <= other.reach ? one : other;
    const EdgeShape& rounder = &flatter == &one ? other : one;
    return std::max({0.0, DistanceBetweenChordAndArc(flatter.from, flatter.to, rounder) - flatter.reach,
                     DistanceBetweenCircles(one, other)});
}

bool LieApart(const EdgeShape& one, const EdgeShape& other)
{
    return DistanceBetween(one, other) > MarginOf(one) + MarginOf(other);
}

bool ComesNearEdge(const Loop& loop, const Loop& other, std::size_t edge, const Box& edgeBox)
{
    const EdgeShape shape = EdgeShapeOf(other, edge);
    for (std::size_t index = 0; index < loop.size(); ++index) {
        if (Overlap(BoxOfEdge(loop, index), edgeBox) && !LieApart(EdgeShapeOf(loop, index), shape))
            return true;
    }
    return false;
}

} // namespace Near
