#pragma once

#include "PolykernPlane.h"

#include "detail/NearPlane.h"
#include "detail/OrientedBox.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Polykern {

/// The boxes round the faces of a body, all in one frame (the world's, or one turned to the body), filed by
/// face index in a tree that stays balanced as faces come and go, so that the faces near a box or a plane
/// are found without looking at the others, and a face is filed or taken out at the cost of the tree's depth.
class POLYKERNLIB_EXPORT FaceBoxes
{
public:
    /// Files `face`, which is not filed yet, under `box`.
    void insert(int face, const OrientedBox& box);
    /// Takes `face` out; nothing if it is not filed.
    void erase(int face);
    /// Files each face of `filed`, none of them filed yet, under its box, and makes the tree afresh as
    /// `makeAfresh` does, at less than the cost of filing them one at a time first: for many faces at once,
    /// which filed one at a time in an order that does not follow where they lie would be grouped badly.
    void insertAll(std::span<const std::pair<int, OrientedBox>> filed);
    /// Makes the tree afresh from its boxes down, halving the faces at each node by the middles of their
    /// boxes: filed one face at a time, boxes that overlap widely are grouped ever worse as the tree grows.
    /// The searches find the same faces, in another order.
    void makeAfresh();
    /// How many faces are filed.
    int faceCount() const { return m_root == kNoNode ? 0 : m_nodes[m_root].leaves; }
    bool contains(int face) const
    {
        return face >= 0 && face < std::ssize(m_leafOfFace) && m_leafOfFace[face] != kNoNode;
    }

    /// Files every face again, in place, under the box that `boxOfFace(face)` gives, and joins the boxes
    /// round them again from the leaves up, in one pass. The tree keeps its shape, which serves as well as
    /// before where the faces stay beside the same neighbours, as in a move of the body; nothing is filed
    /// afresh.
    template <class BoxOfFace>
    void refit(BoxOfFace boxOfFace)
    {
        for (const int leaf : m_leafOfFace) {
            if (leaf != kNoNode)
                setLeafBox(m_nodes[leaf], boxOfFace(m_nodes[leaf].face));
        }
        joinBoxesUp();
    }

    /// The box that `face`, which must be filed, is filed under.
    const OrientedBox& boxOf(int face) const { return m_nodes[m_leafOfFace[face]].box; }

    /// Appends to `found` every face whose box comes within `margin` of `plane`, a plane in the boxes' frame,
    /// in no set order; every face where the plane's normal is no unit vector.
    void facesNear(const Plane& plane, double margin, std::vector<int>& found) const;
    /// Appends to `found` every face whose box `isNear(box, slack)` accepts, in no set order. `slack` is the
    /// box's `roundingSlackOf` for a face, and at least that of every face below for a box round several,
    /// which `isNear` must then accept wherever it accepts one of those faces with its own.
    template <class IsNear>
    void facesWhere(IsNear isNear, std::vector<int>& found) const
    {
        facesWhere(
            isNear, [](const OrientedBox& /*box*/, double /*slack*/) { return true; }, found);
    }
    /// The same for the faces that both `isNear` and `isKept` accept, where `isKept` is asked of the faces'
    /// own boxes only: for a test that seldom tells of a box round several faces, and costs more there than
    /// it spares.
    template <class IsNear, class IsKept>
    void facesWhere(IsNear isNear, IsKept isKept, std::vector<int>& found) const
    {
        visitFacesWhere(isNear, [&](int face, const OrientedBox& box, double slack) {
            if (isKept(box, slack))
                found.push_back(face);
        });
    }
    /// Calls `visit(face, box, slack)` for every face that `facesWhere` finds for `isNear`, in the order in
    /// which it finds them, with the box that the face is filed under and its `roundingSlackOf`.
    template <class IsNear, class Visit>
    void visitFacesWhere(IsNear isNear, Visit visit) const
    {
        if (m_root == kNoNode)
            return;
        // A node waits only beside one on the path down to the node last taken, at most one at each depth
        // but the last, where two do: so no more than the root's height and one wait at once.
        const int room = m_nodes[m_root].height + 2;
        std::array<int, kWalkRoom> onStack;
        std::vector<int> onHeap;
        int* waiting = onStack.data();
        if (room > kWalkRoom) {
            onHeap.resize(room);
            waiting = onHeap.data();
        }
        int waitingCount = 0;
        waiting[waitingCount++] = m_root;
        while (waitingCount > 0) {
            const Node& node = m_nodes[waiting[--waitingCount]];
            if (!isNear(node.box, node.slack))
                continue;
            if (node.isLeaf()) {
                visit(node.face, node.box, node.slack);
            } else {
                waiting[waitingCount++] = node.children[0];
                waiting[waitingCount++] = node.children[1];
            }
        }
    }
    /// Whether more than `most` faces are such as `facesWhere` finds for `isNear`. It looks below a box only
    /// while the faces filed below those that `isNear` accepts may still be too many, and it has not found
    /// too many yet.
    template <class IsNear>
    bool hasMoreFacesWhere(IsNear isNear, int most) const
    {
        return *hasMoreFacesWhere(isNear, most, std::numeric_limits<int>::max());
    }
    /// `hasMoreFacesWhere`, giving up once it has looked below `looks` boxes: nothing where it has not told
    /// by then.
    template <class IsNear>
    std::optional<bool> hasMoreFacesWhere(IsNear isNear, int most, int looks) const
    {
        if (m_root == kNoNode || !isNear(m_nodes[m_root].box, m_nodes[m_root].slack))
            return most < 0;
        // The faces accepted so far, and those that may still be: it is told once the two bounds meet
        // `most` from either side.
        int found = 0;
        int bound = m_nodes[m_root].leaves;
        std::vector<int> waiting;
        if (m_nodes[m_root].isLeaf())
            found = 1;
        else
            waiting.push_back(m_root);
        while (bound > most && found <= most && !waiting.empty()) {
            if (looks-- == 0)
                return std::nullopt;
            const Node& node = m_nodes[waiting.back()];
            waiting.pop_back();
            bound -= node.leaves;
            for (const int child : node.children) {
                const Node& below = m_nodes[child];
                if (!isNear(below.box, below.slack))
                    continue;
                bound += below.leaves;
                // A leaf accepted counts as it is: there is nothing below it to look at.
                if (below.isLeaf())
                    ++found;
                else
                    waiting.push_back(child);
            }
        }
        return bound > most;
    }
    /// The box round all faces filed.
    OrientedBox box() const { return m_root == kNoNode ? OrientedBox{} : m_nodes[m_root].box; }

private:
    static constexpr int kNoNode = -1;
    /// How many nodes a walk keeps waiting on the stack: room for a tree of some 2^40 faces, as filing keeps
    /// it balanced; a taller one waits on the heap.
    static constexpr int kWalkRoom = 64;

