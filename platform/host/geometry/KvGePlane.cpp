/*
 * Describes a plane by an origin, a normal and a u axis, and measures, projects and intersects
 * with them. The setters build a new plane through the constructors, so the axes are worked out in
 * one place. Two planes are intersected by way of the line case.
 */
#include "KvGePlane.h"

#include "detail/Reach.h"

KvGePlane::KvGePlane(const KvGePoint3d& origin, const KvGeVector3d& normal)
    : m_origin(origin), m_normal(normal.normal()), m_uAxis(normal.perpVector())
{}

// The v axis given need not be perpendicular to u: it fixes the plane and the side the normal
// points to. The cross product of skew unit axes is shorter than 1, hence the second normalizing.
KvGePlane::KvGePlane(const KvGePoint3d& origin, const KvGeVector3d& uAxis, const KvGeVector3d& vAxis)
    : m_origin(origin), m_normal(uAxis.normal().crossProduct(vAxis.normal()).normal()),
      m_uAxis(uAxis.normal())
{}

KvGePlane::KvGePlane(const KvGePoint3d& first, const KvGePoint3d& second, const KvGePoint3d& third)
    : KvGePlane(first, second - first, third - first)
{}

KvGePlane& KvGePlane::set(const KvGePoint3d& origin, const KvGeVector3d& normal)
{
    return *this = KvGePlane(origin, normal);
}

KvGePlane& KvGePlane::set(const KvGePoint3d& origin, const KvGeVector3d& uAxis, const KvGeVector3d& vAxis)
{
    return *this = KvGePlane(origin, uAxis, vAxis);
}

KvGePlane& KvGePlane::set(const KvGePoint3d& first, const KvGePoint3d& second, const KvGePoint3d& third)
{
    return *this = KvGePlane(first, second, third);
}

bool KvGePlane::isOn(const KvGePoint3d& point, const KvGeTol& tol) const
{
    // Reach is given the distance from the world's origin, not from the plane's.
    return distanceTo(point) <= KvGe::Reach(tol, point.asVector().length());
}

KvGePoint3d KvGePlane::closestPointTo(const KvGePoint3d& point, const KvGeTol& /*tol*/) const
{
    return point - m_normal * signedDistanceTo(point);
}

KvGePoint2d KvGePlane::paramOf(const KvGePoint3d& point, const KvGeTol& /*tol*/) const
{
    const KvGeVector3d offset = point - m_origin;
    return {offset.dotProduct(m_uAxis), offset.dotProduct(vAxis())};
}

bool KvGePlane::intersectWith(const KvGeLinearEnt3d& line, KvGePoint3d& point, const KvGeTol& tol) const
{
    // Turns away lines parallel to the plane, those lying in it included, before the division
    // below.
    if (std::abs(line.direction().dotProduct(m_normal)) <= tol.equalVector())
        return false;

    // The derivative is used because the parameter need not be a length. From 6 above the plane,
    // falling 3 per unit of parameter, the line meets it at 2.
    const double param =
        -signedDistanceTo(line.pointOnLine()) / line.firstDerivative(0.0).dotProduct(m_normal);
    // A bounded line that stops just short still counts if its nearest end is on the plane within
    // the tolerance. On failure `point` is left as it was.
    const KvGePoint3d nearest = line.evalPoint(line.interval().clamp(param));
    if (!line.interval().contains(param) && !isOn(nearest, tol))
        return false;
    point = nearest;
    return true;
}

bool KvGePlane::intersectWith(const KvGePlane& other, KvGeLine3d& line, const KvGeTol& tol) const
{
    const KvGeVector3d along = m_normal.crossProduct(other.m_normal).normal(tol);
    KvGePoint3d point;
    // Walks within this plane, at right angles to the common line, until it meets the other plane.
    // For z = 0 with its origin at the world's and x = 5, it walks along x to (5, 0, 0), and the
    // common line runs along y.
    if (!other.intersectWith(KvGeLine3d(m_origin, along.crossProduct(m_normal)), point, tol))
        return false;
    line.set(point, along);
    return true;
}

void KvGePlane::transformBy(const KvGeMatrix3d& matrix)
{
    set(matrix * m_origin, matrix * m_uAxis, matrix * vAxis());
}
