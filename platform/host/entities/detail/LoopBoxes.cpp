#include "LoopBoxes.h"

#include <cmath>
#include <limits>

namespace Near {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

/// A box that holds nothing, to add to.
constexpr Box kNothing{kFar, kFar, -kFar, -kFar};

/// How far an arc strays from its chord: one of at most half a circle by its height, a longer one by no
/// more than its diameter.
double ReachBeyondChord(double chord, double bulge)
{
    const double steepness = std::abs(bulge);
    return steepness <= 1.0 ? steepness * chord / 2.0
                            : chord * (1.0 + steepness * steepness) / (2.0 * steepness);
}

/// Widens the box round the corners of loops by what the overlay can reach, by `arcReach` and by the
/// rounding of coordinates of its size. A box with a side that is not a number reaches everywhere.
Box Widened(const Box& box, double arcReach)
{
    const double size = std::max({std::abs(box[0]), std::abs(box[1]), std::abs(box[2]), std::abs(box[3])});
    const double margin = kOverlayReach + arcReach + kRoundingShare * size;
    const Box widened{box[0] - margin, box[1] - margin, box[2] + margin, box[3] + margin};
    if (std::ranges::any_of(widened, [](double side) { return std::isnan(side); }))
        return {-kFar, -kFar, kFar, kFar};
    return widened;
}

void Add(Box& box, const KvGePoint2d& point)
{
    Near::Add(box, Box{point.x, point.y, point.x, point.y});
}

} // namespace

double ArcReachOf(const Loop& loop, std::size_t index)
{
    if (loop[index].bulge == 0.0)
        return 0.0;
    const double chord = loop[index].point.distanceTo(loop[(index + 1) % loop.size()].point);
    return ReachBeyondChord(chord, loop[index].bulge);
}

Box BoxOf(const Loop& loop)
{
    Box box = kNothing;
    double arcReach = 0.0;
    for (std::size_t index = 0; index < loop.size(); ++index) {
        Add(box, loop[index].point);
        arcReach = std::max(arcReach, ArcReachOf(loop, index));
    }
    return Widened(box, arcReach);
}

Box BoxOfEdge(const Loop& loop, std::size_t index)
{
    Box box = kNothing;
    Add(box, loop[index].point);
    Add(box, loop[(index + 1) % loop.size()].point);
    return Widened(box, ArcReachOf(loop, index));
}

Box BoxOfCorners(const Box& corners, double arcReach)
{
    return Widened(corners, arcReach);
}

Box BoxOfChord(const KvGePoint2d& from, const KvGePoint2d& to)
{
    Box box = kNothing;
    Add(box, from);
    Add(box, to);
    return Widened(box, 0.0);
}

std::vector<Box> EdgeBoxesOf(const Loop& loop)
{
    std::vector<Box> edges;
    edges.reserve(loop.size());
    for (std::size_t edge = 0; edge < loop.size(); ++edge)
        edges.push_back(BoxOfEdge(loop, edge));
    return edges;
}

Box BoxOfAll(const Faces& faces)
{
    Box all = kNothing;
    for (const Face& face : faces)
        Add(all, BoxOf(face.outline));
    return all;
}

} // namespace Near
