#include "KvDbLine.h"

KVRX_DEFINE_MEMBERS(KvDbLine, KvDbCurve)

Kvad::ErrorStatus KvDbLine::getStartPoint(KvGePoint3d& point) const
{
    point = m_start;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbLine::getEndPoint(KvGePoint3d& point) const
{
    point = m_end;
    return Kvad::eOk;
}

Kvad::ErrorStatus KvDbLine::getGeomExtents(KvDbExtents& extents) const
{
    extents.set(m_start, m_start);
    extents.addPoint(m_end);
    return Kvad::eOk;
}
