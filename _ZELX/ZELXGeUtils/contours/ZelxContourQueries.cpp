/*
 * Answers questions about a 2D contour without changing it: its size, its shape, its sense of
 * rotation and how lines and points lie to it. Most of the shape tests work on the edges between
 * successive vertices, with the index wrapping round so that the last edge meets the first. Tests
 * for circles look at the curves themselves, and a point is tested against the contour converted
 * to a polygon.
 */
#include "ZelxContour.h"

#include "KvGeArcComparison.h"
#include "ListIndex.h"
#include "ZelxGeFunctions.h"
#include "detail/SegmentChain.h"

#include <algorithm>
#include <cfloat>

namespace {

// Serves as a bound for a dot product in GetType, for centre and radius in IsCircle, and for a
// distance in Intersects.
constexpr double kTolerance = 1e-6;

/// Whether the contour is four lines, of which `isRightAngle` accepts each with the next.
template <class Test>
bool IsFourLinesAtRightAngles(const ZelxContour& contour, Test isRightAngle)
{
    constexpr std::size_t kSides = 4;

    if (contour.size() != kSides)
        return false;
    for (std::size_t index = 0; index < kSides; ++index) {
        if (!contour[index].IsLineSegment() ||
            !isRightAngle(EdgeVector(contour, index), EdgeVector(contour, NextIndex(contour, index))))
            return false;
    }
    return true;
}

/// The sum of the turns at the vertices, negative for turns to the right.
double TotalTurn(const ZelxContour& contour)
{
    double turn = 0.0;
    // Includes the turn from the last edge into the first. A square run through anticlockwise adds
    // up four turns of 90° to 360°; run clockwise it gives -360°.
    for (std::size_t index = 0; index < contour.size(); ++index)
        turn -= ZelxGe::GetSignedAngle(EdgeVector(contour, NextIndex(contour, index)),
                                       EdgeVector(contour, index));
    return turn;
}

/// 1 or -1 by the sign, and 0 for a value that single precision would take for noise.
int SenseOf(double advance)
{
    if (std::abs(advance) > FLT_EPSILON)
        return advance > 0.0 ? 1 : -1;
    return 0;
}

} // namespace

bool ZelxContour::GetGeomExtents(KvDbExtents& extents) const
{
    return ChainExtents(*this, extents, AddWholeSegment);
}

double ZelxContour::GetLength() const
{
    return ChainLength(*this);
}

ZelxContourType ZelxContour::GetType() const
{
    if (size() == 1 && front().GetSegmentType() == ZeltGe::eCircle)
        return eCircularContour;

    const auto isRightAngle = [](const KvGeVector2d& edge, const KvGeVector2d& next) {
        // The dot product grows with both lengths. An error of 1e-9 radians gives 1e-9 for edges
        // of length 1 and passes, but 1e-3 for edges of length 1000 and fails.
        return std::abs(edge.dotProduct(next)) <= kTolerance;
    };
    return IsFourLinesAtRightAngles(*this, isRightAngle) ? eRectangularContour : eOtherContour;
}

bool ZelxContour::IsClockwise() const
{
    // Two vertices give an edge there and the same edge back, whose turns say nothing about the
    // sense, so smaller contours are judged by a curve. Without any curve the answer is false.
    if (size() >= 3)
        return TotalTurn(*this) < 0.0;

    for (const ZelxASegment2d& segment : *this) {
        KvGeCircArc2d arc;
        if (segment.GetCircArcSegment(arc, false))
            return arc.isClockWise();
    }
    return false;
}

