#include "KvDbArc.h"

#include "KvDbEntityPlane.h"
#include "KvDbExtents.h"

KVRX_DEFINE_MEMBERS(KvDbCircularCurve, KvDbCurve)
KVRX_DEFINE_MEMBERS(KvDbArc, KvDbCircularCurve)
KVRX_DEFINE_MEMBERS(KvDbCircle, KvDbCircularCurve)

KvDbCircularCurve::KvDbCircularCurve(const KvGePoint3d& center, const KvGeVector3d& normal, double radius,
                                     double startAngle, double sweep)
    : m_arc(center, normal.normal(), KvDbEntityPlane(center, normal).xAxis(), radius, startAngle,
            startAngle + sweep)
{}

Kvad::ErrorStatus KvDbCircularCurve::getStartPoint(KvGePoint3d& point) const
{
    point = m_arc.startPoint();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbCircularCurve::getEndPoint(KvGePoint3d& point) const
{
    point = m_arc.endPoint();
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbCircularCurve::getGeomExtents(KvDbExtents& extents) const
{
    extents = KvDbExtents();
    extents.addArc(m_arc);
    return Kvad::eOk;
}

KvDbArc::KvDbArc(const KvGePoint3d& center, const KvGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : KvDbCircularCurve(center, normal, radius, KvGe::normalizedAngle(startAngle),
                        KvGe::normalizedAngle(endAngle - startAngle))
{}

double KvDbArc::startAngle() const
{
    return arc().startAng();
}

double KvDbArc::endAngle() const
{
    return KvGe::normalizedAngle(arc().endAng());
}

KvDbCircle::KvDbCircle(const KvGePoint3d& center, const KvGeVector3d& normal, double radius)
    : KvDbCircularCurve(center, normal, radius, 0.0, KvGe::kTwoPi)
{}
