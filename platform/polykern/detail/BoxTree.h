#pragma once

#include "detail/BooleanOperands.h"
#include "detail/NearPlane.h"
#include "detail/OrientedBox.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Polykern {

/// In tolerances: how far beyond its ball a face's points may seem to lie, by rounding or by counting as in
/// the plane.
inline constexpr double kBallMargin = 2.0;

/// How near to `plane`, the plane of the face `seed`, the faces and loops that a plane looks at must come:
/// within `kBallMargin` tolerances, and as far as the seed's own points may lie from it, since they count
/// as in the plane.
double reachOfPlane(const BooleanOperands& input, int seed, const Plane& plane, double tolerance);

/// The faces of one operand, the loops of one face or the half-edges of one loop, filed in a tree of the
/// boxes round their points, so that those which come near a plane are found without looking at the others.
class BoxTree
{
public:
    /// Files the faces of `operand`.
    BoxTree(const BooleanOperands& input, int operand);
    /// Files the loops of `face`.
    BoxTree(const BooleanOperands& input, const BooleanOperands::FaceInfo& face);
    /// Files the half-edges of `loop`, each by both of its ends.
    BoxTree(const BooleanOperands& input, const BooleanOperands::LoopInfo& loop);

    /// Sets `found` to the index of every face, loop or half-edge that has a point within `margin` of
    /// `plane`, and of a few more. Those that it leaves out lie wholly on one side of the plane, farther than
    /// `margin`, though their balls may reach it. They come leaf by leaf from the last leaf, and within a
    /// leaf in the order of their indices: a boolean's result numbers its points in that order. A leaf holds
    /// four items in a row, or the faces whose places lie in one run of four. The plane's
    /// normal is a unit vector or, for a face without area, null: no box lies beyond such a plane.
    void itemsNear(const Plane& plane, double margin, std::vector<int>& found) const;

    /// Runs of the items `first` to `end` that a tree files under one node each, in order, with the boxes
    /// round them.
    struct Leaves
    {
        std::vector<OrientedBox> boxes;
        int first;
        int end;
        /// The first item of each and then `end`; empty where each but the last holds four items.
        std::vector<int> starts;

        int startOf(int leaf) const;
    };

private:
    /// Holds the items `first` to `end`. The nodes are kept in the order of a walk from the root, the first
    /// child straight after its parent, so that a walk that passes over a node goes on at `next`.
    struct Node
    {
        CentredBox box;
        int first;
        int end;
        int next;
    };

    void build(const Leaves& leaves);
    OrientedBox addNodes(const std::vector<OrientedBox>& leafBoxes, int first, int end);
    int splitOf(const std::vector<OrientedBox>& leafBoxes, int first, int end);

    std::vector<Node> m_nodes;
    const Leaves* m_leaves = nullptr; ///< While the tree is built.
    std::vector<double> m_costsBelow; ///< For each leaf of the run being split, while the tree is built.
};

/// Half-edges `first` to `end` of a loop.
struct EdgeStretch
{
    int first;
    int end;
};

/// The half-edges of one loop in blocks of a few, each with the box round their ends: made in one walk of
/// the loop, which suits a loop sectioned in a few planes better than a tree, or taken from the blocks that
/// the body keeps of its face's loop.
class EdgeBlocks
{
public:
    EdgeBlocks(const BooleanOperands& input, const BooleanOperands::LoopInfo& loop);

    /// Sets `found` to stretches of the loop's half-edges, in the loop's order and none touching the next,
    /// that hold every one with a point within `margin` of `plane`, and some more. Those that it leaves out
    /// lie wholly on one side of the plane, farther than `margin`. The normal is as for `itemsNear`.
    void stretchesNear(const Plane& plane, double margin, std::vector<EdgeStretch>& found) const;

    int blockCount() const { return static_cast<int>(m_blocked ? m_blocked->blocks.size() : m_boxes.size()); }
    /// The block that holds the half-edge `edge` of the loop.
    int blockOf(int edge) const;
    /// The half-edges of a block, in the loop's order.
    EdgeStretch stretchOf(int block) const;
    /// The box round the ends of a block's half-edges.
    const CentredBox& boxOf(int block) const
    {
        return m_blocked ? m_blocked->blocks[block].centred : m_boxes[block];
    }
    /// The body's half-edge that the half-edge `edge` of the loop copies. Asked only where the blocks are
    /// the body's.
    const Edge* bodyEdgeAt(int edge) const;

    /// The plane of the loop's face from which the blocks' reaches were measured; null where the blocks
    /// are not the body's, and none were.
    const Plane* facePlane() const { return m_blocked ? &m_blocked->plane : nullptr; }
    /// The farthest that a point in a block's box, the end of its last half-edge too, lies from
    /// `facePlane`: infinite where there is none.
    double faceReachOf(int block) const
    {
        if (!m_blocked)
            return std::numeric_limits<double>::infinity();
        // The end of a block's last half-edge is the start of the next block's first, or of the loop's first.
        const std::vector<LoopBlock>& blocks = m_blocked->blocks;
        const std::size_t next = static_cast<std::size_t>(block) + 1 < blocks.size() ? block + 1 : 0;
        return std::max(blocks[block].reach, blocks[next].reach);
    }

