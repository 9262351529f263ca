#pragma once

#include "PolykernEntities.h"
#include "PolykernPlane.h"

#include "detail/NearPlane.h"
#include "detail/OrientedBox.h"
#include "detail/RoundTable.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Polykern {

class Topology;

/// A loop of the body with more half-edges than this is cut to a box round the tool before the overlay, and
/// kept in blocks by a boolean on the near faces.
inline constexpr int kHalfEdgesOfLongLoop = 64;

/// The fewest half-edges to a block of a long loop made afresh; blocks taken over may hold fewer.
inline constexpr int kHalfEdgesInBlock = 16;

/// Half-edges to a block made afresh of a long loop of about `loopEdges`: the largest power of two whose
/// square is at most twice `loopEdges`, and no fewer than `kHalfEdgesInBlock`, so that the loop has between
/// half and twice as many blocks as a block has half-edges. A boolean on the near faces passes each block of
/// the loop, but walks the half-edges of only the few blocks near the tool.
int halfEdgesInBlockFor(int loopEdges);

/// Whether the two planes are one, to the bit.
inline bool isSamePlane(const Plane& one, const Plane& other)
{
    return one.normal.x == other.normal.x && one.normal.y == other.normal.y &&
           one.normal.z == other.normal.z && one.constant == other.constant;
}

/// A run of a loop's half-edges, one after the other, with the box round their starts and the end of the
/// last, in the world's frame.
struct LoopBlock
{
    Edge* first;
    Edge* last;
    int count;
    int start;   ///< Of its first half-edge, counted from the first of the loop.
    Point3d end; ///< Of its last half-edge.
    OrientedBox box;
    CentredBox centred; ///< The same box.
    /// The farthest that the starts of its half-edges lie from the plane of its loop's face.
    double reach;
    /// Twice the area vector that its half-edges add to the loop, as seen from the start of the first.
    Vector3d doubledArea;
};

/// Twice the area vector that the block's half-edges add to a loop, as seen from `origin`: summed otherwise
/// than half-edge by half-edge, so it may differ from that sum in the last places.
inline Vector3d doubledAreaFrom(const LoopBlock& block, const Point3d& origin)
{
    const Point3d& start = block.first->point();
    return block.doubledArea + (start - origin).cross(block.end - start);
}

/// The loop of a face without bridges and with many half-edges, in blocks from the face's first half-edge on.
struct BlockedLoop
{
    std::vector<LoopBlock> blocks;
    /// The face's plane when the blocks' reaches were measured.
    Plane plane;
    int edgeCount = 0;
    /// The most half-edges to a block made afresh or joined of blocks taken over; a block taken over as it
    /// stands may hold more.
    int halfEdgesInBlock = kHalfEdgesInBlock;

    /// Whether the blocks' reaches were measured from `other`.
    bool isMeasuredFrom(const Plane& other) const { return isSamePlane(plane, other); }
};

/// The blocks of some long loops, found by their first half-edges, for walks that pass stretches of those
/// loops block by block. A copy starts empty.
class BlocksByStart
{
public:
    /// Forgets every loop noted, with room for the half-edges of a body that stores `edgeCount`.
    void startRound(std::size_t edgeCount) { m_at.startRound(edgeCount); }
    /// Notes the blocks of `loop`, whose half-edges lie in that body.
    void note(const BlockedLoop& loop);
    /// The block noted that starts at `edge`; null where none does.
    const LoopBlock* startingAt(const Edge* edge) const;

private:
    RoundTable<const LoopBlock*> m_at; ///< By the index of a half-edge.
};

/// Where a half-edge lies in the stretches of the near faces' loops that a boolean on the near faces leaves
/// where they stand in the faces that it makes: the stretch, or none, and how far into it.
struct StretchPlace
{
    static constexpr int kNone = -1;

    int stretch = kNone;
    int rank = 0;
};

