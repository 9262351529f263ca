#include "detail/LongLoops.h"

#include "detail/EdgeLoop.h"
#include "detail/NearFaces.h"
#include "detail/PlaneCombiner.h"
#include "detail/Topology.h"

#include <algorithm>
#include <cmath>

namespace Polykern {
namespace {

/// Half-edges to a block made afresh, as many as the blocks that a boolean makes of a loop of its operands.
constexpr int kEdgesInBlock = 16;

void addToBlock(LoopBlock& block, Edge* edge, const Plane& plane)
{
    if (block.count == 0)
        block.first = edge;
    block.last = edge;
    ++block.count;
    block.box.add(edge->point().asVector());
    block.reach = std::max(block.reach, std::abs(plane.signedDistanceTo(edge->point())));
}

LoopBlock emptyBlock()
{
    return {nullptr, nullptr, 0, {}, 0.0};
}

/// Adds a block to the loop's, joining it to the last where the two hold no more than a block made afresh,
/// so that stretches taken over from one boolean to the next don't leave ever smaller blocks.
void appendBlock(BlockedLoop& loop, const LoopBlock& block)
{
    if (!loop.blocks.empty() && loop.blocks.back().count + block.count <= kEdgesInBlock) {
        LoopBlock& last = loop.blocks.back();
        last.last = block.last;
        last.count += block.count;
        last.box = joined(last.box, block.box);
        last.reach = std::max(last.reach, block.reach);
        return;
    }
    loop.blocks.push_back(block);
}

/// Closes a block made afresh: its box takes the end of its last half-edge.
void closeBlock(BlockedLoop& loop, LoopBlock& block)
{
    if (block.count == 0)
        return;
    block.box.add(block.last->endPoint().asVector());
    appendBlock(loop, block);
    block = emptyBlock();
}

/// The reach of a block taken over into a face whose plane is `plane`.
double reachOfBlock(const LoopBlock& block, const Plane& plane)
{
    double reach = 0.0;
    const Edge* edge = block.first;
    for (int step = 0; step < block.count; ++step, edge = edge->next())
        reach = std::max(reach, std::abs(plane.signedDistanceTo(edge->point())));
    return reach;
}

} // namespace

void LongLoops::prepare(std::size_t faces)
{
    if (m_byFace.size() < faces)
        m_byFace.resize(faces);
}

BlockedLoop* LongLoops::loopOf(int face)
{
    prepare(static_cast<std::size_t>(face) + 1);
    return &m_byFace[face];
}

const BlockedLoop* LongLoops::blocksOf(const Face& face)
{
    BlockedLoop& loop = *loopOf(Topology::indexOf(&face));
    if (loop.isKnown())
        return &loop;
    BlockedLoop made;
    made.plane = face.plane();
    LoopBlock block = emptyBlock();
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            return nullptr;
        addToBlock(block, edge, made.plane);
        ++made.edgeCount;
        if (block.count == kEdgesInBlock)
            closeBlock(made, block);
    }
    closeBlock(made, block);
    if (made.edgeCount <= kHalfEdgesOfLongLoop)
        return nullptr;
    loop = std::move(made);
    return &loop;
}

void LongLoops::keepWithin(std::span<Face* const> near, std::span<const StretchPlace> places)
{
    forgetKept();
    for (const Face* face : near) {
        const int index = Topology::indexOf(face);
        if (index >= std::ssize(m_byFace) || !m_byFace[index].isKnown())
            continue;
        BlockedLoop& loop = m_byFace[index];
        for (const LoopBlock& block : places.empty() ? std::span<const LoopBlock>() : loop.blocks) {
            const StretchPlace& first = places[Topology::indexOf(block.first)];
            const StretchPlace& last = places[Topology::indexOf(block.last)];
            if (first.stretch == StretchPlace::kNone || first.stretch != last.stretch ||
                last.rank - first.rank != block.count - 1)
                continue;
            m_kept.push_back({block, loop.plane});
            const std::size_t at = Topology::indexOf(block.first);
            if (at >= m_keptAt.size())
                m_keptAt.resize(at + 1, 0);
            m_keptAt[at] = static_cast<int>(m_kept.size());
        }
        loop = BlockedLoop();
    }
}

void LongLoops::forgetKept()
{
    for (const KeptBlock& kept : m_kept)
        m_keptAt[Topology::indexOf(kept.block.first)] = 0;
    m_kept.clear();
}

const LongLoops::KeptBlock* LongLoops::keptAt(const Edge* edge) const
{
    const std::size_t at = Topology::indexOf(edge);
    return at < m_keptAt.size() && m_keptAt[at] != 0 ? &m_kept[m_keptAt[at] - 1] : nullptr;
}

void LongLoops::blockMadeFace(const Face& face)
{
    if (m_kept.empty())
        return;
    Edge* start = face.edgeLoop();
    // A block that holds the loop's start after its own first half-edge can't be taken over.
    const KeptBlock* holdingStart = nullptr;
    const Edge* edge = start->prev();
    for (int step = 1; step < kEdgesInBlock && edge != start && !holdingStart; ++step, edge = edge->prev()) {
        const KeptBlock* kept = keptAt(edge);
        if (kept && step < kept->block.count)
            holdingStart = kept;
    }
    BlockedLoop made;
    made.plane = face.plane();
    made.blocks.reserve(m_kept.size() + 1);
    LoopBlock block = emptyBlock();
    Edge* at = start;
    bool hasKept = false;
    do {
        if (at->isBridge())
            return;
        const KeptBlock* kept = keptAt(at);
        if (!kept || kept == holdingStart) {
            addToBlock(block, at, made.plane);
            ++made.edgeCount;
            if (block.count == kEdgesInBlock)
                closeBlock(made, block);
            at = at->next();
            continue;
        }
        closeBlock(made, block);
        LoopBlock taken = kept->block;
        if (!made.isMeasuredFrom(kept->plane))
            taken.reach = reachOfBlock(taken, made.plane);
        // The half-edge after the block may start elsewhere than before.
        taken.box.add(taken.last->endPoint().asVector());
        appendBlock(made, taken);
        made.edgeCount += taken.count;
        hasKept = true;
        at = taken.last->next();
    } while (at != start);
    closeBlock(made, block);
    if (!hasKept || made.edgeCount <= kHalfEdgesOfLongLoop)
        return;
    *loopOf(Topology::indexOf(&face)) = std::move(made);
}

void LongLoops::moveFace(int from, int to)
{
    if (from >= std::ssize(m_byFace))
        return;
    BlockedLoop moved = std::move(m_byFace[from]);
    m_byFace[from] = BlockedLoop();
    if (moved.isKnown())
        *loopOf(to) = std::move(moved);
}

void LongLoops::redirect(const std::function<Edge*(const Edge*)>& counterpart)
{
    for (BlockedLoop& loop : m_byFace) {
        for (LoopBlock& block : loop.blocks) {
            block.first = counterpart(block.first);
            block.last = counterpart(block.last);
        }
    }
}

void attachLongLoops(BooleanOperands& input, NearFacesIndex& index, std::size_t faceCount)
{
    index.longLoops.prepare(faceCount);
    for (const BooleanOperands::FaceInfo& info : input.faces) {
        BooleanOperands::LoopInfo& loop = input.loops[info.firstLoop];
        if (info.endLoop - info.firstLoop != 1 || !isLongLoopOfBody(info, loop))
            continue;
        const BlockedLoop* blocked = index.longLoops.blocksOf(*info.face);
        if (blocked && blocked->edgeCount == loop.endEdge - loop.firstEdge)
            loop.blocked = blocked;
    }
}

} // namespace Polykern
