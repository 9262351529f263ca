#include "detail/BallTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Polykern {
namespace {

/// A node with this many faces or fewer is not split.
constexpr int kLeafSize = 8;

/// Of the coordinates' size: how much a box is widened against rounding, so that it never misses a face
/// whose own test would keep it.
constexpr double kRoundingSlack = 1e-9;

/// How far the square of a plane's normal may be from 1 for the boxes to be used.
constexpr double kUnitSlack = 1e-9;

double largestMagnitude(const Vector3d& vector)
{
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

} // namespace

/// Whether every ball in the node lies farther than `margin` from the plane, whose normal is a unit vector.
bool BallTree::Node::isClearOf(const Plane& plane, double margin) const
{
    const Vector3d middle = (box.low + box.high) * 0.5;
    const Vector3d half = (box.high - box.low) * 0.5;
    const double spread = std::abs(plane.normal.x) * half.x + std::abs(plane.normal.y) * half.y +
                          std::abs(plane.normal.z) * half.z;
    const double distance = plane.signedDistanceTo(Point3d() + middle);
    const double slack = kRoundingSlack * (magnitude + std::abs(plane.constant));
    return std::abs(distance) > spread + margin + slack;
}

/// The leaves hold runs of faces in the order of their indices, and each node above joins two
/// neighbours, so that the tree gives the faces in order. The faces of a body come in runs that lie near
/// each other, which keeps the boxes small.
BallTree::BallTree(const BooleanOperands& input, int operand)
{
    const BooleanOperands::Operand& range = input.operands[operand];
    std::vector<int> level;
    for (int first = range.firstFace; first < range.endFace; first += kLeafSize)
        level.push_back(addLeaf(input, first, std::min(first + kLeafSize, range.endFace)));
    while (level.size() > 1) {
        std::vector<int> above;
        for (std::size_t index = 0; index + 1 < level.size(); index += 2)
            above.push_back(addParent(level[index], level[index + 1]));
        if (level.size() % 2 != 0)
            above.push_back(level.back());
        level = std::move(above);
    }
    m_root = level.empty() ? kNoNode : level.front();
}

int BallTree::addLeaf(const BooleanOperands& input, int first, int end)
{
    Node leaf{{}, first, end};
    for (int face = first; face < end; ++face) {
        const BooleanOperands::Ball& ball = input.faces[face].ball;
        const Vector3d center = ball.center.asVector();
        const Vector3d reach{ball.radius, ball.radius, ball.radius};
        leaf.box.add(center - reach);
        leaf.box.add(center + reach);
    }
    return addNode(leaf);
}

int BallTree::addParent(int below, int above)
{
    Node parent{m_nodes[below].box, m_nodes[below].first, m_nodes[above].end};
    parent.box.add(m_nodes[above].box.low);
    parent.box.add(m_nodes[above].box.high);
    parent.children = {below, above};
    return addNode(parent);
}

int BallTree::addNode(Node node)
{
    node.magnitude = largestMagnitude(node.box.low) + largestMagnitude(node.box.high);
    m_nodes.push_back(node);
    return static_cast<int>(m_nodes.size()) - 1;
}

void BallTree::facesNear(const Plane& plane, double margin, std::vector<int>& faces) const
{
    faces.clear();
    if (m_root == kNoNode)
        return;
    // The boxes measure distances along the normal, and the balls' radii in space.
    if (std::abs(plane.normal.lengthSquared() - 1.0) > kUnitSlack) {
        faces.resize(m_nodes[m_root].end - m_nodes[m_root].first);
        std::iota(faces.begin(), faces.end(), m_nodes[m_root].first);
        return;
    }
    m_pending.assign(1, m_root);
    while (!m_pending.empty()) {
        const Node& node = m_nodes[m_pending.back()];
        m_pending.pop_back();
        if (node.isClearOf(plane, margin))
            continue;
        if (node.children[0] == kNoNode) {
            for (int face = node.first; face < node.end; ++face)
                faces.push_back(face);
            continue;
        }
        m_pending.push_back(node.children[1]);
        m_pending.push_back(node.children[0]);
    }
}

} // namespace Polykern
