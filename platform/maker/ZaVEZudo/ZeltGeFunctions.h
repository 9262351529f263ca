#pragma once

#include "KvGe.h"
#include "ZeltGeEpsilon.h"

#include <span>

namespace ZeltGe {

/// The number of facets for one arc of that radius and sweep: at least 1, and for a whole circle a
/// multiple of 4 from 16 to 128 that strays no more than 0.5 from it where that suffices.
ZAVEZUDO_EXPORT int CircleApproxNum(double radius, double angle);

/// The angle between two vectors in (-π, π], negative when it runs clockwise about +Z.
ZAVEZUDO_EXPORT double GetSignedAngle(const KvGeVector3d& from, const KvGeVector3d& to);

/// The bulge of the arc of `radius`, at most a half circle, that swells towards `side`. It is 0 when
/// the points coincide or are too far apart.
ZAVEZUDO_EXPORT double GetArcBulge(const KvGePoint2d& start, const KvGePoint2d& end, const KvGeVector2d& side,
                                   double radius);

/// The sine of `degrees`: the bound on a product of unit vectors that are that far from being
/// perpendicular (their dot product) or parallel (the length of their cross product).
ZAVEZUDO_EXPORT double GetDotProdEpsForDeg(double degrees, bool parallel);

/// The rearmost and the foremost of `points` along `direction`; false without points or direction.
ZAVEZUDO_EXPORT bool FindFahrestPoints(const KvGeVector3d& direction, std::span<const KvGePoint3d> points,
                                       KvGePoint3d& rearmost, KvGePoint3d& foremost);

/// A point within `LengthMM` of the boundary is inside unless the test is `strict`.
ZAVEZUDO_EXPORT bool IsPointInExtents(const KvGePoint3d& point, const KvDbExtents& extents, bool strict);

} // namespace ZeltGe
