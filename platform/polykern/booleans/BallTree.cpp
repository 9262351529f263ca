#include "detail/BallTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Polykern {
namespace {

/// A node with this many faces or fewer is not split.
constexpr int kLeafSize = 8;

constexpr int kNoNode = -1;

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

BallTree::BallTree(const BooleanOperands& input, int operand)
{
    const BooleanOperands::Operand& range = input.operands[operand];
    if (range.endFace > range.firstFace)
        addNode(input, range.firstFace, range.endFace);
}

/// Splits the faces in two halves of their indices, so that the leaves give them in order. The faces of a
/// body come in runs that lie near each other, which keeps the boxes small.
int BallTree::addNode(const BooleanOperands& input, int first, int end)
{
    const int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({{}, first, end});
    for (int face = first; face < end; ++face) {
        const BooleanOperands::Ball& ball = input.faces[face].ball;
        const Vector3d center = ball.center.asVector();
        const Vector3d reach{ball.radius, ball.radius, ball.radius};
        m_nodes[node].box.add(center - reach);
        m_nodes[node].box.add(center + reach);
    }
    m_nodes[node].magnitude =
        largestMagnitude(m_nodes[node].box.low) + largestMagnitude(m_nodes[node].box.high);
    if (end - first <= kLeafSize)
        return node;

    const int middle = first + (end - first) / 2;
    const int below = addNode(input, first, middle);
    const int above = addNode(input, middle, end);
    m_nodes[node].children = {below, above};
    return node;
}

void BallTree::facesNear(const Plane& plane, double margin, std::vector<int>& faces) const
{
    faces.clear();
    if (m_nodes.empty())
        return;
    // The boxes measure distances along the normal, and the balls' radii in space.
    if (std::abs(plane.normal.lengthSquared() - 1.0) > kUnitSlack) {
        faces.resize(m_nodes.front().end - m_nodes.front().first);
        std::iota(faces.begin(), faces.end(), m_nodes.front().first);
        return;
    }
    m_pending.assign(1, 0);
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
