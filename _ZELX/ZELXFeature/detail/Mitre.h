#pragma once

#include "ZeltGeMultiBody.h"
#include "detail/LimitPlane.h"

/// No adjustment moves a limit plane this far.
inline constexpr double kFarthestAdjustment = 500.0;

/// Where two members meet.
struct MitreJoint
{
    /// The plane that parts them so far.
    KvGePlane limit;
    /// The line through the joint that their side faces run along. The longer the direction, the more
    /// exactly they have to.
    KvGePoint3d point;
    KvGeVector3d direction;
};

struct MitreMember
{
    const ZeltGe::MultiBody& solid;
    /// The sides of a curved member are facets, and the mitre does not go beyond those that it starts from.
    bool isCurved = false;
};

/// The plane through the two lines in which the side faces of the members meet. None unless both have a
/// face across the limit on either side, and the plane is near the limit in place and in direction.
std::optional<PlanePoints> FindMitre(const MitreJoint& joint, const MitreMember& own,
                                     const MitreMember& partner);
