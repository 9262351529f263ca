/*
 * Finds the place of a new bridge at a corner by comparing turns about the face's normal from the
 * half-edge that leaves.
 */
#include "bridging/Slots.h"

#include "detail/CircleGeometry.h"

namespace Polykern::bridging {

bool opensTowardsAbout(const Edge* corner, const Point3d& target, const Vector3d& normal)
{
    if (isLone(corner) || corner->prev()->vertex() == corner->next()->vertex())
        return true;
    return turnAbout(corner->vector(), target - corner->point(), normal) <
           turnAbout(corner->vector(), -corner->prev()->vector(), normal);
}

Edge* slotTowards(Edge* corner, const Point3d& target, const Vector3d& normal)
{
    Edge* slot = corner;
    while (!opensTowardsAbout(slot, target, normal)) {
        // The walk ends without a slot at a border, or once it is back at `corner`.
        if (!slot->prev()->isBridge() || slot->prev()->partner() == corner)
            return nullptr;
        slot = slot->prev()->partner();
    }
    return slot;
}

} // namespace Polykern::bridging
