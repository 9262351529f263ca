/*
 * Grows a box from points and tests it against points, boxes and chords. Composed profiles are
 * broken down into profiles, contours and segments until single points widen the box. The unset
 * state needs no special handling in this, because its inverted limits give way to the first point
 * and fail the containment tests.
 */
#include "ZelxExtents2d.h"

#include "ZelxComposedProfile.h"

#include <algorithm>

namespace {

constexpr int kCorners = 4;

void AddDefiningPoints(ZelxExtents2d& box, const ZelxASegment2d& segment)
{
    // The last point is left to the caller: in a closed contour it is the first point of the next
    // segment, while a single segment has to add it itself.
    box.Add(segment.GetFirstPoint());
    if (!segment.IsLineSegment()) {
        box.Add(segment.GetCurveSecondPoint());
        box.Add(segment.GetCircleThirdPoint());
    }
}

} // namespace

void ZelxExtents2d::Set(const KvGePoint2d& corner, const KvGePoint2d& opposite)
{
    // Both results are worked out before either is stored, since the arguments may refer to this
    // box's own corners.
    const KvGePoint2d minimum(std::min(corner.x, opposite.x), std::min(corner.y, opposite.y));
    const KvGePoint2d maximum(std::max(corner.x, opposite.x), std::max(corner.y, opposite.y));
    m_min = minimum;
    m_max = maximum;
}

KvGePoint2d ZelxExtents2d::Corner(int index) const
{
    switch (index % kCorners) {
    case 1:
        return {m_max.x, m_min.y};
    case 2:
        return m_max;
    case 3:
        return {m_min.x, m_max.y};
    default:
        return m_min;
    }
}

void ZelxExtents2d::Add(const KvGePoint2d& point)
{
    // The first point must set both limits: adding (3, 4) to an unset box makes both corners (3,
    // 4).
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y));
}

void ZelxExtents2d::Add(const ZelxASingleSegment2d& segment)
{
    AddDefiningPoints(*this, segment);
    Add(segment.GetLastPoint());
}

void ZelxExtents2d::Add(const ZelxContour& contour)
{
    for (const ZelxASegment2d& segment : contour)
        AddDefiningPoints(*this, segment);
}

void ZelxExtents2d::Add(const ZelxProfile& profile)
{
    Add(profile.GetContour());
    for (const ZelxContour& hole : profile.GetHoles())
        Add(hole);
}

void ZelxExtents2d::Add(const ZelxComposedProfile& profiles)
{
    for (const ZelxProfile& profile : profiles)
        Add(profile);
}

void ZelxExtents2d::Extend(double margin)
{
    // Shrinking by more than half a side unsets the box: a side from 0 to 4 with a margin of -3
    // becomes 3 to 1.
    m_min -= {margin, margin};
    m_max += {margin, margin};
}

bool ZelxExtents2d::IsInside(const KvGePoint2d& point, bool strict) const
{
    if (strict)
        return m_min.x < point.x && point.x < m_max.x && m_min.y < point.y && point.y < m_max.y;
    return m_min.x <= point.x && point.x <= m_max.x && m_min.y <= point.y && point.y <= m_max.y;
}

bool ZelxExtents2d::Includes(const ZelxExtents2d& other, bool strict) const
{
    return IsInside(other.m_min, strict) && IsInside(other.m_max, strict);
}

bool ZelxExtents2d::Intersects(const ZelxExtents2d& other, double tolerance) const
{
    const auto overlapOn = [&](int axis) {
        // The gap is judged on each axis alone, so boxes 3 apart in x and 4 in y intersect at a
        // tolerance of 4.
        return m_max[axis] >= other.m_min[axis] - tolerance && other.m_max[axis] >= m_min[axis] - tolerance;
    };
    return overlapOn(0) && overlapOn(1);
}

bool ZelxExtents2d::Intersects(const ZelxASingleSegment2d& segment) const
{
    const KvGePoint2d& start = segment.GetFirstPoint();
    const KvGePoint2d& end = segment.GetLastPoint();
    if (IsInside(start, false) || IsInside(end, false))
        return true;
    if (!Intersects(ZelxExtents2d(start, end), 0.0))
        return false;

    // Both ends are outside by now, but overlapping boxes prove nothing yet: for a box from (0, 0)
    // to (2, 2), the chord from (-2, 1) to (1, 4) passes the corner by. Only a meeting with a side
    // decides; Corner(4) wraps to the minimum and closes the round.
    const ZeltGe::Segment chord(start, end);
    for (int side = 0; side < kCorners; ++side) {
        if (chord.Intersects(Corner(side), Corner(side + 1), true) != ZeltGe::Segment::eApart)
            return true;
    }
    return false;
}
