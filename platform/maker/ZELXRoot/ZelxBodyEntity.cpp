/*
 * Keeps a structural member's solids, connections and placement, and moves them together.
 * `SetAxis` stores one axis and a kind, and the kind decides which of the axis queries answer:
 * both `GetRefSegment` overloads return the same `m_axis`, one for `eOnSegment` and the other for
 * `eOnSpans`.
 */
#include "ZelxBodyEntity.h"

#include <stdexcept>

KVRX_DEFINE_MEMBERS(ZelxBodyEntity, ZeltEntity)

namespace {

constexpr int kCentreFoothold = 4;

} // namespace

void ZelxBodyEntity::SetSolid(ZeltGe::MultiBody solid, ESolid which)
{
    (which == eCuttingSolid ? m_cuttingSolid : m_ownSolid) = std::move(solid);
}

const ZeltGe::MultiBody* ZelxBodyEntity::GetSolid(ESolid which) const
{
    if (which == eCuttingSolid && m_cuttingSolid)
        return &*m_cuttingSolid;
    return m_ownSolid ? &*m_ownSolid : nullptr;
}

std::vector<ZelxAConnection>* ZelxBodyEntity::GetConnections()
{
    return isWriteEnabled() ? &m_connections : nullptr;
}

void ZelxBodyEntity::SetAxis(const ZelxASingleSegment3d& axis, EKind kind)
{
    m_axis = axis;
    m_kind = kind;
}

const ZelxIGeAxialEntity* ZelxBodyEntity::GeAxialEntity() const
{
    // The base is private, so code outside the class cannot convert to it and reaches `GetAxis`
    // through this pointer.
    return m_kind == eOnSegment || m_kind == eOnSpans ? this : nullptr;
}

ZelxASingleSegment3d ZelxBodyEntity::GetRefSegment() const
{
    if (m_kind != eOnSegment)
        throw std::logic_error("the member has no reference segment");
    return m_axis;
}

ZelxASingleSegment3d ZelxBodyEntity::GetRefSegment(int span, int foothold) const
{
    if (m_kind != eOnSpans || span != 0 || foothold != kCentreFoothold)
        throw std::logic_error("the member has no such line");
    return m_axis;
}

Kvad::ErrorStatus ZelxBodyEntity::transformBy(const KvGeMatrix3d& transform)
{
    if (!isWriteEnabled())
        return Kvad::eNotOpenForWrite;
    // Tested before anything moves, so a refused transform leaves the solids, connections and
    // placement as they were.
    if (!transform.isUniScaledOrtho())
        return Kvad::eCannotScaleNonUniformly;

    if (m_ownSolid)
        m_ownSolid->Transform(transform);
    if (m_cuttingSolid)
        m_cuttingSolid->Transform(transform);
    for (ZelxAConnection& connection : m_connections)
        connection.TransformBy(transform);
    // Multiplied from the left, so the transform acts in world coordinates, after the member's own
    // placement.
    m_coordSystem.preMultBy(transform);
    return m_axis.transformBy(transform);
}

ZelxASingleSegment2d ZelxBodyEntity::GetAxis() const
{
    ZelxASingleSegment2d axis;
    // Keeps the definition type and drops the height of its three points.
    axis.Set(m_axis.GetDefinitionType(), KvGe::to2d(m_axis.GetFirstPoint()),
             KvGe::to2d(m_axis.GetCurveSecondPoint()), KvGe::to2d(m_axis.GetLastPoint()));
    return axis;
}
