#pragma once

#include "KvGePlane.h"
#include "PolykernTransf3d.h"

/// Conversions between the host's values and the modeller's. Points and vectors convert by themselves.
namespace ZeltGe {

inline KvGePlane Convert(const Polykern::Plane& plane)
{
    const KvGeVector3d normal = plane.normal;
    return {KvGePoint3d::kOrigin - normal * plane.constant, normal};
}

inline Polykern::Plane Convert(const KvGePlane& plane)
{
    return {plane.pointOnPlane(), plane.normal()};
}

inline Polykern::Transf3d Convert(const KvGeMatrix3d& matrix)
{
    return {matrix * KvGePoint3d::kOrigin, matrix * KvGeVector3d::kXAxis, matrix * KvGeVector3d::kYAxis,
            matrix * KvGeVector3d::kZAxis};
}

} // namespace ZeltGe
