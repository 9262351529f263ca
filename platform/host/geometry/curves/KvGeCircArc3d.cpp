/*
 * Describes an arc by centre, radius, a unit normal and a unit reference vector in its plane, with
 * angles running from that vector counter-clockwise about the normal. `setAxes` and `setAngles`
 * bring the inputs into this form, and `radial` turns an angle back into a direction. Since
 * `paramOf` and `transformBy` rely on the two axes being perpendicular, changes to them should go
 * through `setAxes`.
 */
#include "KvGeCircArc3d.h"

#include "detail/Reach.h"

KvGeCircArc3d::KvGeCircArc3d(const KvGePoint3d& center, const KvGeVector3d& normal, double radius)
    : KvGeCircArc3d(center, normal, normal.perpVector(), radius)
{}

KvGeCircArc3d::KvGeCircArc3d(const KvGePoint3d& center, const KvGeVector3d& normal,
                             const KvGeVector3d& refVec, double radius, double startAngle, double endAngle)
    : m_center(center), m_radius(radius)
{
    setAxes(normal, refVec);
    setAngles(startAngle, endAngle);
}

// Starts as a single point at `start`, which is what remains when the early return is taken.
KvGeCircArc3d::KvGeCircArc3d(const KvGePoint3d& start, const KvGePoint3d& through, const KvGePoint3d& end)
    : m_center(start), m_radius(0.0), m_endAngle(0.0)
{
    const KvGeVector3d toThrough = through - start;
    const KvGeVector3d toEnd = end - start;
    const KvGeVector3d normal = toThrough.crossProduct(toEnd);
    // Guards the division below; only an exact zero counts, so nearly collinear points give a very
    // large circle.
    if (normal.lengthSqrd() == 0.0)
        return;

    const KvGeVector3d weighted = toEnd * toThrough.lengthSqrd() - toThrough * toEnd.lengthSqrd();
    // Offset to the centre of the circle through all three points: (0, 0), (1, 1), (2, 0) give a
    // normal of -2 along Z and a weighted vector (0, -4), hence (-8, 0) / -8 = (1, 0).
    const KvGeVector3d toCenter = normal.crossProduct(weighted) / (-2.0 * normal.lengthSqrd());
    m_center = start + toCenter;
    m_radius = toCenter.length();
    // The reference vector points from the centre back to `start`, which puts the start at angle
    // 0. Both vectors are divided by their lengths first, because `setAxes` would take the tiny
    // normal of very short chords for zero.
    setAxes(normal / normal.length(), toCenter / -m_radius);
    // The two chords turn by half of what the arc does.
    m_endAngle = 2.0 * toThrough.angleTo(end - through);
}

KvGeCircArc3d& KvGeCircArc3d::set(const KvGePoint3d& center, const KvGeVector3d& normal, double radius)
{
    return *this = KvGeCircArc3d(center, normal, radius);
}

KvGeCircArc3d& KvGeCircArc3d::set(const KvGePoint3d& start, const KvGePoint3d& through,
                                  const KvGePoint3d& end)
{
    return *this = KvGeCircArc3d(start, through, end);
}

KvGeCircArc3d& KvGeCircArc3d::setAxes(const KvGeVector3d& normal, const KvGeVector3d& refVec)
{
    // The normal comes first, as the reference vector is projected into its plane. A reference
    // parallel to the normal ends up zero.
    m_normal = normal.normal();
    m_refVec = refVec.orthoProject(m_normal).normal();
    return *this;
}

KvGeCircArc3d& KvGeCircArc3d::setAngles(double startAngle, double endAngle)
{
    m_startAngle = startAngle;
    // An end below the start is moved on past it: 3π/2 to π/2 becomes 3π/2 to 5π/2. Other ends are
    // kept, so equal angles mean an empty sweep and not a circle.
    m_endAngle = endAngle < startAngle ? startAngle + KvGe::normalizedAngle(endAngle - startAngle) : endAngle;
    return *this;
}

KvGeVector3d KvGeCircArc3d::firstDerivative(double param) const
{
    // The tangent in the direction of growing angle, as long as the radius.
    return m_normal.crossProduct(radial(param)) * m_radius;
}

double KvGeCircArc3d::paramOf(const KvGePoint3d& point, const KvGeTol& tol) const
{
    const KvGeVector3d offset = point - m_center;
    const double angle =
        std::atan2(offset.dotProduct(m_normal.crossProduct(m_refVec)), offset.dotProduct(m_refVec));
    const double pastStart = KvGe::normalizedAngle(angle - m_startAngle);
    const double beforeStart = KvGe::kTwoPi - pastStart;
    // A point a hair before the start would otherwise get a parameter almost a full turn later.
    // The gap is compared as a length along the arc, not as an angle.
    if (beforeStart * m_radius <= KvGe::Reach(tol, m_radius))
        return m_startAngle;

    const double pastEnd = pastStart - interval().length();
    // Off the arc, the nearer end decides: for an arc from 0° to 90°, a point at 350° gives -10°
    // and one at 100° gives 100°. On the arc `pastEnd` is not positive, so the second form
    // applies.
    return beforeStart < pastEnd ? m_startAngle - beforeStart : m_startAngle + pastStart;
}

void KvGeCircArc3d::transformBy(const KvGeMatrix3d& matrix)
{
    // Both images must be taken before `setAxes` replaces the old axes.
    const KvGeVector3d xAxis = matrix * m_refVec;
    const KvGeVector3d yAxis = matrix * m_normal.crossProduct(m_refVec);
    m_center.transformBy(matrix);
    // One axis supplies the scale for the whole radius, which holds only if the matrix scales
    // alike in all directions of the plane.
    m_radius *= xAxis.length();
    // Taking the normal from the two images makes it follow a mirroring, so the start and end
    // angles stay valid unchanged.
    setAxes(xAxis.normal().crossProduct(yAxis.normal()), xAxis);
}

KvGeVector3d KvGeCircArc3d::radial(double angle) const
{
    // Angle 0 gives the reference vector and a quarter turn gives the normal crossed with it.
    return m_refVec * std::cos(angle) + m_normal.crossProduct(m_refVec) * std::sin(angle);
}
