// Why a plain loop keeps a hollow: see LoopHollows.h.

#include "LoopHollows.h"

#include <array>
#include <limits>

namespace Near {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A box that holds no point.
constexpr Box kNoRoom = {kInfinity, kInfinity, -kInfinity, -kInfinity};

double AreaOf(const Box& box)
{
    if (!(box[0] <= box[2] && box[1] <= box[3]))
        return -1.0;
    return (box[2] - box[0]) * (box[3] - box[1]);
}

/// The box round the loop's corners, not widened.
Box CornersBoxOf(const Loop& loop)
{
    Box box = kNoRoom;
    for (const KvDbVertex& vertex : loop)
        box = {std::min(box[0], vertex.point.x), std::min(box[1], vertex.point.y),
               std::max(box[2], vertex.point.x), std::max(box[3], vertex.point.y)};
    return box;
}

/// The largest of the parts of `box` on the four sides of `reach`, which it must meet.
Box LargestBeside(const Box& box, const Box& reach)
{
    const std::array<Box, 4> sides = {
        Box{std::nextafter(reach[2], kInfinity), box[1], box[2], box[3]},
        Box{box[0], box[1], std::nextafter(reach[0], -kInfinity), box[3]},
        Box{box[0], std::nextafter(reach[3], kInfinity), box[2], box[3]},
        Box{box[0], box[1], box[2], std::nextafter(reach[1], -kInfinity)},
    };
    Box largest = kNoRoom;
    double largestArea = -1.0;
    for (const Box& side : sides) {
        const double area = AreaOf(side);
        if (area > largestArea) {
            largest = side;
            largestArea = area;
        }
    }
    return largest;
}

/// Whether no edge of the loop meets the box, as `ChordMeets` tells.
bool KeepsClear(const Loop& loop, const Box& box)
{
    for (std::size_t edge = 0; edge < loop.size(); ++edge) {
        if (ChordMeets(loop[edge].point, loop[(edge + 1) % loop.size()].point, box))
            return false;
    }
    return true;
}

/// The hollow of a loop of straight edges with corners of finite coordinates: the box round its corners,
/// cut back past each edge that comes near what is left of it, on the side that leaves the most.
LoopHollow HollowOfStraight(const Loop& loop)
{
    Box hollow = CornersBoxOf(loop);
    for (std::size_t edge = 0; edge < loop.size() && AreaOf(hollow) >= 0.0; ++edge) {
        const Box reach = BoxOfChord(loop[edge].point, loop[(edge + 1) % loop.size()].point);
        if (Overlap(hollow, reach))
            hollow = LargestBeside(hollow, reach);
    }
    if (AreaOf(hollow) < 0.0 || !KeepsClear(loop, hollow))
        return {kNoRoom, false};
    const KvGePoint2d centre = {0.5 * (hollow[0] + hollow[2]), 0.5 * (hollow[1] + hollow[3])};
    return {hollow, Encloses(loop, centre)};
}

} // namespace

const LoopHollow* MadeHollow(const Loop& loop, LoopNote& note)
{
    if (!IsStraightAndFinite(loop))
        return nullptr;
    note.hollow = HollowOfStraight(loop);
    return &*note.hollow;
}

} // namespace Near
