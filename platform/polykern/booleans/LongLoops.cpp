#include "detail/LongLoops.h"

#include "PolykernFaults.h"
#include "detail/EdgeLoop.h"
#include "detail/Topology.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Polykern {
namespace {

void addToBlock(LoopBlock& block, Edge* edge, const Plane& plane)
{
    if (block.count == 0)
        block.first = edge;
    block.last = edge;
    ++block.count;
    block.box.add(edge->point().asVector());
    block.reach = std::max(block.reach, std::abs(plane.signedDistanceTo(edge->point())));
    const Point3d& origin = block.first->point();
    block.doubledArea += (edge->point() - origin).cross(edge->endPoint() - origin);
}

LoopBlock emptyBlock()
{
    return {nullptr, nullptr, 0, 0, {}, {}, {}, 0.0, {}};
}

/// Adds a block to the loop's, joining it to the last where the two hold no more than a block made afresh,
/// so that stretches taken over from one boolean to the next don't leave ever smaller blocks.
void appendBlock(BlockedLoop& loop, const LoopBlock& block)
{
    if (loop.blocks.empty() || loop.blocks.back().count + block.count > loop.halfEdgesInBlock) {
        loop.blocks.push_back(block);
        return;
    }
    LoopBlock& last = loop.blocks.back();
    last.doubledArea += doubledAreaFrom(block, last.first->point());
    last.last = block.last;
    last.count += block.count;
    last.end = block.end;
    last.box = joined(last.box, block.box);
    last.centred = CentredBox::of(last.box);
    last.reach = std::max(last.reach, block.reach);
}

/// Sets the block's box round its starts and the end of its last half-edge, as it now ends.
void closeBox(LoopBlock& block)
{
    block.end = block.last->endPoint();
    block.box.add(block.end.asVector());
    block.centred = CentredBox::of(block.box);
}

/// Closes a block made afresh.
void closeBlock(BlockedLoop& loop, LoopBlock& block)
{
    if (block.count == 0)
        return;
    closeBox(block);
    appendBlock(loop, block);
    block = emptyBlock();
}

/// Numbers the blocks' first half-edges along the loop.
void countStarts(BlockedLoop& loop)
{
    int start = 0;
    for (LoopBlock& block : loop.blocks) {
        block.start = start;
        start += block.count;
    }
}

bool isSamePoint(const Point3d& one, const Point3d& other)
{
    return one.x == other.x && one.y == other.y && one.z == other.z;
}

/// Takes a block over into `loop`, of a face whose plane is `plane`: measured again where it no longer ends
/// at the same point, or its reach was measured from another plane.
void takeOver(BlockedLoop& loop, const LoopBlock& block, const Plane& measuredFrom, const Plane& plane)
{
    const bool endsElsewhere = !isSamePoint(block.last->endPoint(), block.end);
    if (!endsElsewhere && isSamePlane(measuredFrom, plane) &&
        !faults::takesFallback(faults::Fallback::blockTakenOver)) {
        appendBlock(loop, block);
        return;
    }
    LoopBlock measured = emptyBlock();
    Edge* edge = block.first;
    for (int step = 0; step < block.count; ++step, edge = edge->next())
        addToBlock(measured, edge, plane);
    closeBox(measured);
    appendBlock(loop, measured);
}

} // namespace

int halfEdgesInBlockFor(int loopEdges)
{
    const auto balanced = static_cast<unsigned>(std::sqrt(2.0 * std::max(loopEdges, 0)));
    return std::max(kHalfEdgesInBlock, static_cast<int>(std::bit_floor(balanced)));
}

void BlocksByStart::note(const BlockedLoop& loop)
{
    for (const LoopBlock& block : loop.blocks)
        m_at.set(Topology::indexOf(block.first), &block);
}

const LoopBlock* BlocksByStart::startingAt(const Edge* edge) const
{
    return m_at[Topology::indexOf(edge)];
}

std::unique_ptr<BlockedLoop>& LongLoops::slotOf(int face)
{
    if (face >= std::ssize(m_byFace))
        m_byFace.resize(face + 1);
    return m_byFace[face];
}

const BlockedLoop* LongLoops::blocksOf(const Face& face, int loopEdges)
{
    std::unique_ptr<BlockedLoop>& slot = slotOf(Topology::indexOf(&face));
    if (slot)
        return slot.get();
    BlockedLoop made;
    made.plane = face.plane();
    made.halfEdgesInBlock = halfEdgesInBlockFor(loopEdges);
    LoopBlock block = emptyBlock();
    for (Edge* edge : EdgeLoop(face)) {
        if (edge->isBridge())
            return nullptr;
        addToBlock(block, edge, made.plane);
        ++made.edgeCount;
        if (block.count == made.halfEdgesInBlock)
            closeBlock(made, block);
    }
    closeBlock(made, block);
    countStarts(made);
    slot = std::make_unique<BlockedLoop>(std::move(made));
    return slot.get();
}