    /// The farthest `faceReachOf` of all the blocks. Measured when first asked for.
    double farthestFaceReach() const;

    /// Calls `visit(block)` for each block whose box `reach` does not find beyond its plane, in the loop's
    /// order: the blocks that testing each would give, though runs of blocks whose joint box lies beyond
    /// are passed over whole.
    template <class Visit>
    void forEachBlockNotBeyond(const PlaneReach& reach, const Visit& visit) const
    {
        forEachBlockNotPassed([&reach](const CentredBox& box, const auto&) { return reach.isBeyond(box); },
                              visit);
    }

    /// Blocks to a run: the first run starts at the first block, each other where the one before ends.
    static constexpr int kBlocksInRun = 8;
    /// The box round the blocks of `run`, with the slack that `CentredBox::ofBoxRoundOthers` gives.
    const CentredBox& runBoxOf(int run) const { return runBoxes()[run]; }

    /// Calls `visit(block)` for each block that `isPassed(box, faceReach)` does not pass over, in the loop's
    /// order: the blocks that testing each would give, though runs of blocks that it passes over jointly
    /// are passed over whole. It is given the box of a block and what `faceReach()` tells its `faceReachOf`,
    /// or for a run the box round theirs, with the slack that `CentredBox::ofBoxRoundOthers` gives, and their
    /// farthest reach; where it passes over a run, it must pass over each of its blocks.
    template <class IsPassed, class Visit>
    void forEachBlockNotPassed(const IsPassed& isPassed, const Visit& visit) const
    {
        const auto takesNone = [](const CentredBox&, int, int) { return false; };
        forEachNotPassed(isPassed, takesNone, visit);
    }

    /// The same, but each run not passed over is first offered whole, as `takesWhole(box, firstBlock,
    /// endBlock)` with the run's box, and only where that declines are its blocks walked.
    template <class IsPassed, class TakesWhole, class Visit>
    void forEachNotPassed(const IsPassed& isPassed, const TakesWhole& takesWhole, const Visit& visit) const
    {
        const std::vector<CentredBox>& runs = runBoxes();
        for (int run = 0; run < std::ssize(runs); ++run) {
            const int first = run * kBlocksInRun;
            const int end = std::min(blockCount(), first + kBlocksInRun);
            if (isPassed(runs[run], [this, run] { return runFaceReachOf(run); }) ||
                takesWhole(runs[run], first, end))
                continue;
            for (int block = first; block < end; ++block) {
                if (!isPassed(boxOf(block), [this, block] { return faceReachOf(block); }))
                    visit(block);
            }
        }
    }

private:
    /// For each run of `kBlocksInRun` blocks, the box round theirs, as `CentredBox::ofBoxRoundOthers` makes
    /// it. Measured when first asked for.
    const std::vector<CentredBox>& runBoxes() const;
    /// The farthest `faceReachOf` of the blocks of a run. All are measured when one is first asked for.
    double runFaceReachOf(int run) const;

    /// Where the blocks are not the body's; each but the last holds the same number of half-edges.
    std::vector<CentredBox> m_boxes;
    mutable std::optional<std::vector<CentredBox>> m_runs;
    mutable std::optional<std::vector<double>> m_runFaceReaches;
    mutable std::optional<double> m_farthestFaceReach;
    const BlockedLoop* m_blocked; ///< Where they are.
    int m_first;
    int m_end;
};

/// The trees of the faces of both operands, each made when it is first asked for: where every plane has
/// members of both operands that cover each other, none is.
class FaceTrees
{
public:
    explicit FaceTrees(const BooleanOperands& input) : m_input(input) {}

    /// `BoxTree::itemsNear` for the faces of `operand`.
    void facesNear(int operand, const Plane& plane, double margin, std::vector<int>& found);

private:
    const BooleanOperands& m_input;
    std::array<std::optional<BoxTree>, 2> m_trees;
};

/// The trees of the loops of faces and of the half-edges of loops, and the blocks of those, each made when
/// it is first asked for.
class LoopTrees
{
public:
    explicit LoopTrees(const BooleanOperands& input) : m_input(input) {}

    /// `BoxTree::itemsNear` for the loops of `face`.
    void loopsNear(int face, const Plane& plane, double margin, std::vector<int>& found);
    /// `BoxTree::itemsNear` for the half-edges of `loop`.
    void edgesNear(int loop, const Plane& plane, double margin, std::vector<int>& found);
    /// `EdgeBlocks::stretchesNear` for the half-edges of `loop`.
    void stretchesNear(int loop, const Plane& plane, double margin, std::vector<EdgeStretch>& found);
    /// The blocks of the half-edges of `loop`.
    const EdgeBlocks& blocksOf(int loop);

private:
    const BooleanOperands& m_input;
    std::vector<std::unique_ptr<BoxTree>> m_ofFaces;
    std::vector<std::unique_ptr<BoxTree>> m_ofLoops;
    std::vector<std::unique_ptr<EdgeBlocks>> m_blocksOfLoops;
};

} // namespace Polykern
