#pragma once

#include "KvDbExtents.h"
#include "KvGeAngles.h"
#include "KvGeConversions.h"
#include "KvGeMatrix2d.h"
#include "ZELTSectionParams.h"

#include <utility>

namespace ZeltShape {

inline KvGeMatrix2d RotationByDegrees(double degrees)
{
    return KvGeMatrix2d::rotation(degrees * KvGe::kRadiansPerDegree, KvGePoint2d::kOrigin);
}

/// The matrix that turns by the alpha of `placement` and then moves by its offset.
inline KvGeMatrix2d PlacementBy(const ZELTSectionParams& placement)
{
    KvGeMatrix2d matrix;
    matrix.setToRotation(placement.getAlpha(), KvGePoint2d::kOrigin);
    matrix.setTranslation(placement.getOffset().asVector());
    return matrix;
}

/// `shape` transformed by `placement`.
template <class Shape>
Shape Placed(Shape shape, const KvGeMatrix2d& placement)
{
    shape.transformBy(placement);
    return shape;
}

/// A copy of `shape`, turned by the alpha of `placement` and then moved by its offset.
template <class Shape>
Shape Placed(Shape shape, const ZELTSectionParams& placement)
{
    return Placed(std::move(shape), PlacementBy(placement));
}

/// The corners of `extents` as seen from above.
inline void GetCorners(const KvDbExtents& extents, KvGePoint2d& maxCorner, KvGePoint2d& minCorner)
{
    maxCorner = KvGe::to2d(extents.maxPoint());
    minCorner = KvGe::to2d(extents.minPoint());
}

} // namespace ZeltShape
