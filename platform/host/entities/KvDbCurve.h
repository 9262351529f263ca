#pragma once

#include "KvDbEntity.h"
#include "KvDbExtents.h"
#include "kvdbent_export.h"

/// An entity that is a single curve.
class KVDBENT_EXPORT KvDbCurve : public KvDbEntity
{
public:
    KVRX_DECLARE_MEMBERS(KvDbCurve)

    virtual bool isClosed() const = 0;
    virtual Kvad::ErrorStatus getStartPoint(KvGePoint3d& point) const = 0;
    virtual Kvad::ErrorStatus getEndPoint(KvGePoint3d& point) const = 0;

    /// Replaces `extents` by the curve's box, arcs included.
    virtual Kvad::ErrorStatus getGeomExtents(KvDbExtents& extents) const = 0;
};
