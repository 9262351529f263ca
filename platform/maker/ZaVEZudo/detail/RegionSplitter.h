#pragma once

#include "ZeltGePolygon.h"

namespace ZeltGe {

/// Cuts an area with straight edges into polygons, along diagonals between its corners.
///
/// Cuts start at cusps: reflex corners that point to the left or to the right. An area without cusps is
/// monotone, and one without the two outermost cusps of each hole has no holes.
class RegionSplitter
{
public:
    /// The outline runs counter-clockwise and the holes clockwise.
    RegionSplitter(const Polyline& outline, const std::vector<Polyline>& holes);

    std::vector<Polygon> SplitAtHoles();
    std::vector<Polygon> SplitIntoMonotone();

private:
    struct Corner
    {
        KvGePoint2d point;
        long attribute = 0;
        std::size_t previous = 0;
        std::size_t next = 0;
        bool mayStartCut = false;
    };

    void AddLoop(const Polyline& loop, bool isHole);
    bool IsCusp(const Corner& corner) const;
    bool OpensTowards(const Corner& corner, const KvGePoint2d& target) const;
    bool SeeEachOther(const Corner& from, const Corner& to) const;
    std::size_t NearestAhead(const Corner& cusp) const;
    void Cut(std::size_t from, std::size_t to);
    std::vector<Polygon> TraceLoops() const;

    std::vector<Corner> m_corners;
};

} // namespace ZeltGe
