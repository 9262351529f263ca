/*
 * Holds the placement arithmetic: scaling reaches the offset and both box corners but not the
 * angle, and a reset clears the placement while leaving the box as it stands.
 */
#include "ZELTSectionParams.h"

bool ZELTSectionParams::operator==(const ZELTSectionParams& other) const
{
    return m_offset == other.m_offset && m_alpha == other.m_alpha && m_point == other.m_point;
}

void ZELTSectionParams::getBoundaries(KvGePoint2d& maxCorner, KvGePoint2d& minCorner) const
{
    maxCorner = m_maxCorner;
    minCorner = m_minCorner;
}

void ZELTSectionParams::scaleBy(double factor)
{
    m_offset *= factor;
    m_minCorner *= factor;
    m_maxCorner *= factor;
}

void ZELTSectionParams::resetPlacement()
{
    m_offset = KvGePoint2d();
    m_alpha = 0.0;
    m_point = 0;
}
