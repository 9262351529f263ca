/*
 * Walks a multi-body in layers: an edge iterator that halts at each face's end covers one body,
 * and the scope decides whether a step then rolls on to the next face and the next body. A split
 * may leave a pending last piece, which the next step jumps to before it moves on. Changing face
 * or body, or returning to a face's first edge, drops that pending jump.
 */
#include "ZeltGeBodyStructureIterator.h"

#include "PolykernErrorCode.h"
#include "PolykernFaults.h"
#include "ZeltGeEpsilon.h"

#include <utility>

namespace ZeltGe {

BodyStructureIterator::BodyStructureIterator(const MultiBody* multiBody, EIterationScope scope)
    : m_multiBody(multiBody), m_scope(scope)
{
    Reset();
}

BodyStructureIterator& BodyStructureIterator::operator++()
{
    // The jump lands on the last piece and the increment below leaves it; the exchange clears the
    // mark, so it serves one step.
    if (m_lastSkipped)
        m_edges.SetEdge(std::exchange(m_lastSkipped, nullptr));
    ++m_edges;
    if (m_edges.IsEndOfFace() && m_scope != eFaceScope)
        NextFace();
    return *this;
}

void BodyStructureIterator::NextFace()
{
    m_lastSkipped = nullptr;
    m_edges.NextFace();
    if (m_edges.IsEnd() && m_scope != eBodyScope)
        NextBody();
}

void BodyStructureIterator::SetFirstEdgeOfFace()
{
    m_lastSkipped = nullptr;
    m_edges.SetFirstEdgeOfFace();
}

bool BodyStructureIterator::IsRealEdge(bool bridgesCount, bool seamsCount) const
{
    return (bridgesCount || !GetEdge()->isBridge()) && (seamsCount || !GetEdge()->isApprox());
}

Polykern::Edge* BodyStructureIterator::NextEdge(const Polykern::Edge* edge, bool collinearOnly,
                                                bool skipBridges)
{
    Polykern::Edge* next = edge->next();
    while (skipBridges && next->isBridge()) {
        // Round a vertex that only bridges reach, the search comes back to where it began.
        next = next->partner()->next();
        if (next == edge->next())
            return nullptr;
    }
    // The angle is taken to the edge found after the bridges, so a bridge between two collinear
    // edges does not break a straight run.
    const bool runsStraightOn = edge->vector().angle(next->vector()) <= g_eps.General();
    return runsStraightOn || !collinearOnly ? next : nullptr;
}

void BodyStructureIterator::StandOn(Polykern::Edge* edge, Polykern::Edge* lastSkipped)
{
    m_edges.SetEdge(edge);
    m_lastSkipped = lastSkipped;
}

void BodyStructureIterator::EnterBody(int index)
{
    Polykern::faults::countCall();
    m_bodyIndex = index;
    // Without this, an empty body would leave no current edge although `IsEnd` is still false.
    while (GetBody() && GetBody()->PolykernBody().isEmpty())
        ++m_bodyIndex;
    m_edges = EdgeIterator(GetBody() ? GetBody()->PolykernBodyPtr() : nullptr, true, false);
    m_lastSkipped = nullptr;
}

bool BodyStructureIteratorModif::SplitEdge(const KvGePoint3d& point, bool standOnSecond, bool skipRest)
{
    Polykern::Edge* first = GetEdge();
    Polykern::Edge* second = nullptr;
    if (!first || !Polykern::succeeds([&] { second = GetBody()->PolykernBody().splitEdge(first, point); }))
        return false;

    // An earlier pending piece stays the farthest unless it is the very edge being split; then the
    // new second piece takes its place.
    Polykern::Edge* lastPiece = LastSkipped() && LastSkipped() != first ? LastSkipped() : second;
    StandOn(standOnSecond ? second : first, skipRest ? lastPiece : nullptr);
    return true;
}

} // namespace ZeltGe
