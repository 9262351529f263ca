#pragma once

#include "ZeltGeBoolOperation.h"
#include "ZeltGePolyline.h"

namespace ZeltGe {

/// An area bounded by one loop, which may run either way round and does not repeat its first point.
///
/// The operations on lists replace arcs by chords. They give counter-clockwise pieces that have no holes
/// and do not overlap, whose edges keep their attributes; the cuts between pieces run from corner to
/// corner and have attribute 0. They throw `Polykern::ErrorCode` on failure, with the list unchanged.
class ZAVEZUDO_EXPORT Polygon
{
public:
    Polygon() = default;
    /// Drops the edges without length: with `tolerant`, all that are shorter than `Epsilon::Length`.
    Polygon(const Polyline& polyline, bool tolerant);

    Polyline& GetPolyline() { return m_polyline; }
    const Polyline& GetPolyline() const { return m_polyline; }

    /// Negative when the loop runs clockwise.
    double GetSignedArea() const;
    /// A point on the boundary, or with `tolerant` within `Epsilon::Length` of it, gives `boundaryCounts`.
    bool IsPointInside(const KvGePoint2d& point, bool boundaryCounts, bool tolerant) const;
    /// Whether the two share some area or, with `touchingCounts`, as little as a point.
    bool Interfere(const Polygon& other, bool touchingCounts) const;

    /// Splits the area that `polygons` cover into pieces that no vertical line enters twice.
    static void ConvertToAxMonotonePolygons(std::vector<Polygon>& polygons);
    /// Combines the area that `polygons` cover with that of `tools`. Only an area with holes is split.
    static void BoolOper(std::vector<Polygon>& polygons, const std::vector<Polygon>& tools,
                         BoolOperation operation);

private:
    Polyline m_polyline;
};

class ZAVEZUDO_EXPORT PolygonCreator
{
public:
    enum MergeMode : int
    {
        /// Joins polygons that overlap or share a stretch of boundary, as far as that leaves no holes.
        eMergeNeighbours = 2,
    };

    static void MergePolygons(std::vector<Polygon>& polygons, MergeMode mode);
};

} // namespace ZeltGe
