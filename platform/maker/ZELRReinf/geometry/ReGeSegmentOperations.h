#pragma once

#include "KvGePoint3d.h"
#include "KvGeVector3d.h"
#include "ZELRReinf_export.h"

/// Three points of a segment, the unit tangent at each, and its length.
struct ReGeExtends
{
    KvGePoint3d first;
    KvGePoint3d middle;
    KvGePoint3d last;
    KvGeVector3d firstTangent;
    KvGeVector3d middleTangent;
    KvGeVector3d lastTangent;
    double length = 0.0;
};

/// One segment of a bar, in the world.
class ZELRREINF_EXPORT ReGeSegmentOperations
{
public:
    /// The segment types.
    static constexpr long kLine = 0;
    static constexpr long kArc = 1;

    ReGeSegmentOperations(const KvGePoint3d& first, const KvGePoint3d& last);
    ReGeSegmentOperations(const KvGePoint3d& first, const KvGePoint3d& middle, const KvGePoint3d& last);

    long GetSegType() const { return m_type; }
    bool GetAbsPoints(KvGePoint3d& first, KvGePoint3d& middle, KvGePoint3d& last) const;
    const ReGeExtends& GetExtends() const { return m_extends; }

private:
    long m_type;
    ReGeExtends m_extends;
};
