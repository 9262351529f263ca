#include "detail/BoxTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Polykern {
namespace {

/// A node with this many items or fewer is not split.
constexpr int kLeafSize = 4;

int leafCountFor(int count)
{
    return (count + kLeafSize - 1) / kLeafSize;
}

/// The boxes round the points of the half-edges `firstEdge` to `endEdge` of `kLeafSize` items at a time,
/// from `first` to `end`.
template <class Items>
std::vector<OrientedBox> leafBoxesOf(const Mesh& mesh, const Items& items, int first, int end)
{
    std::vector<OrientedBox> boxes(leafCountFor(end - first));
    for (int item = first; item < end; ++item) {
        OrientedBox& box = boxes[(item - first) / kLeafSize];
        for (int edge = items[item].firstEdge; edge < items[item].endEdge; ++edge)
            box.add(mesh.points[mesh.edges[edge].from].asVector());
    }
    return boxes;
}

/// Whether the faces `first` to `end`, those of one operand, are all that the boolean looks at there.
bool holdsAllFaces(const BooleanOperands& input, int first, int end)
{
    return input.faces[first].place == 0 && input.faces[end - 1].place == end - 1 - first;
}

/// The box round the points of the face. A face of one long loop kept in blocks is measured from its blocks'
/// boxes, which are those of the loop's points to the bit.
void addFaceTo(OrientedBox& box, const BooleanOperands& input, const BooleanOperands::FaceInfo& info)
{
    const BlockedLoop* blocked =
        info.endLoop - info.firstLoop == 1 ? input.loops[info.firstLoop].blocked : nullptr;
    if (!blocked) {
        for (int edge = info.firstEdge; edge < info.endEdge; ++edge)
            box.add(input.mesh.points[input.mesh.edges[edge].from].asVector());
        return;
    }
    for (const LoopBlock& block : blocked->blocks)
        box = joined(box, block.box);
}

/// The faces `first` to `end` of one operand in leaves, each of those whose places among the faces that the
/// boolean looks at lie in one run of `kLeafSize`, with the box round their points.
BoxTree::Leaves faceLeavesOf(const BooleanOperands& input, int first, int end)
{
    BoxTree::Leaves leaves{{}, first, end, {}};
    if (holdsAllFaces(input, first, end)) {
        leaves.boxes.resize(leafCountFor(end - first));
        for (int face = first; face < end; ++face)
            addFaceTo(leaves.boxes[(face - first) / kLeafSize], input, input.faces[face]);
        return leaves;
    }
    for (int face = first; face < end; ++face) {
        const BooleanOperands::FaceInfo& info = input.faces[face];
        if (face == first || info.place / kLeafSize != input.faces[face - 1].place / kLeafSize) {
            leaves.starts.push_back(face);
            leaves.boxes.emplace_back();
        }
        addFaceTo(leaves.boxes.back(), input, info);
    }
    leaves.starts.push_back(end);
    return leaves;
}

/// The boxes round both ends of the half-edges `first` to `end` of one loop, `perBox` at a time. Each but
/// the last ends where the next begins, so a box takes the starts of its own and the end of its last.
std::vector<OrientedBox> boxesOfEdges(const Mesh& mesh, int first, int end, int perBox = kLeafSize)
{
    std::vector<OrientedBox> boxes((end - first + perBox - 1) / perBox);
    for (int edge = first; edge < end; ++edge)
        boxes[(edge - first) / perBox].add(mesh.points[mesh.edges[edge].from].asVector());
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const int last = std::min(end, first + static_cast<int>(index + 1) * perBox) - 1;
        boxes[index].add(mesh.points[mesh.endOf(last)].asVector());
    }
    return boxes;
}

/// The tree or blocks at `index` of `filed`, made of `items` when first needed; `filed` is given room for
/// `count` the first time.
template <class Filed, class Items>
const Filed& filedIn(std::vector<std::unique_ptr<Filed>>& filed, std::size_t count, int index,
                     const BooleanOperands& input, const Items& items)
{
    if (filed.empty())
        filed.resize(count);
    std::unique_ptr<Filed>& made = filed[index];
    if (!made)
        made = std::make_unique<Filed>(input, items);
    return *made;
}

/// Half-edges to a block of `EdgeBlocks`: a plane looks at a block's box in place of its heights.
constexpr int kEdgesInBlock = 16;

} // namespace

double reachOfPlane(const BooleanOperands& input, int seed, const Plane& plane, double tolerance)
{
    double reach = kBallMargin * tolerance;
    const BooleanOperands::FaceInfo& info = input.faces[seed];
    if (const BlockedLoop* blocked = input.loops[info.firstLoop].blocked;
        blocked && info.endLoop - info.firstLoop == 1 && blocked->isMeasuredFrom(plane)) {
        for (const LoopBlock& block : blocked->blocks)
            reach = std::max(reach, block.reach);
        return reach;
    }
    for (int edge = info.firstEdge; edge < info.endEdge; ++edge) {
        const Point3d& point = input.mesh.points[input.mesh.edges[edge].from];
        reach = std::max(reach, std::abs(plane.signedDistanceTo(point)));
    }
    return reach;
}

