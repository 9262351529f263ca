/*
 * Gathers the extents of bodies and makes a box around them with a margin on every side.
 */
#include "ZeltSurroundingsCreator.h"

#include "ZeltGeEpsilon.h"

ZeltSurroundingsCreator::~ZeltSurroundingsCreator() = default;

void ZeltSurroundingsCreator::AddBody(const ZeltGe::MultiBody& body)
{
    KvDbExtents extents;
    if (body.GetExtents(extents))
        m_extents.addExt(extents);
}

bool ZeltSurroundingsCreator::MakeSurroundings(ZeltGe::MultiBody& region, ESurrType kind) const
{
    if (kind != eBox || !m_extents.isSet() || !std::isfinite(m_dimension))
        return false;

    const KvGeVector3d margin(m_dimension, m_dimension, m_dimension);
    const KvGePoint3d corner = m_extents.minPoint() - margin;
    const KvGeVector3d size = m_extents.maxPoint() + margin - corner;
    // A negative margin can use up the box: a side of 100 with a margin of -60 comes to -20 and is
    // refused.
    if (std::min({size.x, size.y, size.z}) < ZeltGe::g_eps.LengthMM())
        return false;

    region = ZeltGe::MultiBody(Polykern::Body::box(corner, size));
    return true;
}