bool ZelxContour::IsRectangle(double& width, double& height, double& angle) const
{
    const auto isRightAngle = [](const KvGeVector2d& edge, const KvGeVector2d& next) {
        // The angle between the edges is unsigned, so rectangles of either sense pass.
        return std::abs(edge.angleTo(next) - KvGe::kHalfPi) <= ZelxGe::kAngleTolerance;
    };
    if (!IsFourLinesAtRightAngles(*this, isRightAngle))
        return false;

    const KvGeVector2d firstEdge = EdgeVector(*this, 0);
    // Edges (0, 2), (-5, 0), (0, -2), (5, 0) make the second edge the base: width 5, height 2,
    // angle 0. An edge at exactly 45° also hands over to the second.
    const std::size_t baseIndex = std::abs(firstEdge.x) > std::abs(firstEdge.y) ? 0 : 1;
    const KvGeVector2d base = EdgeVector(*this, baseIndex);
    const double toXAxis = base.angleTo(KvGeVector2d::kXAxis);
    // The angle to the X axis lies between 0 and 180°, so an edge that runs leftwards is folded
    // back: 170° becomes 10°.
    const double acute = std::min(toXAxis, KvGe::kPi - toXAxis);

    width = base.length();
    height = EdgeVector(*this, baseIndex + 1).length();
    angle = base.y < 0.0 ? -acute : acute;
    return true;
}

bool ZelxContour::IsCircle(double& radius) const
{
    KvGeCircArc2d firstArc;
    if (empty() || !front().GetCircArcSegment(firstArc, false))
        return false;

    // Written before the other segments are checked, so it can be set even when the answer is
    // false.
    radius = firstArc.radius();
    // Each segment is compared with the first arc rather than with its neighbour, so small
    // deviations cannot add up along the contour. A line yields no arc and ends the test.
    return std::ranges::all_of(*this, [&](const ZelxASegment2d& segment) {
        KvGeCircArc2d arc;
        return segment.GetCircArcSegment(arc, false) &&
               KvGe::haveOneCenterAndRadius(arc, firstArc, kTolerance);
    });
}

int ZelxContour::GetMaxIntersectionPointsNum(const KvGeVector2d& direction, bool all, bool* flat) const
{
    const int segmentCount = all ? GetSingleSegmentsNum() : GetSingleSegmentsNum() - 1;
    bool runsAlong = false;
    int changes = 0;
    int lastSense = 0;
    for (int index = 0; index < segmentCount; ++index) {
        const int sense = SenseOf(GetSingleSegment(index).StartDir().dotProduct(direction.perpVector()));
        if (sense == 0) {
            // The last sense is kept, so rising, flat, rising counts once. The first sense found
            // counts as a change from 0. A square with sides along the axes, seen along X, gives
            // flat, up, flat, down: two changes, with the flag set.
            runsAlong = true;
        } else if (sense != lastSense) {
            ++changes;
            lastSense = sense;
        }
    }

    if (flat)
        *flat = runsAlong;
    return changes;
}

bool ZelxContour::Intersects(const KvGeLine2d& line, std::vector<int>* edges,
                             std::vector<KvGePoint2d>* points) const
{
    std::vector<int> metEdges;
    std::vector<KvGePoint2d> metPoints;
    for (int index = 0; index < GetSingleSegmentsNum(); ++index) {
        const KvGeLineSeg2d edge((*this)[index].GetFirstPoint(), NextVertex(*this, index));
        KvGePoint2d point;
        if (!line.intersectWith(edge, point))
            continue;

        metEdges.push_back(index);
        metPoints.push_back(point);
        // The next edge would report the same vertex again, so it is passed over. A line through
        // the end of edge 1 skips edge 2 and goes on with edge 3.
        const bool nextEdgeStartsThere = point.distanceTo(edge.endPoint()) <= kTolerance;
        if (nextEdgeStartsThere)
            ++index;
    }

    // The lists are replaced, not added to, and come back empty when nothing is met.
    if (edges)
        *edges = metEdges;
    if (points)
        *points = metPoints;
    return !metEdges.empty();
}

bool ZelxContour::IsInside(const KvGePoint2d& point) const
{
    return ConvertToPolygon().IsPointInside(point, true, false);
}
