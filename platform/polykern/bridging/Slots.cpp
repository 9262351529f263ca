#include "bridging/Slots.h"

#include "detail/CircleGeometry.h"

namespace Polykern::bridging {

/// `opensTowards` in a face whose plane has `normal`, which the half-edges need not name yet.
bool opensTowardsAbout(const Edge* corner, const Point3d& target, const Vector3d& normal)
{
    if (isLone(corner) || corner->prev()->vertex() == corner->next()->vertex())
        return true;
    return turnAbout(corner->vector(), target - corner->point(), normal) <
           turnAbout(corner->vector(), -corner->prev()->vector(), normal);
}

/// Among `corner` and the bridges that leave its start, the one before which a bridge to `target` belongs,
/// in a face whose plane has `normal`.
Edge* slotTowards(Edge* corner, const Point3d& target, const Vector3d& normal)
{
    Edge* slot = corner;
    while (!opensTowardsAbout(slot, target, normal)) {
        if (!slot->prev()->isBridge() || slot->prev()->partner() == corner)
            return nullptr;
        slot = slot->prev()->partner();
    }
    return slot;
}

} // namespace Polykern::bridging