BoxTree::BoxTree(const BooleanOperands& input, int operand)
{
    const BooleanOperands::Operand& range = input.operands[operand];
    if (range.endFace > range.firstFace)
        build(faceLeavesOf(input, range.firstFace, range.endFace));
}

BoxTree::BoxTree(const BooleanOperands& input, const BooleanOperands::FaceInfo& face)
{
    if (face.endLoop > face.firstLoop)
        build({leafBoxesOf(input.mesh, input.loops, face.firstLoop, face.endLoop),
               face.firstLoop,
               face.endLoop,
               {}});
}

BoxTree::BoxTree(const BooleanOperands& input, const BooleanOperands::LoopInfo& loop)
{
    if (loop.endEdge > loop.firstEdge)
        build({boxesOfEdges(input.mesh, loop.firstEdge, loop.endEdge), loop.firstEdge, loop.endEdge, {}});
}

void BoxTree::build(const Leaves& leaves)
{
    m_leaves = &leaves;
    m_nodes.reserve(2 * leaves.boxes.size() - 1);
    m_costsBelow.resize(leaves.boxes.size() + 1);
    addNodes(leaves.boxes, 0, static_cast<int>(leaves.boxes.size()));
    m_costsBelow = {};
    m_leaves = nullptr;
}

int BoxTree::Leaves::startOf(int leaf) const
{
    if (!starts.empty())
        return starts[leaf];
    return std::min(end, first + leaf * kLeafSize);
}

/// Files the leaves from `first` to `end` under a new node, and answers its box. A node holds a run of
/// items in the order of their indices, its later part filed straight after it, so that the tree gives its
/// leaves from the last. The faces of a body come in runs that lie near each other, and so do the loops of
/// a face and the half-edges of a loop, which keeps the boxes small.
OrientedBox BoxTree::addNodes(const std::vector<OrientedBox>& leafBoxes, int first, int end)
{
    const int index = static_cast<int>(m_nodes.size());
    m_nodes.emplace_back();
    OrientedBox box;
    if (end - first == 1) {
        box = leafBoxes[first];
    } else {
        const int middle = splitOf(leafBoxes, first, end);
        const OrientedBox later = addNodes(leafBoxes, middle, end);
        box = joined(addNodes(leafBoxes, first, middle), later);
    }
    Node& node = m_nodes[index];
    node.box = CentredBox::of(box);
    node.first = m_leaves->startOf(first);
    node.end = m_leaves->startOf(end);
    node.next = static_cast<int>(m_nodes.size());
    return box;
}

/// Where to split the leaves from `first` to `end`: within the middle half of them, where a plane is least
/// likely to pass through the two parts' boxes, weighed by their leaves. Runs of faces or loops that lie
/// apart, such as rows of holes, thus go to nodes of their own.
int BoxTree::splitOf(const std::vector<OrientedBox>& leafBoxes, int first, int end)
{
    const int count = end - first;
    const int quarter = (count + 3) / 4;
    OrientedBox below;
    for (int leaf = first; leaf < end - quarter; ++leaf) {
        below = joined(below, leafBoxes[leaf]);
        m_costsBelow[leaf + 1] = breadthOf(below) * (leaf + 1 - first);
    }
    OrientedBox beyond;
    int best = first + count / 2;
    double leastCost = std::numeric_limits<double>::infinity();
    for (int leaf = end - 1; leaf >= first + quarter; --leaf) {
        beyond = joined(beyond, leafBoxes[leaf]);
        if (leaf > end - quarter)
            continue;
        const double cost = m_costsBelow[leaf] + breadthOf(beyond) * (end - leaf);
        if (cost < leastCost) {
            leastCost = cost;
            best = leaf;
        }
    }
    return best;
}

