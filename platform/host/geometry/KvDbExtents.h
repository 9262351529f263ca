#pragma once

#include "KvGePoint3d.h"

class KvGeCircArc3d;

/// A box along the world axes. Fresh extents are unset: their minimum lies above their maximum.
class KVGE_EXPORT KvDbExtents
{
public:
    KvDbExtents() = default;
    KvDbExtents(const KvGePoint3d& minimum, const KvGePoint3d& maximum) : m_min(minimum), m_max(maximum) {}

    KvGePoint3d minPoint() const { return m_min; }
    KvGePoint3d maxPoint() const { return m_max; }
    bool isSet() const { return m_min.x <= m_max.x && m_min.y <= m_max.y && m_min.z <= m_max.z; }

    void set(const KvGePoint3d& minimum, const KvGePoint3d& maximum) { *this = {minimum, maximum}; }
    void addPoint(const KvGePoint3d& point);
    /// Grows to hold the whole arc, not only its ends.
    void addArc(const KvGeCircArc3d& arc);
    /// Adding unset extents changes nothing.
    void addExt(const KvDbExtents& other);

private:
    static constexpr double kFar = 1e20;

    KvGePoint3d m_min{kFar, kFar, kFar};
    KvGePoint3d m_max{-kFar, -kFar, -kFar};
};
