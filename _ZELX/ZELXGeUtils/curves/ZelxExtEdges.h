#pragma once

#include "ZelxExtEdge.h"

#include <map>

/// Extended edges by key, all compared along one direction. Results come in the order of the keys.
class ZELXGEUTILS_EXPORT ZelxExtEdges
{
public:
    explicit ZelxExtEdges(const KvGeVector2d& direction) : m_vDir(direction) {}

    /// Only a flagged edge can start a new key: an unflagged one then answers false.
    bool ExtendEdge(long key, const KvGePoint2d& start, const KvGePoint2d& end, bool flag);
    /// Also forgets the keys that are left without pieces.
    void RemoveNullEdges();

    void GetPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const;
    /// Appends the crossings of every pair of edges.
    void GetIntersectionPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const;

private:
    KvGeVector2d m_vDir;
    std::map<long, ZelxExtEdge> m_Edges;
};
