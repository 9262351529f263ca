#pragma once

#include "KvDbRegion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Near {

using Box = KvDbRegion::Box;
using Loop = KvDbRegion::Loop;
using Face = KvDbRegion::Face;
using Faces = std::vector<Face>;

/// How far apart loops may lie and still change each other in the overlay: ten times the largest tolerance
/// it tries.
inline constexpr double kOverlayReach = 100.0 * KvDbRegion::kTolerance;

/// The part of the size of coordinates by which they may be rounded.
inline constexpr double kRoundingShare = 1e-12;

/// Grows `box` round `other`. A side of `other` that is not a number is passed over.
inline void Add(Box& box, const Box& other)
{
    box = {std::min(box[0], other[0]), std::min(box[1], other[1]), std::max(box[2], other[2]),
           std::max(box[3], other[3])};
}

/// The box round the loop's corners and arcs, widened by what the overlay can reach and by the rounding of
/// coordinates of its size. A box with a side that is not a number reaches everywhere.
Box BoxOf(const Loop& loop);

/// The boxes of a face's loops as `BoxOf` gives them, the outline first, where they are known; null where
/// they are not.
using KnownBoxes = const Box*;

/// The same round corners whose box is `corners`, with arcs that stray as far as `arcReach` from their
/// chords.
Box BoxOfCorners(const Box& corners, double arcReach);

/// How far the edge that leaves the corner `index` strays from its chord.
double ArcReachOf(const Loop& loop, std::size_t index);

/// The same round the edge that leaves the corner `index`.
Box BoxOfEdge(const Loop& loop, std::size_t index);

/// `BoxOfEdge` where the edge strays `arcReach` from its chord, as `ArcReachOf` tells.
Box BoxOfEdge(const Loop& loop, std::size_t index, double arcReach);

/// The same round the straight chord between two points.
Box BoxOfChord(const KvGePoint2d& from, const KvGePoint2d& to);

/// Whether every edge of the loop is straight and every corner a point of finite coordinates: then the box
/// of each of its edges lies within the loop's box.
bool IsStraightAndFinite(const Loop& loop);

/// The boxes of the loop's edges, in their order.
std::vector<Box> EdgeBoxesOf(const Loop& loop);

/// The box round the outlines of all faces; one that meets nothing when there are none.
Box BoxOfAll(const Faces& faces);

/// Whether the boxes meet; touching counts.
inline bool Overlap(const Box& one, const Box& other)
{
    return one[0] <= other[2] && other[0] <= one[2] && one[1] <= other[3] && other[1] <= one[3];
}

/// Whether `BoxOfChord` of the points meets `box`, told without making it.
inline bool ChordMeets(const KvGePoint2d& from, const KvGePoint2d& to, const Box& box)
{
    const double left = std::min(from.x, to.x);
    const double right = std::max(from.x, to.x);
    const double bottom = std::min(from.y, to.y);
    const double top = std::max(from.y, to.y);
    const double size = std::max({-left, right, -bottom, top});
    const double margin = kOverlayReach + 0.0 + kRoundingShare * size;
    if (std::isnan(margin))
        return true;
    return left - margin <= box[2] && box[0] <= right + margin && bottom - margin <= box[3] &&
           box[1] <= top + margin;
}

/// The fewest edges of a loop whose edges are passed over by `ReachOfChords`: making it costs more than it
/// spares on a shorter one.
inline constexpr std::size_t kLeastEdgesPassedOver = 8;

/// A box round `box` that the chord of every edge of a loop within `loopBox` reaches into where
/// `ChordMeets` tells that it meets `box`: it is wider by twice the margin that `ChordMeets` gives an edge
/// within `loopBox`, whose share of the size of coordinates lies far beyond their rounding.
inline Box ReachOfChords(const Box& box, const Box& loopBox)
{
    const double size = std::max({-loopBox[0], loopBox[2], -loopBox[1], loopBox[3]});
    const double margin = 2.0 * (kOverlayReach + kRoundingShare * size);
    return {box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin};
}

/// Whether the chord between the points lies wholly beyond one side of `reach`, as `ReachOfChords` made
/// it, so that it does not meet the box round which that was made. Where a coordinate is not a number, it
/// does not.
inline bool LiesBeyond(const KvGePoint2d& from, const KvGePoint2d& to, const Box& reach)
{
    return (from.x < reach[0] && to.x < reach[0]) || (from.x > reach[2] && to.x > reach[2]) ||
           (from.y < reach[1] && to.y < reach[1]) || (from.y > reach[3] && to.y > reach[3]);
}

/// Whether the point lies in the box or on its sides.
inline bool Holds(const Box& box, const KvGePoint2d& point)
{
    return box[0] <= point.x && point.x <= box[2] && box[1] <= point.y && point.y <= box[3];
}

/// Whether `other` lies in the box or on its sides, whole.
inline bool Holds(const Box& box, const Box& other)
{
    return box[0] <= other[0] && other[2] <= box[2] && box[1] <= other[1] && other[3] <= box[3];
}

/// Calls `meet` with each pair of the boxes `indices` of `boxOf` that meet, the lower index first. A sweep
/// along x pairs only boxes whose spans in x meet.
template <class BoxOf, class Meet>
void ForEachMeetingPair(std::vector<std::size_t> indices, BoxOf boxOf, Meet meet)
{
    std::ranges::sort(indices, {}, [&](std::size_t index) { return boxOf(index)[0]; });
    for (auto one = indices.begin(); one != indices.end(); ++one) {
        const Box& box = boxOf(*one);
        for (auto other = one + 1; other != indices.end() && boxOf(*other)[0] <= box[2]; ++other) {
            if (Overlap(box, boxOf(*other)))
                meet(std::min(*one, *other), std::max(*one, *other));
        }
    }
}

} // namespace Near
