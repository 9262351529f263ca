#pragma once

#include "KvDbCurve.h"

/// A straight line between two points.
class KVDBENT_EXPORT KvDbLine : public KvDbCurve
{
public:
    KVRX_DECLARE_MEMBERS(KvDbLine)

    KvDbLine() = default;
    KvDbLine(const KvGePoint3d& start, const KvGePoint3d& end) : m_start(start), m_end(end) {}

    KvGePoint3d startPoint() const { return m_start; }
    KvGePoint3d endPoint() const { return m_end; }

    bool isClosed() const override { return false; }
    Kvad::ErrorStatus getStartPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getEndPoint(KvGePoint3d& point) const override;
    Kvad::ErrorStatus getGeomExtents(KvDbExtents& extents) const override;

private:
    KvGePoint3d m_start;
    KvGePoint3d m_end;
};
