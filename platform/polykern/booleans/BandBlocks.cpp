/*
 * Groups a list of boxes into runs of kBandBlockFaces and joins each run into one box, with
 * leading blocks copied from `kept` where given.
 */
#include "detail/BandBlocks.h"

#include <algorithm>

namespace Polykern {

std::vector<OrientedBox> blockBoxesOf(std::span<const OrientedBox> boxes)
{
    return blockBoxesOf(boxes, {});
}

std::vector<OrientedBox> blockBoxesOf(std::span<const OrientedBox> boxes, std::span<const OrientedBox> kept)
{
    std::vector<OrientedBox> blocks((boxes.size() + kBandBlockFaces - 1) / kBandBlockFaces);
    const std::size_t keptCount = std::min(kept.size(), blocks.size());
    std::copy_n(kept.begin(), keptCount, blocks.begin());
    // With two blocks kept, joining starts at face 2 * kBandBlockFaces.
    for (std::size_t face = keptCount * kBandBlockFaces; face < boxes.size(); ++face)
        blocks[face / kBandBlockFaces] = joined(blocks[face / kBandBlockFaces], boxes[face]);
    return blocks;
}

} // namespace Polykern
