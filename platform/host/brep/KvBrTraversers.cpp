/*
 * Steps through the faces, loops and edges of a boundary with one shared position and count. Each
 * concrete traverser keeps the element it walks, and handing out a part lets a traverser one level
 * down start on it.
 */
#include "KvBrTraversers.h"

#include "detail/BrepData.h"

KvBr::ErrorStatus KvBrTraverser::next()
{
    // The position stops at the count: after three parts it stays 3 and each further call fails.
    if (done())
        return KvBr::eUninitialisedObject;
    ++m_position;
    return KvBr::eOk;
}

// These templates are defined here, so only traversers implemented beside them can use them.
template <class Owner>
KvBr::ErrorStatus KvBrTraverser::start(std::shared_ptr<const Owner>& owner,
                                       const std::shared_ptr<const Owner>& element)
{
    owner = element;
    m_position = 0;
    // A null element gives a count of 0, so `done` holds at once and `current` never dereferences
    // the null owner.
    m_count = element ? element->parts.size() : 0;
    return element ? KvBr::eOk : KvBr::eUninitialisedObject;
}

template <class Owner, class Part>
KvBr::ErrorStatus KvBrTraverser::current(const std::shared_ptr<const Owner>& owner,
                                         std::shared_ptr<const Part>& part) const
{
    if (done())
        return KvBr::eUninitialisedObject;
    part = {owner, &owner->parts[m_position]};
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrBrepFaceTraverser::setBrep(const KvBrBrep& brep)
{
    return start(m_brep, brep.m_data);
}

KvBr::ErrorStatus KvBrBrepFaceTraverser::getFace(KvBrFace& face) const
{
    return current(m_brep, face.m_data);
}

KvBr::ErrorStatus KvBrFaceLoopTraverser::setFace(const KvBrFace& face)
{
    return start(m_face, face.m_data);
}

KvBr::ErrorStatus KvBrFaceLoopTraverser::getLoop(KvBrLoop& loop) const
{
    return current(m_face, loop.m_data);
}

KvBr::ErrorStatus KvBrLoopEdgeTraverser::setLoop(const KvBrLoop& loop)
{
    return start(m_loop, loop.m_data);
}

KvBr::ErrorStatus KvBrLoopEdgeTraverser::getEdge(KvBrEdge& edge) const
{
    return current(m_loop, edge.m_data);
}

KvBr::ErrorStatus KvBrLoopEdgeTraverser::getEdgeOrientToLoop(bool& sameDirection) const
{
    // Reads the shared data directly, since the direction belongs to the loop's use of the edge
    // and `KvBrEdge` does not expose it.
    std::shared_ptr<const KvBr::EdgeData> edge;
    if (const KvBr::ErrorStatus status = current(m_loop, edge); status != KvBr::eOk)
        return status;
    sameDirection = edge->runsWithLoop;
    return KvBr::eOk;
}
