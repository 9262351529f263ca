#pragma once

#include "KvGePoint2d.h"
#include "KvGePoint3d.h"
#include "KvGeVector3d.h"
#include "ZelxASingleSegment3d.h"

#include <cmath>

namespace ZelxGe::detail {

/// Whether every coordinate is a number, neither infinite nor NaN.
inline bool IsFinite(const KvGePoint2d& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

inline bool IsFinite(const KvGePoint3d& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline bool IsFinite(const KvGeVector3d& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

/// Whether all three of its points are finite.
inline bool IsFinite(const ZelxASingleSegment3d& segment)
{
    return IsFinite(segment.GetFirstPoint()) && IsFinite(segment.GetCurveSecondPoint()) &&
           IsFinite(segment.GetCircleThirdPoint());
}

} // namespace ZelxGe::detail
