#include "LoopBoxes.h"

#include <cmath>
#include <limits>
#include <utility>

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

/// An arc at least this steep is boxed by the points where it heads along an axis; a flatter one by its
/// chord and how far it strays from it.
constexpr double kSteepBulge = 0.125;

/// Grows the box round the points of the arc where it heads along an axis, and its middle. The arc lies on
/// the right of its chord where the bulge is positive.
void AddArcExtremes(Box& box, const KvGePoint2d& from, const KvGePoint2d& to, double bulge)
{
    const double chordX = to.x - from.x;
    const double chordY = to.y - from.y;
    const double halfChord = std::hypot(chordX, chordY) / 2.0;
    if (!(halfChord > 0.0))
        return;
    // Of unit length, on the left of the chord.
    const double leftX = -chordY / (2.0 * halfChord);
    const double leftY = chordX / (2.0 * halfChord);
    const KvGePoint2d middle{from.x + chordX / 2.0 - leftX * bulge * halfChord,
                             from.y + chordY / 2.0 - leftY * bulge * halfChord};
    const double radius = halfChord * (1.0 + bulge * bulge) / (2.0 * std::abs(bulge));
    const double towardsCentre = std::copysign(radius, bulge);
    const KvGePoint2d centre{middle.x + leftX * towardsCentre, middle.y + leftY * towardsCentre};
    Add(box, middle);
    for (const auto& [alongX, alongY] : {std::pair{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}}) {
        const KvGePoint2d extreme{centre.x + alongX * radius, centre.y + alongY * radius};
        const double side = chordX * (extreme.y - from.y) - chordY * (extreme.x - from.x);
        if (std::copysign(1.0, bulge) * side <= 0.0)
            Add(box, extreme);
    }
}

/// Whether the edge that leaves the corner `index` is boxed by where it heads along an axis.
bool IsSteep(const Loop& loop, std::size_t index)
{
    return std::abs(loop[index].bulge) >= kSteepBulge;
}

void AddArcExtremes(Box& box, const Loop& loop, std::size_t index)
{
    AddArcExtremes(box, loop[index].point, loop[(index + 1) % loop.size()].point, loop[index].bulge);
}

/// `BoxOfEdge` of an edge that strays `arcReach` from its chord.
inline Box BoxOfEdgeStraying(const Loop& loop, std::size_t index, double arcReach)
{
    Box box = kNothing;
    Add(box, loop[index].point);
    Add(box, loop[(index + 1) % loop.size()].point);
    return Widened(box, arcReach);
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
        if (loop[index].bulge == 0.0)
            continue;
        if (!IsSteep(loop, index))
            arcReach = std::max(arcReach, ArcReachOf(loop, index));
        else
            AddArcExtremes(box, loop, index);
    }
    return Widened(box, arcReach);
}

bool IsStraightAndFinite(const Loop& loop)
{
    return std::ranges::all_of(loop, [](const KvDbVertex& vertex) {
        return vertex.bulge == 0.0 && std::isfinite(vertex.point.x) && std::isfinite(vertex.point.y);
    });
}

Box BoxOfEdge(const Loop& loop, std::size_t index)
{
    return BoxOfEdgeStraying(loop, index, ArcReachOf(loop, index));
}

Box BoxOfEdge(const Loop& loop, std::size_t index, double arcReach)
{
    return BoxOfEdgeStraying(loop, index, arcReach);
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
