/*
 * Grows a box by points, and by another box through its two extreme corners.
 */
#include "KvDbExtents.h"

#include <algorithm>

void KvDbExtents::addPoint(const KvGePoint3d& point)
{
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
}

void KvDbExtents::addExt(const KvDbExtents& other)
{
    // The corners of fresh extents lie at 1e20 and -1e20 and would stretch this box that far.
    if (!other.isSet())
        return;
    addPoint(other.m_min);
    addPoint(other.m_max);
}
