/*
 * Keeps the corners of a bar as world points beside the attributes that describe the same bar. The
 * constructor fills both from one polygon; the geometry queries read the points alone, so a later
 * attribute write does not change their answers.
 */
#include "ZelrRealBar.h"

using namespace Zelr;

ZelrRealBar::ZelrRealBar(const ZelrPolygon& polygon, bool hasStartHook, bool hasEndHook)
    : m_points(polygon.Points())
{
    Attributes().AddLists({Polygon::kAttribute, RealHooks::kAttribute});
    polygon.StoreIn(this);
    ZelrHwIData(this).SetList(RealHooks::kType, {hasStartHook, hasEndHook});
}

std::unique_ptr<ZelrData> ZelrRealBar::Clone() const
{
    return std::make_unique<ZelrRealBar>(*this);
}

KvGePoint3d ZelrRealBar::GetPoint(int index) const
{
    // kBasePoint is -1, so it has to become 0 before the range check would reject it.
    const int position = index == kBasePoint ? 0 : index;
    return position >= 0 && position < std::ssize(m_points) ? m_points[position] : KvGePoint3d();
}

KvGeVector3d ZelrRealBar::GetDirection() const
{
    return m_points.size() < 2 ? KvGeVector3d() : (m_points[1] - m_points[0]).normal();
}

KvGeVector3d ZelrRealBar::MakeDirection(const ZelrHookAngles& hooks, const KvGeVector3d& hint) const
{
    const KvGeVector3d along = GetDirection();
    for (const KvGePoint3d& point : m_points) {
        // The first point, and those in line with the first segment, give a zero normal, so the
        // first corner off that line decides the plane.
        const KvGeVector3d normal = along.crossProduct((point - m_points[0]).normal()).normal();
        if (!normal.isZeroLength())
            return normal.dotProduct(hint) < 0.0 ? -normal : normal;
    }

    const bool hasHook = hooks.start != 0.0 || hooks.end != 0.0;
    // Drops the part of the hint that runs along the bar: along (1,0,0) with hint (1,0,2) leaves
    // (0,0,2), hence (0,0,1).
    return hasHook ? (hint - along * hint.dotProduct(along)).normal() : KvGeVector3d();
}
