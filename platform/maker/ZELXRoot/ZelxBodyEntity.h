#pragma once

#include "ZELXRoot_export.h"
#include "ZeltEntity.h"
#include "ZeltGeMultiBody.h"
#include "ZelxAConnection.h"
#include "ZelxIBody.h"
#include "ZelxIGeAxialEntity.h"
#include "ZelxIGeEntity.h"

#include <optional>

/// A structural member in a drawing. At first it has neither a solid nor an axis, and stands in the
/// world's coordinate system.
class ZELXROOT_EXPORT ZelxBodyEntity : public ZeltEntity,
                                       public ZelxIBody,
                                       public ZelxIGeEntity,
                                       private ZelxIGeAxialEntity
{
public:
    KVRX_DECLARE_MEMBERS(ZelxBodyEntity)

    /// Until it is given one of its own, the cutting solid is the member's own solid.
    void SetSolid(ZeltGe::MultiBody solid, ESolid which = eOwnSolid);
    const ZeltGe::MultiBody* GetSolid(ESolid which) const override;
    std::vector<ZelxAConnection>* GetConnections() override;

    /// Places the member on `axis`: its reference segment, or the centre line of its only span.
    void SetAxis(const ZelxASingleSegment3d& axis, EKind kind = eOnSegment);
    /// Null for a member without an axis.
    const ZelxIGeAxialEntity* GeAxialEntity() const;

    EKind GetKind() const override { return m_kind; }
    KvGeMatrix3d GetCoordSystem() const override { return m_coordSystem; }
    /// Both throw `std::logic_error` for a member of another kind, the second also for any line but the axis.
    ZelxASingleSegment3d GetRefSegment() const override;
    ZelxASingleSegment3d GetRefSegment(int span, int foothold) const override;

    /// Moves the solids, the placement and the connections.
    Kvad::ErrorStatus transformBy(const KvGeMatrix3d& transform) override;

private:
    ZelxASingleSegment2d GetAxis() const override;

    std::optional<ZeltGe::MultiBody> m_ownSolid;
    std::optional<ZeltGe::MultiBody> m_cuttingSolid;
    std::vector<ZelxAConnection> m_connections;
    EKind m_kind = eOnOutline;
    KvGeMatrix3d m_coordSystem;
    ZelxASingleSegment3d m_axis;
};
