/*
 * Steps through a body's list of faces and, within each, round the ring of half-edges, with null
 * marking the end of either.
 */
#include "ZeltGeEdgeIterator.h"

namespace ZeltGe {

EdgeIterator::EdgeIterator(const Polykern::Body* body, bool stopsAtFaceEnd, bool skipsSeams)
    : m_stopsAtFaceEnd(stopsAtFaceEnd), m_skipsSeams(skipsSeams)
{
    EnterFace(body ? body->faceList() : nullptr);
}

EdgeIterator::~EdgeIterator() = default;

EdgeIterator& EdgeIterator::operator++()
{
    if (m_edge)
        m_edge = EdgeAfter(m_edge);
    if (!m_edge && !m_stopsAtFaceEnd)
        NextFace();
    return *this;
}

void EdgeIterator::NextFace()
{
    if (m_face)
        EnterFace(m_face->next());
}

void EdgeIterator::SetEdge(Polykern::Edge* edge)
{
    // The face must follow the edge, because `EdgeAfter` knows the end of a loop only by meeting
    // the first edge of `m_face`.
    m_face = edge->face();
    m_edge = edge;
}

void EdgeIterator::EnterFace(Polykern::Face* face)
{
    m_face = face;
    // Faces whose edges are all skipped are passed over, so entering a face yields an edge unless
    // the body is finished.
    while (m_face && !FirstEdge())
        m_face = m_face->next();
    SetFirstEdgeOfFace();
}

Polykern::Edge* EdgeIterator::FirstEdge() const
{
    if (!m_face)
        return nullptr;
    return Skips(m_face->edgeLoop()) ? EdgeAfter(m_face->edgeLoop()) : m_face->edgeLoop();
}

Polykern::Edge* EdgeIterator::EdgeAfter(const Polykern::Edge* edge) const
{
    for (Polykern::Edge* next = edge->next(); next != m_face->edgeLoop(); next = next->next()) {
        if (!Skips(next))
            return next;
    }
    return nullptr;
}

} // namespace ZeltGe
