#pragma once

#include "PolykernEntities.h"

// Where a bridge leaves a corner of a face's loop, among the bridges that leave it already.
namespace Polykern::bridging {

/// Whether `corner` stands for a vertex that lies alone in the face.
inline bool isLone(const Edge* corner)
{
    return corner->next() == corner;
}

/// `opensTowards` in a face whose plane has `normal`, which the half-edges need not name yet.
bool opensTowardsAbout(const Edge* corner, const Point3d& target, const Vector3d& normal);

/// Among `corner` and the bridges that leave its start, the one before which a bridge to `target` belongs,
/// in a face whose plane has `normal`.
Edge* slotTowards(Edge* corner, const Point3d& target, const Vector3d& normal);

} // namespace Polykern::bridging
