#include "bridging/KnownOutline.h"

#include "bridging/Bridges.h"

#include <memory>

namespace Polykern::bridging {

CornerBlocks outlineBlocksOf(Edge* first, const PlaneFrame& frame, const Mending& mending)
{
    const std::shared_ptr<const KeptBlocks>& given = mending.outlineBlocks;
    if (given && given->fits(first, frame)) {
        if (mending.keptOutlineBlocks)
            *mending.keptOutlineBlocks = given;
        return given->blocks;
    }
    CornerBlocks blocks(first, frame);
    if (mending.keptOutlineBlocks && blocks.hasBlocks())
        *mending.keptOutlineBlocks = std::make_shared<const KeptBlocks>(KeptBlocks{first, frame, blocks});
    return blocks;
}

std::size_t outlineOf(const Mending& mending, const Vector3d& normal)
{
    return mending.outline ? *mending.outline : largestContour(mending.contours, normal);
}

} // namespace Polykern::bridging
