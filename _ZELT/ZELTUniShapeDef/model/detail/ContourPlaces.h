#pragma once

#include "KvDbPolyline.h"
#include "model/detail/PointPairGrid.h"

#include <optional>
#include <vector>

namespace ZeltShape {

/// The least and the greatest x and y of the ends of the segments that a comparison of contours pairs off.
struct SegmentEnds
{
    KvGePoint2d lowest;
    KvGePoint2d highest;
};

/// Of two contours that a comparison finds equal within a tolerance, these differ by no more than that in
/// each coordinate. None for a null polyline, one without such segments, or one with an end that is not a
/// number, since those are equal to no other contour, or only to every one like them.
std::optional<SegmentEnds> SegmentEndsOf(const KvDbPolyline* polyline);

/// Those of all `outlines` together, which pair off one by one with those of another list that a
/// comparison finds equal. None when there is no outline or one of them has none.
std::optional<SegmentEnds> SegmentEndsOf(const std::vector<const KvDbPolyline*>& outlines);

/// Items, such as contours or sections, by where the ends of their segments lie, to find those that an
/// item may equal within a tolerance.
class ContourPlaces
{
public:
    /// The ends of each item in turn, none for an item that has none.
    ContourPlaces(const std::vector<std::optional<SegmentEnds>>& places, double tolerance);

    /// Appends the numbers of the items that may equal one whose ends are `place`: those whose ends lie
    /// at nearly the same places, and all that have none; all of them when it has none itself.
    void addCandidates(const std::optional<SegmentEnds>& place, std::vector<int>& candidates) const;

private:
    int m_count;
    PointPairGrid m_placed;
    std::vector<int> m_unplaced;
};

} // namespace ZeltShape
