#include "detail/FaceBoxes.h"

#include "detail/NearPlane.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Polykern {
namespace {

/// The world's axis along which `spread` is widest, the first of those where several are.
double Vector3d::*widestAxisOf(const Vector3d& spread)
{
    if (spread.x >= spread.y && spread.x >= spread.z)
        return &Vector3d::x;
    return spread.y >= spread.z ? &Vector3d::y : &Vector3d::z;
}

} // namespace

int FaceBoxes::newNode()
{
    if (m_freeNodes.empty()) {
        m_nodes.emplace_back();
        return static_cast<int>(m_nodes.size()) - 1;
    }
    const int node = m_freeNodes.back();
    m_freeNodes.pop_back();
    m_nodes[node] = Node{};
    return node;
}

void FaceBoxes::freeNode(int node)
{
    m_freeNodes.push_back(node);
}

void FaceBoxes::insert(int face, const OrientedBox& box)
{
    const int leaf = newNode();
    setLeafBox(m_nodes[leaf], box);
    m_nodes[leaf].face = face;
    if (face >= std::ssize(m_leafOfFace))
        m_leafOfFace.resize(face + 1, kNoNode);
    m_leafOfFace[face] = leaf;
    if (m_root == kNoNode) {
        m_root = leaf;
        return;
    }

    const int sibling = siblingPlaceFor(box);
    const int oldParent = m_nodes[sibling].parent;
    const int parent = newNode();
    Node& joint = m_nodes[parent];
    joint.parent = oldParent;
    joinBoxes(joint, m_nodes[leaf], m_nodes[sibling]);
    joint.height = m_nodes[sibling].height + 1;
    joint.leaves = m_nodes[sibling].leaves + 1;
    joint.children[0] = sibling;
    joint.children[1] = leaf;
    replaceChild(oldParent, sibling, parent);
    m_nodes[sibling].parent = parent;
    m_nodes[leaf].parent = parent;
    refitFrom(m_nodes[leaf].parent);
}

void FaceBoxes::insertAll(std::span<const std::pair<int, OrientedBox>> filed)
{
    // The leaves stand alone until the tree is made afresh over them and those filed before.
    for (const auto& [face, box] : filed) {
        const int leaf = newNode();
        setLeafBox(m_nodes[leaf], box);
        m_nodes[leaf].face = face;
        if (face >= std::ssize(m_leafOfFace))
            m_leafOfFace.resize(face + 1, kNoNode);
        m_leafOfFace[face] = leaf;
    }
    makeAfresh();
}

void FaceBoxes::makeAfresh()
{
    const int faces = faceCount();
    std::vector<Node> old = std::move(m_nodes);
    m_nodes.clear();
    m_nodes.reserve(2 * faces);
    m_freeNodes.clear();
    std::vector<Filed> filed;
    filed.reserve(faces);
    for (int& leaf : m_leafOfFace) {
        if (leaf == kNoNode)
            continue;
        const Node& node = old[leaf];
        leaf = static_cast<int>(m_nodes.size());
        filed.push_back({(node.box.low + node.box.high) * 0.5, leaf});
        m_nodes.push_back(node);
        m_nodes.back().parent = kNoNode;
    }
    m_root = filed.empty() ? kNoNode : jointOver(filed.begin(), filed.end());
}

/// The node over the leaves from `first` to `end`, at least one: a joint that halves them along the axis
/// on which the middles of their boxes spread widest, or the leaf itself.
int FaceBoxes::jointOver(std::vector<Filed>::iterator first, std::vector<Filed>::iterator end)
{
    if (end - first == 1)
        return first->leaf;
    OrientedBox middles;
    for (auto item = first; item != end; ++item)
        middles.add(item->middle);
    const double Vector3d::*axis = widestAxisOf(middles.high - middles.low);
    const auto half = first + (end - first) / 2;
    std::nth_element(first, half, end, [axis](const Filed& one, const Filed& other) {
        return one.middle.*axis < other.middle.*axis;
    });
    const int low = jointOver(first, half);
    const int high = jointOver(half, end);
    const int joint = newNode();
    Node& node = m_nodes[joint];
    node.children[0] = low;
    node.children[1] = high;
    m_nodes[low].parent = joint;
    m_nodes[high].parent = joint;
    joinChildren(node, m_nodes[low], m_nodes[high]);
    return joint;
}

/// The node beside which a new leaf costs the tree least: the sum of the breadths that it adds.
int FaceBoxes::siblingPlaceFor(const OrientedBox& box) const
{
    int node = m_root;
    // The breadth of the box round the node's and `box`, measured as its parent weighed it.
    double joinedBreadth = m_nodes[node].isLeaf() ? 0.0 : breadthOf(joined(m_nodes[node].box, box));
    while (!m_nodes[node].isLeaf()) {
        const double breadth = m_nodes[node].breadth;
        const double costHere = 2.0 * joinedBreadth;
        const double inherited = 2.0 * (joinedBreadth - breadth);
        double costs[2];
        double grown[2];
        for (int side = 0; side < 2; ++side) {
            const Node& child = m_nodes[m_nodes[node].children[side]];
            grown[side] = breadthOf(joined(child.box, box));
            costs[side] = inherited + (child.isLeaf() ? grown[side] : grown[side] - child.breadth);
        }
        if (costHere < costs[0] && costHere < costs[1])
            break;
        const int side = costs[0] < costs[1] ? 0 : 1;
        node = m_nodes[node].children[side];
        joinedBreadth = grown[side];
    }
    return node;
}

