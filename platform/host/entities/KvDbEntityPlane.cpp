#include "KvDbEntityPlane.h"

KvDbEntityPlane::KvDbEntityPlane(const KvGeVector3d& normal, double elevation)
    : m_normal(normal.normal()), m_xAxis(KvGeMatrix3d::planeToWorld(m_normal) * KvGeVector3d::kXAxis),
      m_elevation(elevation)
{}

KvDbEntityPlane::KvDbEntityPlane(const KvGePoint3d& pointOnPlane, const KvGeVector3d& normal)
    : KvDbEntityPlane(normal, pointOnPlane.asVector().dotProduct(normal.normal()))
{}

KvGePlane KvDbEntityPlane::plane() const
{
    return KvGePlane(toWorld(KvGePoint2d()), m_xAxis, yAxis());
}

KvGePoint3d KvDbEntityPlane::toWorld(const KvGePoint2d& point) const
{
    return KvGePoint3d() + m_normal * m_elevation + toWorld(point.asVector());
}

KvGeVector3d KvDbEntityPlane::toWorld(const KvGeVector2d& vector) const
{
    return m_xAxis * vector.x + yAxis() * vector.y;
}

KvGePoint2d KvDbEntityPlane::toPlane(const KvGePoint3d& point) const
{
    return {point.asVector().dotProduct(m_xAxis), point.asVector().dotProduct(yAxis())};
}

KvDbEntityPlane KvDbEntityPlane::transformedBy(const KvGeMatrix3d& matrix) const
{
    return {matrix * toWorld(KvGePoint2d()), matrix * m_normal};
}
