#pragma once

#include "KvDbPolyline.h"
#include "model/detail/PointGrid.h"

#include <optional>
#include <vector>

namespace ZeltShape {

/// The least x and the least y of the ends of the segments that a comparison of contours pairs off.
/// Of two contours that it finds equal within a tolerance, these differ by no more than that in each
/// coordinate. None for a null polyline, one without such segments, or one with an end that is not a
/// number, since those are equal to no other contour, or only to every one like them.
std::optional<KvGePoint2d> LowestSegmentEnd(const KvDbPolyline* polyline);

/// Outlines by where they lie, to find those that an outline may equal within a tolerance.
class ContourPlaces
{
public:
    ContourPlaces(const std::vector<const KvDbPolyline*>& outlines, double tolerance);

    /// Appends the numbers of the outlines that may equal `outline`: those at nearly its place, and all
    /// that have no place; all of them when it has none itself.
    void addCandidates(const KvDbPolyline* outline, std::vector<int>& candidates) const;

private:
    int m_count;
    PointGrid m_placed;
    std::vector<int> m_unplaced;
};

} // namespace ZeltShape
