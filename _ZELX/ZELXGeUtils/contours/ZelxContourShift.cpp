/*
 * Moves the outline of a contour sideways while keeping its segments joined. Each vertex first
 * gets one move, worked out from the normals of the segment that arrives and the one that leaves.
 * Both segments then apply that same move to their shared vertex, and arcs get a new middle point
 * to suit their moved ends. A full circle has no neighbours to meet and changes its radius
 * instead.
 */
#include "ZelxContour.h"

#include "ListIndex.h"
#include "ZelxEpsLength.h"
#include "ZelxGeFunctions.h"
#include "detail/SegmentChain.h"

namespace {

/// The unit normals to the left of a segment.
struct EndNormals
{
    KvGeVector2d atStart;
    KvGeVector2d atEnd;
};

EndNormals NormalsOf(const ZelxContour& contour, std::size_t index)
{
    const ZelxASegment2d& segment = contour[index];
    EndNormals normals;
    if (segment.IsLineSegment()) {
        normals.atStart = EdgeVector(contour, index).normal().perpVector();
        normals.atEnd = normals.atStart;
    } else if (IsCurve(segment)) {
        KvGeVector2d atMiddle;
        ZelxASingleSegment2d(segment, NextVertex(contour, index))
            .GetPerpVectors(normals.atStart, atMiddle, normals.atEnd);
    }
    return normals;
}

/// The move along the bisector that keeps a vertex on both its shifted edges.
KvGeVector2d MitreMove(const KvGeVector2d& arriving, const KvGeVector2d& leaving, double distance)
{
    // The angle between the normals equals the turn of the outline. For a right angle and a
    // distance of 10, the vertex moves 10 / cos 45°, about 14.14, along the bisector. As the turn
    // nears 180° the cosine nears 0 and the move would grow without bound, hence the limit.
    const double turn = leaving.angleTo(arriving);
    if (turn >= KvGe::kPi - ZelxGe::kAngleTolerance)
        return {};
    return (arriving + leaving).normal() * (distance / std::cos(turn / 2.0));
}

std::vector<KvGeVector2d> VertexMoves(const ZelxContour& contour, double distance)
{
    std::vector<KvGeVector2d> moves;
    // The segment that arrives at the first vertex is the last one. The contour must not be empty,
    // or the index would wrap round.
    EndNormals previous = NormalsOf(contour, contour.size() - 1);
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const EndNormals current = NormalsOf(contour, index);
        moves.push_back(MitreMove(previous.atEnd, current.atStart, distance));
        previous = current;
    }
    return moves;
}

/// The middle of the arc between new ends that keeps the centre and the side of `arc`.
KvGePoint2d ShiftedArcMiddle(const KvGeCircArc2d& arc, const KvGePoint2d& start, const KvGePoint2d& end)
{
    constexpr double kSameDirection = 1e-6;

    const KvGeVector2d toStart = start - arc.center();
    const KvGeVector2d toEnd = end - arc.center();
    // Ends in the same direction from the centre leave a chord that points along the radius or has
    // no length, so its perpendicular cannot show where the middle belongs.
    if (1.0 - toStart.normal().dotProduct(toEnd.normal()) < kSameDirection)
        return KvGeLineSeg2d(start, end).midPoint();

    const KvGeVector2d toOldMiddle = arc.evalPoint((arc.startAng() + arc.endAng()) / 2.0) - arc.center();
    // The perpendicular of the chord can point to either side of it. The old middle picks the
    // side, which also works for arcs longer than a half circle.
    KvGeVector2d toMiddle = (end - start).perpVector().normal();
    if (toMiddle.dotProduct(toOldMiddle) < 0.0)
        toMiddle.negate();
    // The two ends may have moved to different distances from the centre, so their mean is used: 4
    // and 6 put the middle at 5.
    return arc.center() + toMiddle * ((toStart.length() + toEnd.length()) / 2.0);
}

void MoveEnds(ZelxASegment2d& segment, const KvGeVector2d& startMove, const KvGeVector2d& endMove)
{
    const KvGePoint2d start = segment.GetFirstPoint() + startMove;
    // The end is the segment's own third point, yet it gets the move of the next vertex. The two
    // stay together only if they coincided before, which Validate brings about for arcs.
    const KvGePoint2d end = segment.GetCircleThirdPoint() + endMove;

    KvGePoint2d middle = segment.GetCurveSecondPoint();
    KvGeCircArc2d arc;
    if (segment.IsLineSegment())
        middle = KvGeLineSeg2d(start, end).midPoint();
    else if (segment.GetCircArcSegment(arc, false))
        middle = ShiftedArcMiddle(arc, start, end);
    segment.Set(segment.GetSegmentType(), start, middle, end);
}

void ShiftCircle(ZelxASegment2d& segment, double distance)
{
    KvGeCircArc2d circle;
    segment.GetCircArcSegment(circle, true);
    // The left of a clockwise circle is its outside. A shift of 2 turns radius 5 into 7 there, and
    // into 3 on an anticlockwise one.
    const double outwards = circle.isClockWise() ? distance : -distance;
    const auto shifted = [&](const KvGePoint2d& point) {
        return point + (point - circle.center()).normal() * outwards;
    };
    segment.Set(ZeltGe::eCircle, shifted(segment.GetFirstPoint()), shifted(segment.GetCurveSecondPoint()),
                shifted(segment.GetCircleThirdPoint()));
}

} // namespace

bool ZelxContour::ShiftEdges(double distance)
{
    if (empty() || std::abs(distance) < gZelxEpsLength)
        return true;

    // All moves are computed before any segment changes, because each depends on the original
    // position of neighbouring vertices.
    const std::vector<KvGeVector2d> moves = VertexMoves(*this, distance);
    for (std::size_t index = 0; index < size(); ++index) {
        ZelxASegment2d& segment = (*this)[index];
        if (segment.GetSegmentType() == ZeltGe::eCircle)
            ShiftCircle(segment, distance);
        else
            MoveEnds(segment, moves[index], moves[NextIndex(*this, index)]);
    }
    return true;
}