void LongLoops::keepWhole(const Face& face, std::span<const LoopBlock* const> wholeBlocks)
{
    const BlockedLoop* loop = keptOf(Topology::indexOf(&face));
    if (!loop)
        return;
    m_mostInKeptLoop = std::max(m_mostInKeptLoop, loop->edgeCount);
    for (const LoopBlock* block : wholeBlocks) {
        m_mostInKeptBlock = std::max(m_mostInKeptBlock, block->count);
        m_kept.push_back({block, &loop->plane});
        const std::size_t at = Topology::indexOf(block->first);
        if (at >= m_keptAt.size())
            m_keptAt.resize(at + 1, 0);
        m_keptAt[at] = static_cast<int>(m_kept.size());
    }
}

void LongLoops::forgetLoopsOf(std::span<Face* const> near)
{
    for (const Face* face : near) {
        const int index = Topology::indexOf(face);
        if (index < std::ssize(m_byFace) && m_byFace[index])
            m_forgotten.push_back(std::move(m_byFace[index]));
    }
}

void LongLoops::forgetKept()
{
    for (const KeptBlock& kept : m_kept)
        m_keptAt[Topology::indexOf(kept.block->first)] = 0;
    m_kept.clear();
    m_mostInKeptBlock = 0;
    m_mostInKeptLoop = 0;
    m_forgotten.clear();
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
    const int reach = std::max(kHalfEdgesInBlock, m_mostInKeptBlock);
    for (int step = 1; step < reach && edge != start && !holdingStart; ++step, edge = edge->prev()) {
        const KeptBlock* kept = keptAt(edge);
        if (kept && (step < kept->block->count || faults::takesFallback(faults::Fallback::blockHoldingStart)))
            holdingStart = kept;
    }
    BlockedLoop made;
    made.plane = face.plane();
    made.halfEdgesInBlock = halfEdgesInBlockFor(m_mostInKeptLoop);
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
            if (block.count == made.halfEdgesInBlock)
                closeBlock(made, block);
            at = at->next();
            continue;
        }
        closeBlock(made, block);
        takeOver(made, *kept->block, *kept->plane, made.plane);
        made.edgeCount += kept->block->count;
        hasKept = true;
        at = takeOverFollowing(made, kept, start, holdingStart);
    } while (at != start);
    closeBlock(made, block);
    if (!hasKept || made.edgeCount <= kHalfEdgesOfLongLoop)
        return;
    countStarts(made);
    slotOf(Topology::indexOf(&face)) = std::make_unique<BlockedLoop>(std::move(made));
}

Edge* LongLoops::takeOverFollowing(BlockedLoop& made, const KeptBlock* kept, const Edge* start,
                                   const KeptBlock* holdingStart) const
{
    Edge* at = made.blocks.back().last->next();
    if (!isSamePlane(*kept->plane, made.plane) || faults::isArmed(faults::Fallback::blockTakenOver))
        return at;
    const KeptBlock* const end = m_kept.data() + m_kept.size();
    // The block noted next follows the one before it in the same loop, and is not the one that holds the
    // made loop's start.
    const auto isNextOfSameLoop = [&](const KeptBlock* noted) {
        return noted != end && noted != holdingStart && noted->plane == kept->plane &&
               noted->block == (noted - 1)->block + 1;
    };
    // The walk of the made loop, at `at`, goes on along the whole of `next` as it was measured, which is too
    // long to be joined to the block taken over before it.
    int countBefore = made.blocks.back().count;
    const auto goesOnAlongWhole = [&](const LoopBlock& next) {
        const bool startsHere = next.first == at && at != start && !at->isBridge();
        const bool standsApart = countBefore + next.count > made.halfEdgesInBlock;
        return startsHere && standsApart && isSamePoint(next.last->endPoint(), next.end);
    };
    const KeptBlock* following = kept + 1;
    for (; isNextOfSameLoop(following) && goesOnAlongWhole(*following->block); ++following) {
        const LoopBlock& next = *following->block;
        made.edgeCount += next.count;
        countBefore = next.count;
        at = next.last->next();
    }
    if (following != kept + 1)
        made.blocks.insert(made.blocks.end(), kept[1].block, following[-1].block + 1);
    return at;
}

void LongLoops::moveFace(int from, int to)
{
    if (from >= std::ssize(m_byFace) || !m_byFace[from])
        return;
    std::unique_ptr<BlockedLoop> moved = std::move(m_byFace[from]);
    slotOf(to) = std::move(moved);
}

void LongLoops::redirect(const std::function<Edge*(const Edge*)>& counterpart)
{
    for (const std::unique_ptr<BlockedLoop>& loop : m_byFace) {
        if (!loop)
            continue;
        for (LoopBlock& block : loop->blocks) {
            block.first = counterpart(block.first);
            block.last = counterpart(block.last);
        }
    }
}

} // namespace Polykern
