/*
 * Both searches walk the closed ring once and take only chords with one end above the point's
 * height, which keeps level chords out of the division in `MeetsHeightOf`.
 */
#include "model/detail/RayToTheRight.h"

#include <cstddef>

namespace ZeltShape {

std::optional<ChordMet> FirstChordRightOf(const Vertices& corners, const KvGePoint2d& point)
{
    std::optional<ChordMet> first;
    double firstX = 0.0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const KvGePoint2d& start = corners[index].point;
        const KvGePoint2d& end = corners[index + 1 < corners.size() ? index + 1 : 0].point;
        if (!StraddlesHeightOf(start, end, point))
            continue;
        const HeightMet met = MeetsHeightOf(start, end, point);
        // Of chords met at the same x the lowest numbered stays; one through the point itself does
        // not count.
        if (met.x > point.x && (!first || met.x < firstX)) {
            first = ChordMet{static_cast<int>(index), met.along};
            firstX = met.x;
        }
    }
    return first;
}

bool RingHolds(const Vertices& corners, const KvGePoint2d& point)
{
    bool within = false;
    // The closing chord, from last corner to first, is tried first.
    bool startIsAbove = !corners.empty() && corners.back().point.y > point.y;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const bool endIsAbove = corners[index].point.y > point.y;
        if (endIsAbove != startIsAbove) {
            const KvGePoint2d& start = corners[index > 0 ? index - 1 : corners.size() - 1].point;
            // In the square (0,0), (4,0), (4,4), (0,4), the point (1,1) flips this once, at x = 4,
            // not at x = 0.
            if (MeetsHeightOf(start, corners[index].point, point).x > point.x)
                within = !within;
        }
        startIsAbove = endIsAbove;
    }
    return within;
}

} // namespace ZeltShape
