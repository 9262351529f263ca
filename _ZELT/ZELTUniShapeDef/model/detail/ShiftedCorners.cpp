#include "model/detail/ShiftedCorners.h"

#include "ZELTCyclicIndex.h"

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

} // namespace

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
