#pragma once

#include "ZELXGeUtils_export.h"
#include "ZelxASingleSegment2d.h"

#include <cfloat>

class ZelxComposedProfile;
class ZelxContour;
class ZelxProfile;

/// A box along the axes of the plane. At first it is unset: its minimum lies above its maximum.
class ZELXGEUTILS_EXPORT ZelxExtents2d
{
public:
    ZelxExtents2d() = default;
    ZelxExtents2d(const KvGePoint2d& corner, const KvGePoint2d& opposite) { Set(corner, opposite); }

    /// Any two opposite corners will do.
    void Set(const KvGePoint2d& corner, const KvGePoint2d& opposite);
    void Unset() { *this = {}; }
    bool IsSet() const { return m_max.x >= m_min.x && m_max.y >= m_min.y; }

    const KvGePoint2d& Min() const { return m_min; }
    const KvGePoint2d& Max() const { return m_max; }
    KvGePoint2d Center() const { return m_min + (m_max - m_min) / 2.0; }
    /// Counter-clockwise from the minimum, round and round. Every negative index gives the minimum.
    KvGePoint2d Corner(int index) const;

    void Add(const KvGePoint2d& point);
    /// Curves count by their three defining points, so they can bulge beyond the box. Holes count too.
    void Add(const ZelxASingleSegment2d& segment);
    void Add(const ZelxContour& contour);
    void Add(const ZelxProfile& profile);
    void Add(const ZelxComposedProfile& profiles);
    /// Moves every side outwards; a negative `margin` shrinks the box.
    void Extend(double margin);

    /// The sides count as inside unless the test is `strict`.
    bool IsInside(const KvGePoint2d& point, bool strict) const;
    bool Includes(const ZelxExtents2d& other, bool strict) const;
    /// Boxes that are up to `tolerance` apart intersect.
    bool Intersects(const ZelxExtents2d& other, double tolerance) const;
    /// Whether the chord of `segment` meets the box.
    bool Intersects(const ZelxASingleSegment2d& segment) const;

private:
    KvGePoint2d m_min{FLT_MAX, FLT_MAX};
    KvGePoint2d m_max{-FLT_MAX, -FLT_MAX};
};