void FaceBoxes::erase(int face)
{
    if (!contains(face))
        return;
    const int leaf = std::exchange(m_leafOfFace[face], kNoNode);
    const int parent = m_nodes[leaf].parent;
    freeNode(leaf);
    if (leaf == m_root) {
        m_root = kNoNode;
        return;
    }
    const int grandParent = m_nodes[parent].parent;
    const int sibling = m_nodes[parent].children[m_nodes[parent].children[0] == leaf ? 1 : 0];
    freeNode(parent);
    m_nodes[sibling].parent = grandParent;
    replaceChild(grandParent, parent, sibling);
    refitFrom(grandParent);
}

/// Balances each node from `node` up to the root, and sets its box and height from its children. Above a
/// node that comes out as its parent last saw it, a node needs only its count of leaves, unless it is out of
/// balance, as a rotation may have left it: the rest would come out as it stands.
void FaceBoxes::refitFrom(int node)
{
    // The first node may stand where its parent saw another, as where a leaf was just filed.
    bool isSeenByParent = false;
    while (node != kNoNode) {
        const int balanced = balance(node);
        Node& current = m_nodes[balanced];
        const Node seen = current;
        joinChildren(current, m_nodes[current.children[0]], m_nodes[current.children[1]]);
        // A node lifted by a rotation stands where its parent saw the one it lifted.
        const bool isAsSeen = isSeenByParent && balanced == node && measuresAlike(current, seen);
        node = current.parent;
        isSeenByParent = true;
        if (isAsSeen)
            node = countLeavesUpFrom(node);
    }
}

bool FaceBoxes::measuresAlike(const Node& joined, const Node& seen)
{
    const auto isSame = [](const Vector3d& one, const Vector3d& other) {
        return one.x == other.x && one.y == other.y && one.z == other.z;
    };
    return isSame(joined.box.low, seen.box.low) && isSame(joined.box.high, seen.box.high) &&
           joined.slack == seen.slack && joined.breadth == seen.breadth && joined.height == seen.height;
}

int FaceBoxes::countLeavesUpFrom(int node)
{
    for (; node != kNoNode; node = m_nodes[node].parent) {
        Node& current = m_nodes[node];
        const Node& first = m_nodes[current.children[0]];
        const Node& second = m_nodes[current.children[1]];
        if (current.height >= 2 && std::abs(second.height - first.height) > 1)
            return node;
        current.leaves = first.leaves + second.leaves;
    }
    return kNoNode;
}

/// Sets the box of every node that is no leaf to the one round its children, children before parents: in
/// the reverse of an order that takes every node before its children.
void FaceBoxes::joinBoxesUp()
{
    if (m_root == kNoNode)
        return;
    std::vector<int> parentsFirst;
    std::vector<int> waiting{m_root};
    while (!waiting.empty()) {
        const int node = waiting.back();
        waiting.pop_back();
        if (m_nodes[node].isLeaf())
            continue;
        parentsFirst.push_back(node);
        waiting.push_back(m_nodes[node].children[0]);
        waiting.push_back(m_nodes[node].children[1]);
    }
    for (auto place = std::ssize(parentsFirst) - 1; place >= 0; --place) {
        Node& node = m_nodes[parentsFirst[place]];
        joinBoxes(node, m_nodes[node.children[0]], m_nodes[node.children[1]]);
    }
}

/// Where one child of `node` is more than one taller than the other, lifts the taller one into its place.
/// Returns the node that then stands there.
int FaceBoxes::balance(int node)
{
    if (m_nodes[node].isLeaf() || m_nodes[node].height < 2)
        return node;
    const int difference =
        m_nodes[m_nodes[node].children[1]].height - m_nodes[m_nodes[node].children[0]].height;
    if (difference > 1)
        return rotate(node, 1);
    if (difference < -1)
        return rotate(node, 0);
    return node;
}

/// Lifts the child on `side` of `node` into its place; `node` keeps its other child and takes the lower
/// child of the one lifted.
int FaceBoxes::rotate(int node, int side)
{
    const int lifted = m_nodes[node].children[side];
    const int kept = m_nodes[node].children[1 - side];
    const int first = m_nodes[lifted].children[0];
    const int second = m_nodes[lifted].children[1];
    const bool isFirstTaller = m_nodes[first].height > m_nodes[second].height;
    const int stays = isFirstTaller ? first : second;
    const int moves = isFirstTaller ? second : first;

    const int parent = m_nodes[node].parent;
    m_nodes[lifted].parent = parent;
    replaceChild(parent, node, lifted);
    m_nodes[lifted].children[0] = node;
    m_nodes[lifted].children[1] = stays;
    m_nodes[node].parent = lifted;
    m_nodes[node].children[side] = moves;
    m_nodes[moves].parent = node;

    joinChildren(m_nodes[node], m_nodes[kept], m_nodes[moves]);
    joinChildren(m_nodes[lifted], m_nodes[node], m_nodes[stays]);
    return lifted;
}

void FaceBoxes::facesNear(const Plane& plane, double margin, std::vector<int>& found) const
{
    if (!isUnitNormal(plane.normal)) {
        facesWhere([](const OrientedBox& /*box*/, double /*slack*/) { return true; }, found);
        return;
    }
    const PlaneReach reach(plane, margin);
    facesWhere(
        [&](const OrientedBox& box, double slack) {
            CentredBox centred = CentredBox::of(box);
            centred.slack = slack;
            return !reach.isBeyond(centred);
        },
        found);
}

} // namespace Polykern
