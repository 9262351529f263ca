#pragma once

#include "ZELXGeUtils_export.h"
#include "ZeltGePolyline.h"
#include "ZelxASingleSegment2d.h"

#include <vector>

namespace ZelxGe {

/// 0.05°: up to this angle a turn counts as none, and two directions as parallel.
inline constexpr double kAngleTolerance = 0.0008726646259971648;

/// Scale about the origin.
ZELXGEUTILS_EXPORT void Scale(KvGePoint3d& point, double factor);
ZELXGEUTILS_EXPORT void Scale(KvGePoint2d& point, double factor);

/// Transforms the point at height 0 and drops its new height.
ZELXGEUTILS_EXPORT void TransformPoint2d(KvGePoint2d& point, const KvGeMatrix3d& matrix);

/// Whether the boxes are at most `tolerance` apart on every axis.
ZELXGEUTILS_EXPORT bool ExpExtentsIntersect(const KvDbExtents& one, const KvDbExtents& other,
                                            double tolerance);
/// The same within `gZelxEpsLength`.
ZELXGEUTILS_EXPORT bool ExtentsIntersect(const KvDbExtents& one, const KvDbExtents& other);

/// The angle in (-π, π], negative when it runs clockwise about +Z.
ZELXGEUTILS_EXPORT double GetSignedAngle(const KvGeVector3d& from, const KvGeVector3d& to);
ZELXGEUTILS_EXPORT double GetSignedAngle(const KvGeVector2d& from, const KvGeVector2d& to);

/// The angle at which a text along that direction is readable: `angle` in [0, 2π), less a half turn when
/// it points to the left. Both verticals give π/2. An angle that is not finite is handed back.
ZELXGEUTILS_EXPORT double CorrectAngle(double angle);

/// The parameter of the line's point that is nearest to `point`; a plane point lies at height 0.
ZELXGEUTILS_EXPORT double CalcParamOf(const KvGeLine3d& line, const KvGePoint3d& point);
ZELXGEUTILS_EXPORT double CalcParamOf(const KvGeLine3d& line, const KvGePoint2d& point);
/// An angle, not a length: that from `direction` to `point`, seen from `base`, in (-π, π] about Z.
ZELXGEUTILS_EXPORT double CalcParamOf(const KvGePoint3d& base, const KvGeVector3d& direction,
                                      const KvGePoint3d& point);
ZELXGEUTILS_EXPORT double CalcParamOf(const KvGePoint2d& base, const KvGeVector2d& direction,
                                      const KvGePoint2d& point);

/// The distance between the projections of two points on the segment's line, or the shorter way round
/// its circle.
ZELXGEUTILS_EXPORT double DistanceAlongCurve(const KvGePoint2d& from, const KvGePoint2d& to,
                                             const ZelxASingleSegment2d& segment);

/// The height of an arc over the middle of its chord; 0 for a bulge below `gZelxEpsLength`.
ZELXGEUTILS_EXPORT double GetArcSegmentOffset(double chord, double bulge);
/// The middle of the arc, which for a positive bulge lies to the left of the chord.
ZELXGEUTILS_EXPORT KvGePoint2d GetArcSegmentMidPoint(const KvGePoint2d& start, const KvGePoint2d& end,
                                                     double bulge);

/// Where a line, a line segment or an arc meets `plane`. False for any other curve, for null and for a
/// curve that is parallel to the plane.
ZELXGEUTILS_EXPORT bool intersect(const KvGeCurve3d* curve, const KvGePlane& plane, int& count,
                                  KvGePoint3d& first, KvGePoint3d& second);

/// The line or the arc between the polyline's ends that passes through the middle of the edge on which it
/// gets halfway. False, with `segment` untouched, when there are no two different ends.
ZELXGEUTILS_EXPORT bool ApproximateWithSingleSegment(const ZeltGe::Polyline& polyline,
                                                     ZelxASingleSegment2d& segment);

/// The area that two convex polygons share. Corners less than `tolerance` apart in x count as one.
ZELXGEUTILS_EXPORT double CalcConvexPolygonsIntersectionArea(const std::vector<KvGePoint2d>& one,
                                                             const std::vector<KvGePoint2d>& other,
                                                             double tolerance);

} // namespace ZelxGe