/// A node is passed over when all that it holds lies farther than `margin` from the plane, as `PlaneReach`
/// tells by its box.
void BoxTree::itemsNear(const Plane& plane, double margin, std::vector<int>& found) const
{
    found.clear();
    const PlaneReach reach(plane, margin);
    for (int index = 0; index < std::ssize(m_nodes);) {
        const Node& node = m_nodes[index];
        if (reach.isBeyond(node.box)) {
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

EdgeBlocks::EdgeBlocks(const BooleanOperands& input, const BooleanOperands::LoopInfo& loop)
    : m_blocked(loop.blocked), m_first(loop.firstEdge), m_end(loop.endEdge)
{
    if (m_blocked)
        return;
    const std::vector<OrientedBox> boxes = boxesOfEdges(input.mesh, m_first, m_end, kEdgesInBlock);
    m_boxes.reserve(boxes.size());
    for (const OrientedBox& box : boxes)
        m_boxes.push_back(CentredBox::of(box));
}

const std::vector<CentredBox>& EdgeBlocks::runBoxes() const
{
    if (m_runs)
        return *m_runs;
    const int blocks = blockCount();
    std::vector<CentredBox>& runs = m_runs.emplace();
    runs.reserve((blocks + kBlocksInRun - 1) / kBlocksInRun);
    for (int first = 0; first < blocks; first += kBlocksInRun) {
        OrientedBox box;
        for (int block = first; block < std::min(blocks, first + kBlocksInRun); ++block) {
            if (m_blocked) {
                box = joined(box, m_blocked->blocks[block].box);
            } else {
                box.add(m_boxes[block].middle - m_boxes[block].half);
                box.add(m_boxes[block].middle + m_boxes[block].half);
            }
        }
        runs.push_back(CentredBox::ofBoxRoundOthers(box));
    }
    return runs;
}

double EdgeBlocks::runFaceReachOf(int run) const
{
    if (!m_runFaceReaches) {
        const int blocks = blockCount();
        std::vector<double>& reaches = m_runFaceReaches.emplace();
        for (int first = 0; first < blocks; first += kBlocksInRun) {
            double reach = 0.0;
            for (int block = first; block < std::min(blocks, first + kBlocksInRun); ++block)
                reach = std::max(reach, faceReachOf(block));
            reaches.push_back(reach);
        }
    }
    return (*m_runFaceReaches)[run];
}

double EdgeBlocks::farthestFaceReach() const
{
    if (!m_farthestFaceReach) {
        double reach = 0.0;
        for (int run = 0; run * kBlocksInRun < blockCount(); ++run)
            reach = std::max(reach, runFaceReachOf(run));
        m_farthestFaceReach = reach;
    }
    return *m_farthestFaceReach;
}

int EdgeBlocks::blockOf(int edge) const
{
    if (!m_blocked)
        return (edge - m_first) / kEdgesInBlock;
    const std::vector<LoopBlock>& blocks = m_blocked->blocks;
    const auto startsAfter = [](int place, const LoopBlock& block) { return place < block.start; };
    return static_cast<int>(std::upper_bound(blocks.begin(), blocks.end(), edge - m_first, startsAfter) -
                            blocks.begin()) -
           1;
}

EdgeStretch EdgeBlocks::stretchOf(int block) const
{
    if (m_blocked) {
        const std::vector<LoopBlock>& blocks = m_blocked->blocks;
        const int first = m_first + blocks[block].start;
        return {first, first + blocks[block].count};
    }
    const int first = m_first + block * kEdgesInBlock;
    return {first, std::min(m_end, first + kEdgesInBlock)};
}

const Edge* EdgeBlocks::bodyEdgeAt(int edge) const
{
    const int block = blockOf(edge);
    const Edge* found = m_blocked->blocks[block].first;
    for (int step = stretchOf(block).first; step < edge; ++step)
        found = found->next();
    return found;
}

void EdgeBlocks::stretchesNear(const Plane& plane, double margin, std::vector<EdgeStretch>& found) const
{
    found.clear();
    forEachBlockNotBeyond(PlaneReach(plane, margin), [&](int block) {
        const EdgeStretch stretch = stretchOf(block);
        if (!found.empty() && found.back().end == stretch.first)
            found.back().end = stretch.end;
        else
            found.push_back(stretch);
    });
}

void FaceTrees::facesNear(int operand, const Plane& plane, double margin, std::vector<int>& found)
{
    std::optional<BoxTree>& tree = m_trees[operand];
    if (!tree)
        tree.emplace(m_input, operand);
    tree->itemsNear(plane, margin, found);
}

void LoopTrees::loopsNear(int face, const Plane& plane, double margin, std::vector<int>& found)
{
    filedIn(m_ofFaces, m_input.faces.size(), face, m_input, m_input.faces[face])
        .itemsNear(plane, margin, found);
}

void LoopTrees::edgesNear(int loop, const Plane& plane, double margin, std::vector<int>& found)
{
    filedIn(m_ofLoops, m_input.loops.size(), loop, m_input, m_input.loops[loop])
        .itemsNear(plane, margin, found);
}

void LoopTrees::stretchesNear(int loop, const Plane& plane, double margin, std::vector<EdgeStretch>& found)
{
    blocksOf(loop).stretchesNear(plane, margin, found);
}

const EdgeBlocks& LoopTrees::blocksOf(int loop)
{
    return filedIn(m_blocksOfLoops, m_input.loops.size(), loop, m_input, m_input.loops[loop]);
}

} // namespace Polykern
