#pragma once

#include "PolykernEntities.h"
#include "detail/EdgeLoop.h"
#include "detail/FlatBox.h"
#include "detail/OrientedBox.h"
#include "detail/PlaneFrame.h"

#include <cstddef>
#include <span>
#include <vector>

// A long contour's corners in blocks, so that a search about one place walks only the blocks near it.
namespace Polykern::bridging {

/// The corners of a contour in blocks of consecutive ones, each with the box round its corners and the
/// corner after its last, in space and in the frame of the face's plane: so it holds every border that
/// leaves its corners. A contour of few corners is walked whole, never passed over. Bridges made at
/// the corners later leave the blocks as they are.
class CornerBlocks
{
public:
    CornerBlocks(Edge* first, const PlaneFrame& frame) : m_whole{first, 0, {}, kEverywhere}
    {
        forEachEdgeOfContour(first, [&](const Edge* edge) {
            m_whole.box.add(edge->point().asVector());
            ++m_whole.count;
        });
        if (m_whole.count > kCornersForBlocks)
            makeBlocks(first, frame);
    }

    /// The box round all the corners.
    const OrientedBox& box() const { return m_whole.box; }
    /// How many corners the contour has.
    std::size_t cornerCount() const { return static_cast<std::size_t>(m_whole.count); }
    /// Whether the contour is long enough to be walked by blocks.
    bool hasBlocks() const { return !m_blocks.empty(); }

    /// Calls `visit(corner)` for the corners in order from the first, but for those of the blocks that hold
    /// none within `window` and whose flat boxes lie apart from `flatReach`.
    template <class Visitor>
    void forEachNear(const OrientedBox& window, const FlatBox& flatReach, Visitor visit) const
    {
        for (const Block& block : hasBlocks() ? std::span(m_blocks) : std::span(&m_whole, 1)) {
            if (block.box.isApartFrom(window, 0.0) && !block.flatBox.overlaps(flatReach))
                continue;
            Edge* edge = block.first;
            for (int corner = 0; corner < block.count; ++corner, edge = nextPastBridges(edge))
                visit(edge);
        }
    }

    /// Calls `visit(corner)` for the corners in order from the first, but for those of the blocks whose
    /// boxes in space `isPassedOver(box)` holds for. A contour of few corners is walked whole.
    template <class BoxTest, class Visitor>
    void forEachNotPassedOver(BoxTest isPassedOver, Visitor visit) const
    {
        for (const Block& block : hasBlocks() ? std::span(m_blocks) : std::span(&m_whole, 1)) {
            if (hasBlocks() && isPassedOver(block.box))
                continue;
            Edge* edge = block.first;
            for (int corner = 0; corner < block.count; ++corner, edge = nextPastBridges(edge))
                visit(edge);
        }
    }

private:
    static constexpr int kCornersPerBlock = 16;
    /// A contour of no more corners is walked whole, which costs no more than its blocks would.
    static constexpr int kCornersForBlocks = 4 * kCornersPerBlock;
    /// The flat box of the whole contour as one block, which meets every other.
    static constexpr FlatBox kEverywhere{{-FlatBox::kFar, -FlatBox::kFar}, {FlatBox::kFar, FlatBox::kFar}};

    struct Block
    {
        Edge* first;
        int count;
        OrientedBox box;
        FlatBox flatBox;
    };

    void makeBlocks(Edge* first, const PlaneFrame& frame)
    {
        Edge* edge = first;
        do {
            Block& block = m_blocks.emplace_back(Block{edge, 0, {}, {}});
            for (; block.count < kCornersPerBlock && (block.count == 0 || edge != first); ++block.count) {
                block.box.add(edge->point().asVector());
                block.flatBox.add(frame.flatten(edge->point()));
                edge = nextPastBridges(edge);
            }
            block.box.add(edge->point().asVector());
            block.flatBox.add(frame.flatten(edge->point()));
        } while (edge != first);
    }

    Block m_whole;               ///< All the corners, as the one block of a contour of few.
    std::vector<Block> m_blocks; ///< Where the contour has many corners.
};

} // namespace Polykern::bridging
