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

/// Whether every ball in the box lies farther than `margin` from the plane, whose normal is a unit vector.
bool isClearOf(const OrientedBox& box, const Plane& plane, double margin)
{
    const Vector3d middle = (box.low + box.high) * 0.5;
    const Vector3d half = (box.high - box.low) * 0.5;
    const double spread = std::abs(plane.normal.x) * half.x + std::abs(plane.normal.y) * half.y +
                          std::abs(plane.normal.z) * half.z;
    const double distance = plane.signedDistanceTo(Point3d() + middle);
    const double slack =
        kRoundingSlack * (largestMagnitude(box.low) + largestMagnitude(box.high) + std::abs(plane.constant));
    return std::abs(distance) > spread + margin + slack;
}

} // namespace

BallTree::BallTree(const BooleanOperands& input, int operand)
{
    const BooleanOperands::Operand& range = input.operands[operand];
    m_faces.resize(range.endFace - range.firstFace);
    std::iota(m_faces.begin(), m_faces.end(), range.firstFace);
    if (!m_faces.empty())
        addNode(input, 0, static_cast<int>(m_faces.size()));
}

/// Splits the faces at the middle of their centres along the widest side of the box round the centres.
int BallTree::addNode(const BooleanOperands& input, int first, int end)
{
    const int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back({{}, first, end});
    OrientedBox centers;
    for (int index = first; index < end; ++index) {
        const BooleanOperands::Ball& ball = input.faces[m_faces[index]].ball;
        const Vector3d center = ball.center.asVector();
        const Vector3d reach{ball.radius, ball.radius, ball.radius};
        m_nodes[node].box.add(center - reach);
        m_nodes[node].box.add(center + reach);
        centers.add(center);
    }
    if (end - first <= kLeafSize)
        return node;

    const Vector3d size = centers.high - centers.low;
    const double Vector3d::*axis = size.x >= size.y && size.x >= size.z ? &Vector3d::x
                                   : size.y >= size.z                   ? &Vector3d::y
                                                                        : &Vector3d::z;
    const int middle = first + (end - first) / 2;
    std::nth_element(m_faces.begin() + first, m_faces.begin() + middle, m_faces.begin() + end,
                     [&](int one, int other) {
                         return input.faces[one].ball.center.asVector().*axis <
                                input.faces[other].ball.center.asVector().*axis;
                     });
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
        faces = m_faces;
        std::sort(faces.begin(), faces.end());
        return;
    }
    m_pending.assign(1, 0);
    while (!m_pending.empty()) {
        const Node& node = m_nodes[m_pending.back()];
        m_pending.pop_back();
        if (isClearOf(node.box, plane, margin))
            continue;
        if (node.children[0] == kNoNode) {
            faces.insert(faces.end(), m_faces.begin() + node.first, m_faces.begin() + node.end);
            continue;
        }
        m_pending.push_back(node.children[1]);
        m_pending.push_back(node.children[0]);
    }
    std::sort(faces.begin(), faces.end());
}

} // namespace Polykern
