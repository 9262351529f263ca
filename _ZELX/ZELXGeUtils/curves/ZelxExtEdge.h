#pragma once

#include "KvGePoint2d.h"
#include "ZELXGeUtils_export.h"
#include "ZelxDirPoint.h"
#include "ZelxExtEdgeBlocks.h"

#include <optional>
#include <vector>

/// Collects edges along one direction as ordered pieces, and merges those that overlap or touch.
class ZELXGEUTILS_EXPORT ZelxExtEdge
{
public:
    ZelxExtEdge() = default;
    explicit ZelxExtEdge(const KvGeVector2d& direction) : m_vDir(direction) {}

    /// Edges are compared by their projections on `direction`, but keep their own points. One that runs
    /// across it is compared along itself, and counts as unflagged unless it is the first. An edge
    /// without length changes nothing. Always answers true.
    bool ExtendEdge(const KvGePoint2d& start, const KvGePoint2d& end, bool flag,
                    const KvGeVector2d& direction);
    int EdgesCount() const { return m_Pieces.size(); }
    /// Removes the pieces shorter than `gZelxEpsLength`.
    void RemoveNullEdges();

    /// Appends both ends of each piece that has no unflagged end.
    void GetPoints(std::vector<ZelxDirPoint>& points, GeoAttr attr) const;
    /// Appends each crossing twice: with the direction of the other's piece, then with that of its own.
    void GetIntersectionPoints(const ZelxExtEdge& other, std::vector<ZelxDirPoint>& points,
                               GeoAttr attr) const;

private:
    struct Place;

    Place Locate(const KvGePoint2d& point, const KvGeVector2d& axis) const;
    Place Search(const KvGePoint2d& point, const KvGeVector2d& axis) const;
    void AddEdge(KvGePoint2d start, KvGePoint2d end, bool flag, KvGeVector2d axis);
    void MergeEdge(const ZelxExtEdgePiece& edge, Place start, Place end);
    void KeepOrderAround(int piece);

    KvGeVector2d m_vDir;
    ZelxExtEdgeBlocks m_Pieces;
    /// The axis of the last edge, when the ends of the pieces never fall along it in their order: a point
    /// is then placed among them by halving. Edges along one axis find it again at once.
    std::optional<KvGeVector2d> m_risingAlong;
};
