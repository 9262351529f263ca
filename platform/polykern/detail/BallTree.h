#pragma once

#include "detail/BooleanOperands.h"
#include "detail/OrientedBox.h"

#include <vector>

namespace Polykern {

/// In tolerances: how far beyond its ball a face's points may seem to lie, by rounding or by counting as in
/// the plane.
inline constexpr double kBallMargin = 2.0;

/// The faces of one operand, or the loops of one face, filed in a tree of boxes round their balls, so that
/// those whose ball can reach a plane are found without looking at the others.
class BallTree
{
public:
    /// Files the faces of `operand`.
    BallTree(const BooleanOperands& input, int operand);
    /// Files the loops of `face`.
    BallTree(const BooleanOperands& input, const BooleanOperands::FaceInfo& face);

    /// Sets `found` to the index of every face or loop whose ball comes within `margin` of `plane`, and of a
    /// few that lie just beyond, in the order of the indices.
    void ballsNear(const Plane& plane, double margin, std::vector<int>& found) const;

private:
    /// Holds the balls `first` to `end`. The nodes are kept in the order of a walk from the root, the first
    /// child straight after its parent, so that a walk that passes over a node goes on at `next`.
    struct Node
    {
        Vector3d middle;
        Vector3d half;
        double slack; ///< Allows for rounding at the box's corners.
        int first;
        int end;
        int next;
    };

    template <class Items>
    OrientedBox addNodes(const Items& items, int first, int end);

    std::vector<Node> m_nodes;
};

} // namespace Polykern
