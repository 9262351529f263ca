#pragma once

#include "model/detail/Vertices.h"

#include <optional>

namespace ZeltShape {

/// Where a ray meets a chord: which chord, and how far along it, as a share of its length.
struct ChordMet
{
    int chord;
    double along;
};

/// Where a chord meets the height of a point: how far along it, as a share of its length, and where across.
struct HeightMet
{
    double along;
    double x;
};

/// Where the chord from `start` to `end` meets the height of `point`; to be asked only where it straddles
/// that height, as `StraddlesHeightOf` tells. Each test of which side of a point a chord passes asks it
/// here, so that all of them round alike.
inline HeightMet MeetsHeightOf(const KvGePoint2d& start, const KvGePoint2d& end, const KvGePoint2d& point)
{
    const double along = (point.y - start.y) / (end.y - start.y);
    return {along, start.x + along * (end.x - start.x)};
}

/// Whether one end of the chord from `start` to `end` lies above the height of `point` and the other does
/// not.
inline bool StraddlesHeightOf(const KvGePoint2d& start, const KvGePoint2d& end, const KvGePoint2d& point)
{
    return (start.y > point.y) != (end.y > point.y);
}

/// Whether the chord from `start` to `end` crosses the ray from `point` to its right, as a count of
/// crossings for lying within counts it.
inline bool CrossesRayToTheRight(const KvGePoint2d& point, const KvGePoint2d& start, const KvGePoint2d& end)
{
    return StraddlesHeightOf(start, end, point) && MeetsHeightOf(start, end, point).x > point.x;
}

/// The chord of the ring through `corners`, which does not repeat its first corner, that a ray from `point`
/// to its right meets first; none where it meets none. A chord counts as met where one of its ends lies
/// above the point's height and the other does not, as the test for lying within counts it.
std::optional<ChordMet> FirstChordRightOf(const Vertices& corners, const KvGePoint2d& point);

/// Whether `point` lies within the ring of chords through `corners`, by how many of them a ray to its right
/// meets; a first corner repeated at the end changes nothing.
bool RingHolds(const Vertices& corners, const KvGePoint2d& point);

} // namespace ZeltShape
