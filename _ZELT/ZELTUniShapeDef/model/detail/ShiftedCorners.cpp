#include "model/detail/ShiftedCorners.h"

#include "ZELTCyclicIndex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ZeltShape {

namespace {

/// The move of a corner that shifts both its edges to their left by one unit. None where the outline
/// doubles back on itself, since no move does that.
KvGeVector2d Mitre(const KvGeVector2d& edgeIn, const KvGeVector2d& edgeOut)
{
    const KvGeVector2d bisector = edgeIn.perpVector().normal() + edgeOut.perpVector().normal();
    if (bisector.isZeroLength())
        return {};
    return bisector * (2.0 / bisector.lengthSqrd());
}

/// How many units of rounding a unit normal worked out from an edge, and the sum of two of them, may be off
/// by, for each unit of the rounding of the edge's direction.
constexpr double kNormalRoundings = 4.0;

/// The rounding of the direction of an edge from `start` to `end`: that of their coordinates, over its
/// length. Where the edge has no length, none can be told.
double DirectionRounding(const KvGePoint2d& start, const KvGePoint2d& end)
{
    const double size = std::max({std::abs(start.x), std::abs(start.y), std::abs(end.x), std::abs(end.y)});
    const double length = (end - start).length();
    return DBL_EPSILON * (1.0 + (length > 0.0 ? size / length : 0.0));
}

} // namespace

std::vector<double> MitreRounding(std::span<const Vertex> corners, std::span<const Vertex> shifted,
                                  double distance)
{
    std::vector<double> rounding(corners.size(), 0.0);
    const int size = static_cast<int>(corners.size());
    const double shift = std::abs(distance);
    for (int index = 0; index < size && shift > 0.0; ++index) {
        const ZELTCyclicIndex corner(index, size);
        const KvGePoint2d& point = corners[index].point;
        const double normals = DirectionRounding(corners[corner - 1].point, point) +
                               DirectionRounding(point, corners[corner + 1].point);
        const double mitre = (shifted[index].point - point).length();
        rounding[index] = kNormalRoundings * normals * mitre * mitre / shift;
    }
    return rounding;
}

ShiftedCorners ShiftedLeft(const Vertices& corners, double distance, bool notesFlippedEdges)
{
    ShiftedCorners shifted{corners, false};
    const int size = static_cast<int>(corners.size());
    for (int index = 0; index < size; ++index) {
        const ZELTCyclicIndex corner(index, size);
        const KvGeVector2d edgeIn = corners[index].point - corners[corner - 1].point;
        const KvGeVector2d edgeOut = corners[corner + 1].point - corners[index].point;
        KvGePoint2d& point = shifted.corners[index].point;
        point += Mitre(edgeIn, edgeOut) * distance;
        if (notesFlippedEdges && index > 0 &&
            edgeIn.dotProduct(point - shifted.corners[index - 1].point) < 0.0)
            shifted.someEdgeFlipped = true;
    }
    if (notesFlippedEdges && size > 0) {
        const KvGeVector2d closingEdge = corners.front().point - corners.back().point;
        if (closingEdge.dotProduct(shifted.corners.front().point - shifted.corners.back().point) < 0.0)
            shifted.someEdgeFlipped = true;
    }
    return shifted;
}

} // namespace ZeltShape
