#pragma once

#include "FeatureFixture.h"
#include "ZelxAAbstractPlane3d.h"

using PlanePoints = ZelxAAbstractPlane3d::Points;

/// The upright plane through two points in plan; its normal points to the right of the way between them.
inline PlanePoints Upright(const KvGePoint2d& from, const KvGePoint2d& to)
{
    return {KvGePoint3d(from.x, from.y, 0), KvGePoint3d(to.x, to.y, 0), KvGePoint3d(from.x, from.y, 1)};
}

/// Its normal is +X.
inline PlanePoints PlaneAtX(double x)
{
    return Upright({x, 0}, {x, 1});
}

inline DwgBytes PlaneRecord(const PlanePoints& points)
{
    ZelxAAbstractPlane3d plane;
    plane.SetPoints(points);
    return DwgBytesOf(plane);
}

inline ZelxASingleSegment3d LinePath(const KvGePoint3d& from, const KvGePoint3d& to)
{
    return ZeltGe::SingleSegment3d(from, to);
}

/// A quarter circle from the origin that starts along +X and turns to +Y.
inline ZelxASingleSegment3d ArcPath(double radius)
{
    ZelxASingleSegment3d arc;
    arc.Set(ZeltGe::eArc, {0, 0, 0}, {0.6 * radius, 0.2 * radius, 0}, {radius, radius, 0});
    return arc;
}