/// The long loops of a body's faces, each in blocks kept from one boolean on the near faces to the next: a
/// face made of far stretches of the loop it replaces takes over the blocks that lie within them, and only
/// the rest of its loop is walked. Kept by face, as long as the faces' loops and points stand; a move drops
/// them all, and a copy takes them over for its own half-edges.
class LongLoops
{
public:
    LongLoops() = default;
    /// Inline, as the index that holds it is copied wherever a body is. The copy holds no blocks noted
    /// within stretches, which only a boolean that makes its faces holds.
    LongLoops(const LongLoops& other)
    {
        m_byFace.reserve(other.m_byFace.size());
        for (const std::unique_ptr<BlockedLoop>& loop : other.m_byFace)
            m_byFace.push_back(loop ? std::make_unique<BlockedLoop>(*loop) : nullptr);
    }
    LongLoops& operator=(const LongLoops& other) { return *this = LongLoops(other); }
    LongLoops(LongLoops&&) noexcept = default;
    LongLoops& operator=(LongLoops&&) noexcept = default;
    ~LongLoops() = default;

    /// The blocks of a face's loop of more than `kHalfEdgesOfLongLoop` half-edges, made when first asked for
    /// as for a loop of `loopEdges`; null where the loop has bridges.
    /// The boxes are those of the loop's points as they stand, to the bit. What it gives stays in place
    /// until the face's blocks are forgotten.
    const BlockedLoop* blocksOf(const Face& face, int loopEdges);
    /// The blocks kept of the loop of the face at `face`; null where none are.
    const BlockedLoop* keptOf(int face) const
    {
        return face < std::ssize(m_byFace) ? m_byFace[face].get() : nullptr;
    }

    /// Before a boolean on the near faces releases its near faces, notes `wholeBlocks`, those of the blocks
    /// of `face`'s loop that a stretch kept holds whole, in the stretch's order.
    void keepWhole(const Face& face, std::span<const LoopBlock* const> wholeBlocks);
    /// Then forgets the blocks of the loops of `near` but those noted.
    void forgetLoopsOf(std::span<Face* const> near);
    /// Blocks the loop of `face`, made by that boolean, taking over those noted where they lie in it, with
    /// blocks made afresh as for the longest loop that the blocks noted come from.
    void blockMadeFace(const Face& face);
    /// Forgets the blocks noted and not taken over.
    void forgetKept();

    /// The face at `from` is now at `to`, where no face with blocks lies.
    void moveFace(int from, int to);
    /// The body's points have moved.
    void forgetAll() { m_byFace.clear(); }
    /// Points each block to the half-edge of a copy of the body that has the same place.
    void redirect(const std::function<Edge*(const Edge*)>& counterpart);

private:
    /// A block of a near face that lies within a stretch kept, with the plane of that face, as the blocks
    /// of the near faces forgotten hold them.
    struct KeptBlock
    {
        const LoopBlock* block;
        const Plane* plane;
    };

    /// Where the blocks of the face at `face` are kept, made room for.
    std::unique_ptr<BlockedLoop>& slotOf(int face);
    /// The block noted that starts at `edge`, if any.
    const KeptBlock* keptAt(const Edge* edge) const;
    /// After `kept` was taken over into `made`, takes over at once the blocks noted after it that follow it
    /// in both its loop and `made`'s, up to the loop's `start` or `holdingStart`, as long as each ends where
    /// it was measured and joins no block before it: each would be taken over whole. Gives the half-edge
    /// after the last taken over.
    Edge* takeOverFollowing(BlockedLoop& made, const KeptBlock* kept, const Edge* start,
                            const KeptBlock* holdingStart) const;

    std::vector<std::unique_ptr<BlockedLoop>> m_byFace; ///< By face; null where none are kept.
    /// Blocks of the near faces that lie within stretches kept, while a boolean makes its faces.
    std::vector<KeptBlock> m_kept;
    /// The most half-edges of a block noted, and of a loop that blocks noted come from.
    int m_mostInKeptBlock = 0;
    int m_mostInKeptLoop = 0;
    /// The blocks of the near faces, forgotten, while a boolean makes its faces.
    std::vector<std::unique_ptr<BlockedLoop>> m_forgotten;
    /// By the index of a half-edge: one more than the place in `m_kept` of the block noted that starts there,
    /// or 0.
    std::vector<int> m_keptAt;
};

} // namespace Polykern
