#pragma once

#include "KvGeVector3d.h"

namespace ZelrReGeUtl {

/// The angle in [-π, π] from one vector to another, counter-clockwise about the unit vector `normal`.
inline double GetSignedAngle(const KvGeVector3d& from, const KvGeVector3d& to, const KvGeVector3d& normal)
{
    return from.signedAngleTo(to, normal);
}

} // namespace ZelrReGeUtl