    struct Node
    {
        OrientedBox box;
        /// A leaf's `roundingSlackOf`; for a joint the largest of its own and its children's, so that a
        /// search widened by it passes no joint whose faces it would take, each widened by its own.
        double slack = 0.0;
        double breadth = 0.0; ///< `breadthOf(box)`, which a face filed anew weighs its place by.
        int parent = kNoNode;
        int children[2] = {kNoNode, kNoNode};
        int height = 0; ///< 0 for a leaf.
        int leaves = 1; ///< Below it, itself for a leaf.
        int face = -1;  ///< Of a leaf.

        bool isLeaf() const { return children[0] == kNoNode; }
    };

    /// A leaf of a tree made afresh, by the middle of its box.
    struct Filed
    {
        Vector3d middle;
        int leaf;
    };

    int newNode();
    void freeNode(int node);
    int jointOver(std::vector<Filed>::iterator first, std::vector<Filed>::iterator end);
    int siblingPlaceFor(const OrientedBox& box) const;

    // The two steps below are defined here so that the tree's walks inline them: a member of an exported
    // class that is defined in the source may be interposed, and so is called.

    /// Puts `replacement` in the place of `child` under `parent`, or at the root where there is no parent.
    void replaceChild(int parent, int child, int replacement)
    {
        if (parent == kNoNode) {
            m_root = replacement;
            return;
        }
        int* children = m_nodes[parent].children;
        children[children[0] == child ? 0 : 1] = replacement;
    }

    /// Sets the box, the height and the count of leaves of `joint` from those of its children `first` and
    /// `second`, joining their boxes in that order.
    static void joinChildren(Node& joint, const Node& first, const Node& second)
    {
        joinBoxes(joint, first, second);
        joint.height = 1 + std::max(first.height, second.height);
        joint.leaves = first.leaves + second.leaves;
    }

    /// Sets the box of `joint` round those of its children `first` and `second`, and its slack.
    static void joinBoxes(Node& joint, const Node& first, const Node& second)
    {
        joint.box = joined(first.box, second.box);
        joint.slack = std::max({roundingSlackOf(joint.box), first.slack, second.slack});
        joint.breadth = breadthOf(joint.box);
    }

    static void setLeafBox(Node& leaf, const OrientedBox& box)
    {
        leaf.box = box;
        leaf.slack = roundingSlackOf(box);
        leaf.breadth = breadthOf(box);
    }

    void refitFrom(int node);
    /// Counts the leaves of each node from `node` up, whose children measure as it saw them, up to the first
    /// that is out of balance, which it returns; `kNoNode` past the root.
    int countLeavesUpFrom(int node);
    /// Whether a joint joined again measures as its parent last saw it, to the bit: then the parent, joined
    /// again, would measure as it stands too, and so on up, but for the count of leaves.
    static bool measuresAlike(const Node& joined, const Node& seen);
    void joinBoxesUp();
    int balance(int node);
    int rotate(int node, int child);

    std::vector<Node> m_nodes;
    std::vector<int> m_freeNodes;
    std::vector<int> m_leafOfFace; ///< By face index.
    int m_root = kNoNode;
};

} // namespace Polykern
