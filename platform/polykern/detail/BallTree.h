#pragma once

#include "detail/BooleanOperands.h"
#include "detail/OrientedBox.h"

#include <array>
#include <vector>

namespace Polykern {

/// In tolerances: how far beyond its ball a face's points may seem to lie, by rounding or by counting as in
/// the plane.
inline constexpr double kBallMargin = 2.0;

/// The faces of one operand filed in a tree of boxes round their balls, so that the faces whose ball can
/// reach a plane are found without looking at the others.
class BallTree
{
public:
    BallTree(const BooleanOperands& input, int operand);

    /// Sets `faces` to every face of the operand whose ball comes within `margin` of `plane`, and to a few
    /// that lie just beyond, in the order of their indices.
    void facesNear(const Plane& plane, double margin, std::vector<int>& faces) const;

private:
    static constexpr int kNoNode = -1;

    /// Holds the balls of the faces `first` to `end`, and is split in two unless it is a leaf.
    struct Node
    {
        OrientedBox box;
        int first;
        int end;
        double magnitude = 0.0; ///< Of the box's corners, to allow for rounding.
        std::array<int, 2> children{kNoNode, kNoNode};

        bool isClearOf(const Plane& plane, double margin) const;
    };

    int addLeaf(const BooleanOperands& input, int first, int end);
    int addParent(int below, int above);
    int addNode(Node node);

    std::vector<Node> m_nodes;
    int m_root = kNoNode;
    mutable std::vector<int> m_pending;
};

} // namespace Polykern
