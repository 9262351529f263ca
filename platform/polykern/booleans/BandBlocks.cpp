#include "detail/BandBlocks.h"

namespace Polykern {

std::vector<OrientedBox> blockBoxesOf(std::span<const OrientedBox> boxes)
{
    std::vector<OrientedBox> blocks((boxes.size() + kBandBlockFaces - 1) / kBandBlockFaces);
    for (std::size_t face = 0; face < boxes.size(); ++face)
        blocks[face / kBandBlockFaces] = joined(blocks[face / kBandBlockFaces], boxes[face]);
    return blocks;
}

} // namespace Polykern
