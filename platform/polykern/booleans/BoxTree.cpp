#include "detail/BoxTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Polykern {
namespace {

/// A node with this many items or fewer is not split.
constexpr int kLeafSize = 4;

/// Of the coordinates' size: how much a box is widened against rounding, so that it never misses an item
/// with a point within the margin.
constexpr double kRoundingSlack = 1e-9;

/// How far the square of a plane's normal may be from 1 for the boxes to be used.
constexpr double kUnitSlack = 1e-9;

double largestMagnitude(const Vector3d& vector)
{
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

Vector3d magnitudes(const Vector3d& vector)
{
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

int leafCountFor(int count)
{
    return (count + kLeafSize - 1) / kLeafSize;
}

int nodeCountFor(int count)
{
    return 2 * leafCountFor(count) - 1;
}

} // namespace

/// Adds to `box` the points of the half-edges `firstEdge` to `endEdge` of `item`.
template <class Item>
void addPointsOf(const Mesh& mesh, const Item& item, OrientedBox& box)
{
    for (int edge = item.firstEdge; edge < item.endEdge; ++edge)
        box.add(mesh.points[mesh.edges[edge].from].asVector());
}

BoxTree::BoxTree(const BooleanOperands& input, int operand)
{
    const BooleanOperands::Operand& range = input.operands[operand];
    if (range.endFace == range.firstFace)
        return;
    m_nodes.reserve(nodeCountFor(range.endFace - range.firstFace));
    addNodes(input.mesh, input.faces, range.firstFace, range.endFace);
}

BoxTree::BoxTree(const BooleanOperands& input, const BooleanOperands::FaceInfo& face)
{
    if (face.endLoop == face.firstLoop)
        return;
    m_nodes.reserve(nodeCountFor(face.endLoop - face.firstLoop));
    addNodes(input.mesh, input.loops, face.firstLoop, face.endLoop);
}

/// Files `items` from `first` to `end` under a new node, and answers its box. A node holds a run of items
/// in the order of their indices and is split in the middle, so that the tree gives them in order. The
/// leaves are full but for the last. The faces of a body come in runs that lie near each other, and so do
/// the loops of a face, which keeps the boxes small.
template <class Items>
OrientedBox BoxTree::addNodes(const Mesh& mesh, const Items& items, int first, int end)
{
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.emplace_back();
    OrientedBox box;
    if (end - first <= kLeafSize) {
        for (int item = first; item < end; ++item)
            addPointsOf(mesh, items[item], box);
    } else {
        const int middle = first + leafCountFor(end - first) / 2 * kLeafSize;
        box = addNodes(mesh, items, first, middle);
        const OrientedBox beyond = addNodes(mesh, items, middle, end);
        box.add(beyond.low);
        box.add(beyond.high);
    }
    Node& node = m_nodes[index];
    node.middle = (box.low + box.high) * 0.5;
    node.half = (box.high - box.low) * 0.5;
    node.slack = kRoundingSlack * (largestMagnitude(box.low) + largestMagnitude(box.high));
    node.first = first;
    node.end = end;
    node.next = static_cast<int>(m_nodes.size());
    return box;
}

/// A node is passed over when all that it holds lies farther than `margin` from the plane: when the
/// distance of the box's middle is more than the box's spread along the normal.
void BoxTree::itemsNear(const Plane& plane, double margin, std::vector<int>& found) const
{
    found.clear();
    if (m_nodes.empty())
        return;
    // The margin is measured along a unit normal.
    if (std::abs(plane.normal.lengthSquared() - 1.0) > kUnitSlack) {
        found.resize(m_nodes.front().end - m_nodes.front().first);
        std::iota(found.begin(), found.end(), m_nodes.front().first);
        return;
    }
    const Vector3d spreads = magnitudes(plane.normal);
    const double reach = margin + kRoundingSlack * std::abs(plane.constant);
    for (int index = 0; index < std::ssize(m_nodes);) {
        const Node& node = m_nodes[index];
        const double distance = plane.signedDistanceTo(Point3d() + node.middle);
        if (std::abs(distance) > spreads % node.half + node.slack + reach) {
            index = node.next;
            continue;
        }
        const bool isLeaf = node.next == index + 1;
        if (isLeaf) {
            for (int item = node.first; item < node.end; ++item)
                found.push_back(item);
        }
        ++index;
    }
}

} // namespace Polykern
