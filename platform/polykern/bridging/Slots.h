#pragma once

#include "PolykernEntities.h"

// Where a bridge leaves a corner of a face's loop, among the bridges that leave it already.
namespace Polykern::bridging {

/// Whether `corner` stands for a vertex that lies alone in the face.
inline bool isLone(const Edge* corner)
{
    return corner->next() == corner;
}

/// Whether the face opens towards `target` at the start of `corner`: turning counter-clockwise about
/// `normal`, the face's, from `corner` the way there comes before the half-edge that arrives, reversed. A
/// lone vertex, or a corner where the loop turns back, opens every way. The half-edges need not name the
/// face yet.
bool opensTowardsAbout(const Edge* corner, const Point3d& target, const Vector3d& normal);

/// Among `corner` and the bridges that leave its start, the one before which a bridge to `target` belongs,
/// in a face whose plane has `normal`.
Edge* slotTowards(Edge* corner, const Point3d& target, const Vector3d& normal);

} // namespace Polykern::bridging
