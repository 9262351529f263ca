/*
 * Adds or drops the z coordinate of points and vectors, so a trip to the plane and back loses the
 * height unless the caller passes it again.
 */
#pragma once

#include "KvGePoint2d.h"
#include "KvGePoint3d.h"

/// Conversions between space and its XY plane.
namespace KvGe {

inline KvGePoint3d to3d(const KvGePoint2d& point, double z = 0.0)
{
    return {point.x, point.y, z};
}

inline KvGeVector3d to3d(const KvGeVector2d& vector, double z = 0.0)
{
    return {vector.x, vector.y, z};
}

inline KvGePoint2d to2d(const KvGePoint3d& point)
{
    return {point.x, point.y};
}

inline KvGeVector2d to2d(const KvGeVector3d& vector)
{
    return {vector.x, vector.y};
}

} // namespace KvGe
