/*
 * Exercises the free geometry functions on hand-computed inputs: tolerant comparison, angles,
 * arcs, distances, extents, plane intersections, single-segment approximation and convex overlap.
 * Most tests walk a local table of input and expected result, so a new case is a new row. Where an
 * operation ought to be symmetric, the loop calls it with both argument orders. Functions that
 * report failure are also checked for leaving their output arguments as they were.
 */
#include "ZelxGeDoubleWithEps.h"
#include "ZelxGeFunctions.h"
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

#include <cmath>
#include <limits>

using namespace ContourShapes;
using namespace ZelxGe;
using KvGe::kPi;

namespace {

// When both sides carry a tolerance the larger one decides, and they do not add up. With true as
// the third value the tolerance is relative: 0.001 near 1000 allows about 1, so a gap of 0.9 is
// equal and a gap of 1.1 is not.
TEST(DoubleWithEps, ComparesWithinTheLargerTolerance)
{
    const struct
    {
        DoubleWithEps lower;
        DoubleWithEps higher;
        bool equal;
    } cases[] = {
        {{1.0, 0.001, false}, {1.0005, 0.0, false}, true},
        {{1.0, 0.001, false}, {1.002, 0.001, false}, false},
        {{-1000.9, 0.001, true}, {-1000, 0.001, true}, true},
        {{1000, 0.001, true}, {1001.1, 0.001, true}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.lower == c.higher, c.equal) << c.higher.GetVal();
        EXPECT_EQ(c.higher == c.lower, c.equal) << c.higher.GetVal();
        // Ordering has to agree with equality: values that compare equal are not less than each
        // other in either direction, although their raw numbers differ.
        EXPECT_EQ(c.lower < c.higher, !c.equal) << c.higher.GetVal();
        EXPECT_FALSE(c.higher < c.lower) << c.higher.GetVal();
    }
}

// Directions pointing left are turned by half a turn, while those from the right half stay.
// Exactly 1.5 pi still turns, to pi / 2, and -pi / 2 gives the same result. Just past pi / 2 there
// is some slack: an excess of 0.0005 is left alone, but 0.001 turns to 0.001 - pi / 2.
TEST(CorrectAngle, TurnsLeftwardDirectionsRound)
{
    const struct
    {
        double angle;
        double expected;
    } cases[] = {
        {0.3 + 4 * kPi, 0.3},
        {kPi, 0},
        {1.5 * kPi, kPi / 2},
        {-kPi / 2, kPi / 2},
        {kPi / 2 + 0.0005, kPi / 2 + 0.0005},
        {kPi / 2 + 0.001, 0.001 - kPi / 2},
        {1.5 * kPi + 0.001, 1.5 * kPi + 0.001},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CorrectAngle(c.angle), c.expected, 1e-12) << c.angle;

    // Taking off one full turn at a time would never finish here, since 2 pi is far below the
    // spacing of doubles near 1e300. Infinity has no remainder to take and comes back unchanged.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_LT(std::abs(CorrectAngle(1e300)), 2 * kPi);
    EXPECT_EQ(CorrectAngle(-kInfinity), -kInfinity);
}

// The height is bulge times half the chord, and a chord of 2 makes it equal to the bulge. The
// offset is unsigned, whereas the mid point keeps the side: a bulge of -0.001 puts it at (1,
// -0.001). A bulge as small as 9e-6 counts as straight and gives exactly 0.
TEST(ArcOffset, IsTheHeightOverTheChordOnTheSideOfTheBulge)
{
    const struct
    {
        double bulge;
        double y;
    } cases[] = {{0.5, 0.5}, {1, 1}, {2, 2}, {-0.001, -0.001}, {9e-6, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(GetArcSegmentOffset(2, c.bulge), std::abs(c.y));
        EXPECT_THAT(GetArcSegmentMidPoint({0, 0}, {2, 0}, c.bulge), IsAt(1, c.y));
    }
}

TEST(CalcParamOf, IsALengthOnALineAndAnAngleFromADirection)
{
    // The direction has length 2 on purpose. The parameter is a true length from the base point,
    // so x = 4 gives 4 - 1 = 3 and not 1.5 multiples of the vector.
    const KvGeLine3d line({1, 0, 0}, KvGeVector3d(2, 0, 0));
    EXPECT_DOUBLE_EQ(CalcParamOf(line, KvGePoint3d(4, 5, 6)), 3);
    EXPECT_DOUBLE_EQ(CalcParamOf(line, KvGePoint2d(-1, 5)), -2);

    // The second argument is a direction and the third a point. From (1, 1) to (1, 5) is straight
    // up, hence pi / 2. Points below the direction give negative angles, and the opposite
    // direction gives +pi.
    const KvGePoint2d base(1, 1);
    EXPECT_DOUBLE_EQ(CalcParamOf(base, {1, 0}, {1, 5}), kPi / 2);
    EXPECT_DOUBLE_EQ(CalcParamOf(base, {1, 0}, {1, -5}), -kPi / 2);
    EXPECT_DOUBLE_EQ(CalcParamOf(base, {1, 0}, {-5, 1}), kPi);
}

TEST(DistanceAlongCurve, MeasuresBetweenProjections)
{
    // The points project to (2, 0) and (0, -2) on a circle of radius 2, a quarter turn apart,
    // which is a length of pi.
    EXPECT_NEAR(DistanceAlongCurve({9, 0}, {0, -1}, {Arc({2, 0}, {0, 2}, {0, -2}), {}}), kPi, 1e-12);
    // Projection runs on past the ends of the segment: it spans x from 0 to 2, yet the feet lie at
    // -1 and 6, so the distance is 7.
    EXPECT_NEAR(DistanceAlongCurve({-1, 5}, {6, -2}, {Line({0, 0}), {2, 0}}), 7, 1e-12);
}

TEST(PointFunctions, ScaleAndTransformInPlace)
{
    // Scaling gives (3, 6) and the translation (4, 7). The shift of 9 along z has no effect on a
    // plane point.
    KvGePoint2d point(1, 2);
    Scale(point, 3);
    TransformPoint2d(point, KvGeMatrix3d::translation({1, 1, 9}));
    EXPECT_THAT(point, IsAt(4, 7));

    KvGePoint3d inSpace(1, 2, -3);
    Scale(inSpace, 2);
    EXPECT_THAT(inSpace, IsAt(2, 4, -6));
}

TEST(ExtentsIntersect, BridgesTheLengthToleranceOnEveryAxis)
{
    const KvDbExtents cube({0, 0, 0}, {1, 1, 1});
    for (const KvGeVector3d& axis : {KvGeVector3d::kXAxis, -KvGeVector3d::kYAxis, KvGeVector3d::kZAxis}) {
        // Shifts a copy of the cube by its own side length plus the gap, so that exactly the gap
        // separates the two boxes along the axis. The negative y axis covers a neighbour on the
        // lower side.
        const auto apartBy = [&](double gap) {
            return KvDbExtents(cube.minPoint() + axis * (1 + gap), cube.maxPoint() + axis * (1 + gap));
        };
        EXPECT_TRUE(ExtentsIntersect(cube, apartBy(1e-6)));
        EXPECT_FALSE(ExtentsIntersect(cube, apartBy(1e-4)));
        EXPECT_TRUE(ExpExtentsIntersect(cube, apartBy(0.5), 1));
    }
}

TEST(IntersectCurveAndPlane, FindsThePointsOfLinesAndArcs)
{
    const KvGePlane wall({3, 0, 0}, KvGeVector3d::kXAxis);
    const KvGeLineSeg3d line({0, 0, 0}, KvGePoint3d(6, 2, 4));
    const KvGeCircArc3d circle({0, 0, 7}, KvGeVector3d::kZAxis, 5);
    int count = 0;
    Points3d points(2);

    // The wall is the plane x = 3, halfway along the line, so the hit is the middle (3, 1, 2). A
    // single hit goes into the first output point.
    EXPECT_TRUE(intersect(&line, wall, count, points[0], points[1]));
    EXPECT_EQ(count, 1);
    EXPECT_THAT(points[0], IsAt(3, 1, 2));

    EXPECT_TRUE(intersect(&circle, wall, count, points[0], points[1]));
    EXPECT_EQ(count, 2);
    // At x = 3 a radius of 5 leaves y = 4 and y = -4. Which of the two comes first is not part of
    // the contract.
    EXPECT_THAT(points, testing::UnorderedElementsAre(IsAt(3, 4, 7), IsAt(3, -4, 7)));
}

// The ceiling is z = 9. The line and the circle run parallel to it, and the segment stops at z =
// 8. The ray would reach it but is not a supported curve type, and null is refused as well. On
// refusal the count keeps its earlier value, so callers must look at the returned flag first.
TEST(IntersectCurveAndPlane, RefusesParallelShortAndOtherCurves)
{
    const KvGePlane ceiling({0, 0, 9}, KvGeVector3d::kZAxis);
    const KvGeLine3d level;
    const KvGeCircArc3d circle;
    const KvGeLineSeg3d tooShort({0, 0, 0}, KvGePoint3d(0, 0, 8));
    const KvGeRay3d ray({0, 0, 0}, KvGeVector3d::kZAxis);

    for (const KvGeCurve3d* curve :
         std::vector<const KvGeCurve3d*>{&level, &circle, &tooShort, &ray, nullptr}) {
        int count = 99;
        KvGePoint3d point;
        EXPECT_FALSE(intersect(curve, ceiling, count, point, point));
        EXPECT_EQ(count, 99);
    }
}

// The edges measure about 3.61, 4.47 and 5, so half of the total, 6.54, falls on the second edge.
// The arc goes through the middle of that edge, (5, 3), not through the exact halfway point of the
// path.
TEST(ApproximateWithSingleSegment, PassesThroughTheEdgeThatGetsHalfway)
{
    ZelxASingleSegment2d segment;
    ASSERT_TRUE(ApproximateWithSingleSegment(ZeltGe::Polyline({{0, 0}, {3, 2}, {7, 4}, {10, 0}}), segment));
    EXPECT_EQ(segment.GetSegmentType(), ZeltGe::eArc);
    EXPECT_THAT(segment.GetCurveSecondPoint(), IsAt(5, 3));

    // Here the middle edge lies just 0.009 off the chord, which is flat enough to become a line.
    ASSERT_TRUE(
        ApproximateWithSingleSegment(ZeltGe::Polyline({{0, 0}, {3, 0.009}, {7, 0.009}, {10, 0}}), segment));
    EXPECT_TRUE(segment.IsLineSegment());

    // No points, or a path that ends where it starts, leave no chord to build on. The segment
    // still holds the previous result, as its end at (10, 0) shows.
    EXPECT_FALSE(ApproximateWithSingleSegment(ZeltGe::Polyline(), segment));
    EXPECT_FALSE(ApproximateWithSingleSegment(ZeltGe::Polyline({{0, 0}, {3, 2}, {0, 0}}), segment));
    EXPECT_THAT(segment.GetLastPoint(), IsAt(10, 0));
}

// Touching sides cover nothing, and neither does an overlap 0.0005 wide, which is below the
// tolerance of 0.001. The diamond cuts four corner triangles of 0.125 each off the square, leaving
// 3.5. It runs clockwise and the five-cornered polygon counter-clockwise, so both directions of
// travel are accepted. Two points enclose no area.
TEST(ConvexIntersectionArea, IsWhatBothPolygonsCover)
{
    const Points2d square = VerticesOf(Rectangle(0, 0, 2, 2));
    const struct
    {
        Points2d other;
        double area;
    } cases[] = {
        {square, 4},
        {VerticesOf(Rectangle(1, 1, 5, 5)), 1},
        {VerticesOf(Rectangle(2, 0, 4, 2)), 0},
        {VerticesOf(Rectangle(1.9995, 0, 4, 2)), 0},
        {VerticesOf(Rectangle(0, 3, 2, 5)), 0},
        {{{1, -0.5}, {-0.5, 1}, {1, 2.5}, {2.5, 1}}, 3.5},
        // A corner lies just before the square's left side.
        {{{-1, 0}, {1, 0}, {1, 2}, {-0.0005, 3}, {-1, 2}}, 2},
        {{{0, 0}, {2, 2}}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CalcConvexPolygonsIntersectionArea(square, c.other, 0.001), c.area, 1e-12) << &c - cases;
        EXPECT_NEAR(CalcConvexPolygonsIntersectionArea(c.other, square, 0.001), c.area, 1e-12) << &c - cases;
    }
}

// Cutting the sides into pieces adds many corners in line with their neighbours, and the outlines
// meet at shared corners. The square from (1, 1) to (5, 5), for instance, crosses at (4, 1) and
// (1, 4), which are corners of both, and leaves 3 by 3.
TEST(ConvexIntersectionArea, PolygonsOfManyCornersThatTouchOrCrossAtCorners)
{
    const Points2d square = CutRectangle(0, 0, 4, 4, 16);
    const Points2d diamond = Subdivided({{2, 0}, {4, 2}, {2, 4}, {0, 2}}, 16);
    // The square turned by 45 degrees about its centre leaves a regular octagon.
    const double halfDiagonal = 2.0 * std::sqrt(2.0);
    const Points2d turned = Subdivided(
        {{2, 2 - halfDiagonal}, {2 + halfDiagonal, 2}, {2, 2 + halfDiagonal}, {2 - halfDiagonal, 2}}, 16);
    const struct
    {
        Points2d other;
        double area;
    } cases[] = {
        {square, 16},
        {CutRectangle(2, 2, 6, 6, 16), 4},
        {CutRectangle(1, 1, 5, 5, 16), 9},
        {CutRectangle(4, 0, 8, 4, 16), 0},
        {CutRectangle(0, 4, 4, 8, 16), 0},
        {diamond, 8},
        {turned, 32.0 * (std::sqrt(2.0) - 1.0)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CalcConvexPolygonsIntersectionArea(square, c.other, 0.001), c.area, 1e-9) << &c - cases;
        EXPECT_NEAR(CalcConvexPolygonsIntersectionArea(c.other, square, 0.001), c.area, 1e-9) << &c - cases;
    }
}

} // namespace
