/*
 * Keeps one extended edge for each key and delegates the geometry to those edges, which share one
 * direction.
 */
#include "ZelxExtEdges.h"

bool ZelxExtEdges::ExtendEdge(long key, const KvGePoint2d& start, const KvGePoint2d& end, bool flag)
{
    if (const auto known = m_Edges.find(key); known != m_Edges.end())
        return known->second.ExtendEdge(start, end, flag, m_vDir);
    if (!flag)
        return false;

    ZelxExtEdge edge(m_vDir);
    edge.ExtendEdge(start, end, true, m_vDir);
    // An edge without pieces is not stored, so a later unflagged call for this key still answers
    // false.
    if (edge.EdgesCount() > 0)
        m_Edges.emplace(key, std::move(edge));
    return true;
}

void ZelxExtEdges::RemoveNullEdges()
{
    for (auto& [key, edge] : m_Edges)
        edge.RemoveNullEdges();
    // Must follow the loop, which can bring an edge's count down to zero.
    std::erase_if(m_Edges, [](const auto& entry) { return entry.second.EdgesCount() == 0; });
}

void ZelxExtEdges::GetPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const
{
    for (const auto& [key, edge] : m_Edges)
        edge.GetPoints(points, attr);
}

void ZelxExtEdges::GetIntersectionPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const
{
    for (auto first = m_Edges.begin(); first != m_Edges.end(); ++first) {
        // Starting past first takes each pair once: keys 1, 2, 3 give 1-2, 1-3, 2-3.
        for (auto second = std::next(first); second != m_Edges.end(); ++second)
            first->second.GetIntersectionPoints(second->second, points, attr);
    }
}
