#pragma once

#include "KvArray.h"
#include "ZelxComposedProfile.h"
#include "ZelxComposedProfile3d.h"
#include "ZelxExtents2d.h"

/// Conversions between space and its XY plane.
namespace ZelxGe {

/// Down into the plane, by dropping z. Segments keep their stored type, and vectors are not normalised.
/// Unset extents give an unset box.
ZELXGEUTILS_EXPORT KvGePoint2d CastXY(const KvGePoint3d& point);
ZELXGEUTILS_EXPORT KvGeVector2d CastXY(const KvGeVector3d& vector);
ZELXGEUTILS_EXPORT KvGeLineSeg2d CastXY(const KvGeLineSeg3d& line);
ZELXGEUTILS_EXPORT KvGeLine2d CastXY(const KvGeLine3d& line);
ZELXGEUTILS_EXPORT ZelxASegment2d CastXY(const ZelxASegment3d& segment);
ZELXGEUTILS_EXPORT ZelxASingleSegment2d CastXY(const ZelxASingleSegment3d& segment);
ZELXGEUTILS_EXPORT ZelxExtents2d CastXY(const KvDbExtents& extents);
ZELXGEUTILS_EXPORT KvArray<KvGePoint2d> CastXY(const KvArray<KvGePoint3d>& points);
ZELXGEUTILS_EXPORT ZelxContour CastXY(const ZelxContour3d& contour);
ZELXGEUTILS_EXPORT ZelxProfile CastXY(const ZelxProfile3d& profile);
ZELXGEUTILS_EXPORT ZelxComposedProfile CastXY(const ZelxComposedProfile3d& profiles);

/// Up into space, at height `z`. A vector takes `z` as its third component; a line stays horizontal.
ZELXGEUTILS_EXPORT KvGePoint3d CastXY(const KvGePoint2d& point, double z);
ZELXGEUTILS_EXPORT KvGeVector3d CastXY(const KvGeVector2d& vector, double z);
ZELXGEUTILS_EXPORT KvGeLine3d CastXY(const KvGeLine2d& line, double z);
ZELXGEUTILS_EXPORT ZelxASegment3d CastXY(const ZelxASegment2d& segment, double z);
ZELXGEUTILS_EXPORT ZelxASingleSegment3d CastXY(const ZelxASingleSegment2d& segment, double z);
ZELXGEUTILS_EXPORT KvArray<KvGePoint3d> CastXY(const KvArray<KvGePoint2d>& points, double z);
ZELXGEUTILS_EXPORT ZelxContour3d CastXY(const ZelxContour& contour, double z);
ZELXGEUTILS_EXPORT ZelxProfile3d CastXY(const ZelxProfile& profile, double z);
ZELXGEUTILS_EXPORT ZelxComposedProfile3d CastXY(const ZelxComposedProfile& profiles, double z);

/// Along Z onto `plane`. A curve is carried by its three points, and segments take their real type.
/// A vertical plane answers false and leaves `out` untouched, or empty if that is a contour.
ZELXGEUTILS_EXPORT bool CastXY(const KvGePlane& plane, const KvGePoint2d& point, KvGePoint3d& out);
ZELXGEUTILS_EXPORT bool CastXY(const KvGePlane& plane, const KvGeVector2d& vector, KvGeVector3d& out);
ZELXGEUTILS_EXPORT bool CastXY(const KvGePlane& plane, const ZelxASegment2d& segment, ZelxASegment3d& out);
ZELXGEUTILS_EXPORT bool CastXY(const KvGePlane& plane, const ZelxASingleSegment2d& segment,
                               ZelxASingleSegment3d& out);
ZELXGEUTILS_EXPORT bool CastXY(const KvGePlane& plane, const ZelxContour& contour, ZelxContour3d& out);

} // namespace ZelxGe
