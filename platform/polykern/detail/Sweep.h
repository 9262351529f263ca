#pragma once

#include "detail/Profile.h"

namespace Polykern {

/// The corners of a profile at one station of a sweep.
using Ring = std::vector<Point3d>;

/// A stretch over which a profile moves in one manner.
struct SweepLeg
{
    enum class Motion
    {
        straight, ///< Along the direction of the axis.
        turn,     ///< About the axis.
        twisted,
    };

    Motion motion = Motion::straight;
    Line3d axis;
    Transf3d startPlacement;
    Transf3d endPlacement;
    std::vector<Ring> rings;

    /// Appends the ring of `profile` under `placement`.
    void addStation(const Profile& profile, const Transf3d& placement);
};

/// Throws unless a turn about `axis` carries the whole placed profile to the side of its normal.
void requireClearOfAxis(const Profile& profile, const Transf3d& placement, const Line3d& axis);

/// The solid between the rings, capped unless it is closed. The profile's normal must point the way of
/// the sweep, and each leg begin with the ring that the one before it ends with.
Body buildSweep(const Profile& profile, const std::vector<SweepLeg>& legs, bool isClosed);

/// The surface that the edge from `corner` of the profile sweeps on a leg.
Surface sweptSurface(const Profile& profile, std::size_t corner, const SweepLeg& leg);

} // namespace Polykern
