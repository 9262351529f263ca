#include "KvDbExtents.h"

#include "KvGeMatrix3d.h"

#include <algorithm>

void KvDbExtents::addPoint(const KvGePoint3d& point)
{
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
}

void KvDbExtents::addExt(const KvDbExtents& other)
{
    if (!other.isSet())
        return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}

void KvDbExtents::expandBy(const KvGeVector3d& shift)
{
    if (isSet())
        addExt({m_min + shift, m_max + shift});
}

void KvDbExtents::transformBy(const KvGeMatrix3d& matrix)
{
    if (!isSet())
        return;

    KvDbExtents transformed;
    for (const double x : {m_min.x, m_max.x}) {
        for (const double y : {m_min.y, m_max.y}) {
            for (const double z : {m_min.z, m_max.z})
                transformed.addPoint(matrix * KvGePoint3d(x, y, z));
        }
    }
    *this = transformed;
}
