/*
 * Reuses an outline's blocks and filed corners from one mending to the next where they still fit,
 * and makes them afresh only if the caller has a place to keep them.
 */
#include "bridging/KnownOutline.h"

#include "bridging/Bridges.h"

#include <memory>

namespace Polykern::bridging {

KeptBlocks::KeptBlocks(Edge* first, const PlaneFrame& frame)
    : first(first), frame(frame), blocks(first, frame), corners(blocks.cornerCount())
{
    // The number 0 is a placeholder: `OwnCorners` puts the outline's own number in its stead.
    corners.fileContour(first, 0);
}

std::shared_ptr<const KeptBlocks> keptOutlineOf(Edge* first, const PlaneFrame& frame, const Mending& mending)
{
    const std::shared_ptr<const KeptBlocks>& given = mending.outlineBlocks;
    if (given && given->fits(first, frame)) {
        if (mending.keptOutlineBlocks)
            *mending.keptOutlineBlocks = given;
        return given;
    }
    if (!mending.keptOutlineBlocks)
        return nullptr;
    auto made = std::make_shared<const KeptBlocks>(first, frame);
    // A short outline's blocks are returned but not kept.
    if (made->blocks.hasBlocks())
        *mending.keptOutlineBlocks = made;
    return made;
}

std::size_t outlineOf(const Mending& mending, const Vector3d& normal)
{
    return mending.outline ? *mending.outline : largestContour(mending.contours, normal);
}

} // namespace Polykern::bridging
