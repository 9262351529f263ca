/*
 * Answers queries on loops, edges and vertices from boundary data that they share and never
 * change. An element that was never set yields an error and leaves the caller's output as it was.
 */
#include "KvBrTopology.h"

#include "KvGeExternalCurve3d.h"
#include "detail/BrepData.h"

KvBr::ErrorStatus KvBrLoop::getType(KvBr::LoopType& type) const
{
    if (!m_data)
        return KvBr::eUninitialisedObject;
    type = m_data->type;
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrVertex::getPoint(KvGePoint3d& point) const
{
    if (!m_point)
        return KvBr::eUninitialisedObject;
    point = *m_point;
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrEdge::getCurveType(KvGe::EntityId& type) const
{
    if (!m_data)
        return KvBr::eUninitialisedObject;
    // This damage changes only the reported type; `getCurve` still hands out the line or arc.
    if (m_data->damage == KvBr::faults::kForeignCurve)
        type = KvGe::kExternalCurve3d;
    else
        type = m_data->arc ? KvGe::kCircArc3d : KvGe::kLineSeg3d;
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrEdge::getCurve(KvGeCurve3d*& curve) const
{
    if (!m_data || m_data->damage == KvBr::faults::kUnreadableArc)
        return KvBr::eUninitialisedObject;
    if (m_data->arc)
        curve = new KvGeExternalCurve3d(*m_data->arc);
    else
        curve = new KvGeExternalCurve3d(KvGeLineSeg3d(m_data->start, m_data->end));
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrEdge::getOrientToCurve(bool& sameDirection) const
{
    if (!m_data)
        return KvBr::eUninitialisedObject;
    sameDirection = m_data->runsWithCurve;
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrEdge::getVertex1(KvBrVertex& vertex) const
{
    if (!m_data)
        return KvBr::eUninitialisedObject;
    // Points at the start inside the edge data but shares ownership of the whole, so the vertex
    // outlives its edge element.
    vertex.m_point = {m_data, &m_data->start};
    return KvBr::eOk;
}

KvBr::ErrorStatus KvBrEdge::getVertex2(KvBrVertex& vertex) const
{
    if (!m_data)
        return KvBr::eUninitialisedObject;
    vertex.m_point = {m_data, &m_data->end};
    return KvBr::eOk;
}
