#pragma once

#include "KvDbExtents.h"
#include "KvGeAngles.h"
#include "KvGeConversions.h"
#include "KvGeMatrix2d.h"
#include "ZELTSectionParams.h"

namespace ZeltShape {

inline KvGeMatrix2d RotationByDegrees(double degrees)
{
    return KvGeMatrix2d::rotation(degrees * KvGe::kRadiansPerDegree, KvGePoint2d::kOrigin);
}

/// A copy of `shape`, turned by the alpha of `placement` and then moved by its offset.
template <class Shape>
Shape Placed(Shape shape, const ZELTSectionParams& placement)
{
    KvGeMatrix2d matrix;
    matrix.setToRotation(placement.getAlpha(), KvGePoint2d::kOrigin);
    matrix.setTranslation(placement.getOffset().asVector());
    shape.transformBy(matrix);
    return shape;
}

/// The corners of `extents` as seen from above.
inline void GetCorners(const KvDbExtents& extents, KvGePoint2d& maxCorner, KvGePoint2d& minCorner)
{
    maxCorner = KvGe::to2d(extents.maxPoint());
    minCorner = KvGe::to2d(extents.minPoint());
}

} // namespace ZeltShape
