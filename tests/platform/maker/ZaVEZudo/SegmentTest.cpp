/*
 * Checks segments that are defined by a first point, a point on the curve, a last point and a
 * stored type. The type a segment reports is worked out from these points, and lengths, offsets,
 * normals, extensions and intersections follow from it. Most cases start from one half circle of
 * radius 5, so that expected values are simple multiples of pi. Later tests cover arcs in space,
 * ordering in a set, and filing.
 */
#include "ZeltGeSegments.h"
#include "support/Filing.h"
#include "support/GeometryMatchers.h"

#include <set>

using namespace ZeltGe;
using KvGe::kPi;

namespace {

/// Half of the circle of radius 5 about the origin, counter-clockwise over the top.
SingleSegment2d UpperHalf(long type = eArc)
{
    SingleSegment2d segment;
    segment.Set(type, {5, 0}, {3, 4}, {-5, 0});
    return segment;
}

} // namespace

TEST(KernelSegment, RealTypeFollowsThePointsAndTheStoredTypeStays)
{
    SingleSegment2d segment = UpperHalf();
    EXPECT_EQ(segment.GetSegmentType(), eArc);

    // Moves the middle point alone, from (3, 4) to (3, 0) on the chord. The three points are then
    // collinear and no arc can be had from them.
    segment.Move({0, -4}, false, true, false);
    KvGeCircArc2d arc;
    EXPECT_EQ(segment.GetSegmentType(), eLine);
    EXPECT_EQ(segment.GetDefinitionType(), eArc);
    EXPECT_FALSE(segment.GetCircArcSegment(arc, true));
    EXPECT_EQ(UpperHalf(7).GetSegmentType(), 7);
}

TEST(KernelSegment, OnlyALineTakesItsLengthFromTheNextLink)
{
    Segment2d next;
    next.SetLineSegment({5, 2});
    // The line runs from (5, 0) to the next link's start (5, 2), which gives 2; its own last point
    // would give 10.
    EXPECT_DOUBLE_EQ(UpperHalf(eLine).GetLength(next), 2);
    EXPECT_NEAR(UpperHalf(eArc).GetLength(next), 5 * kPi, 1e-12);
    EXPECT_NEAR(UpperHalf(eCircle).GetLength(next), 10 * kPi, 1e-12);
    EXPECT_EQ(UpperHalf(7).GetLength(next), 0);
    EXPECT_THAT(SingleSegment2d(UpperHalf(eLine), {5, 2}).GetLastPoint(), IsAt(5, 2));
    EXPECT_THAT(SingleSegment2d(UpperHalf(eArc), {5, 2}).GetLastPoint(), IsAt(-5, 0));
}

TEST(KernelSegment, OffsetsAndClosestPointsGoBeyondTheEndsOnlyOnRequest)
{
    const SingleSegment2d arc = UpperHalf();
    // An offset is a length along the curve: 2.5 pi over radius 5 is a quarter turn.
    EXPECT_THAT(arc.GetPointAt(2.5 * kPi), IsAt(0, 5));
    // The point lies at -45 degrees, so the offset is 5 * -pi / 4, before the start. Without going
    // beyond, the start itself is closest.
    EXPECT_NEAR(arc.GetClosestPointOffset({9, -9}, true), -1.25 * kPi, 1e-12);
    EXPECT_THAT(arc.GetClosestPoint({9, -9}, false), IsAt(5, 0));
    EXPECT_THAT(arc.GetTangent({0, 9}), IsAt(-1, 0));

    const SingleSegment2d line(KvGePoint2d(0, 0), {0, 4});
    EXPECT_DOUBLE_EQ(line.GetClosestPointOffset({1, 6}, true), 6);
    EXPECT_DOUBLE_EQ(line.GetClosestPointOffset({1, 6}, false), 4);
    EXPECT_THAT(SingleSegment2d().GetPointAt(3), IsAt(0, 0));
}

TEST(KernelSegment, NormalsPointLeftWhicheverWayItRuns)
{
    SingleSegment2d arc = UpperHalf();
    arc.SetReverse();
    std::array<KvGeVector2d, 3> normals;
    arc.GetPerpVectors(normals[0], normals[1], normals[2]);
    // Reversed, the arc runs clockwise, so left is outward. The middle normal belongs to the arc's
    // midpoint (0, 5), not to the defining point (3, 4), where it would be (0.6, 0.8).
    EXPECT_THAT(normals, testing::ElementsAre(IsAt(-1, 0), IsAt(0, 1), IsAt(1, 0)));
    EXPECT_THAT(arc.StartDir(), IsAt(0, 1));
}

TEST(KernelSegment, ACircleDividesIntoArcs)
{
    const std::vector<SingleSegment2d> quarters = UpperHalf(eCircle).Divide(4);
    ASSERT_EQ(quarters.size(), 4U);
    EXPECT_EQ(quarters[3].GetSegmentType(), eArc);
    // The quarters keep the circle's direction from (5, 0), so the last begins three quarters
    // round and ends at the start.
    EXPECT_THAT(quarters[3].GetFirstPoint(), IsAt(0, -5));
    EXPECT_THAT(quarters[3].GetLastPoint(), IsAt(5, 0));
}

TEST(KernelSegment, AnArcExtendsAlongItsCircleUntilItCloses)
{
    SingleSegment2d arc = UpperHalf();
    EXPECT_TRUE(arc.Extend(2.5 * kPi, 0, false));
    EXPECT_THAT(arc.GetFirstPoint(), IsAt(0, -5));
    // Adding 200 exceeds the full circumference of 10 pi. The refusal leaves the length at 5 pi +
    // 2.5 pi, and the last argument permits closing into a circle instead.
    EXPECT_FALSE(arc.Extend(100, 100, false));
    EXPECT_NEAR(arc.GetLength(), 7.5 * kPi, 1e-9);
    EXPECT_TRUE(arc.Extend(100, 100, true));
    EXPECT_EQ(arc.GetSegmentType(), eCircle);
}

TEST(KernelSegment, ExtendedIntersectionContinuesBothCurves)
{
    const SingleSegment2d line(KvGePoint2d(0, -3), {1, -3});
    KvGePoint2d first;
    KvGePoint2d second;
    EXPECT_EQ(line.IntersectWith(UpperHalf(), first, second, false), 0);
    // Both curves must be continued: y = -3 meets the circle at x = -4 and 4, below the half that
    // the arc covers.
    EXPECT_EQ(line.IntersectWith(UpperHalf(), first, second, true), 2);
    EXPECT_THAT(first, IsAt(-4, -3));
    EXPECT_THAT(second, IsAt(4, -3));
    EXPECT_EQ(line.IntersectWith({KvGePoint2d(7, 0), {7, 1}}, first, second, true), 1);
    EXPECT_THAT(first, IsAt(7, -3));
}

TEST(KernelSegment, AnArcAboutAnAxisRunsCounterClockwise)
{
    const KvGeLine3d down({0, 0, 9}, -KvGeVector3d::kZAxis);
    SingleSegment3d segment;
    // Counter-clockwise about a downward axis is clockwise from above, so the arc goes the long
    // way: three quarters of 4 pi.
    ASSERT_TRUE(segment.SetArcSegment({2, 0, 1}, {0, 2, 1}, down, 0.0));
    EXPECT_NEAR(segment.GetLength(), 3 * kPi, 1e-12);
    EXPECT_THAT(segment.StartDir(), IsAt(0, -1, 0));

    // Equal ends make a full circle, unless they lie on the axis, where the radius is zero.
    ASSERT_TRUE(segment.SetArcSegment({2, 0, 1}, {2, 0, 1}, down, 0.0));
    EXPECT_FALSE(segment.SetArcSegment({0, 0, 1}, {0, 0, 1}, down, 0.0));
    // The radii 2 and 2.5 differ by more than the tolerance 0 but less than 1. A refused call
    // keeps the previous circle, as the length 4 pi shows.
    EXPECT_FALSE(segment.SetArcSegment({2, 0, 1}, {0, 2.5, 1}, down, 0.0));
    EXPECT_NEAR(segment.GetLength(), 4 * kPi, 1e-12);
    EXPECT_TRUE(segment.SetArcSegment({2, 0, 1}, {0, 2.5, 1}, down, 1.0));
}

TEST(KernelSegment, ALineExtendsToAPlaneBeyondThatEnd)
{
    const KvGePlane plane({-3, 0, 0}, KvGeVector3d::kXAxis);
    SingleSegment3d line(KvGePoint3d(0, 0, 0), {1, 1, 0});
    // The plane lies behind the start, so the last point cannot reach it by going forward.
    EXPECT_FALSE(line.Extend(false, plane));
    EXPECT_TRUE(line.Extend(true, plane));
    EXPECT_THAT(line.GetFirstPoint(), IsAt(-3, -3, 0));
    EXPECT_THAT(line.GetLastPoint(), IsAt(1, 1, 0));
}

TEST(KernelSegment, OrderTellsDirectionsApartButNotRoundingNoise)
{
    const KvGePoint3d start(0, 0, 0);
    const KvGePoint3d end(0.3, 0, 0);
    // In doubles 0.1 + 0.2 is not exactly 0.3, yet the third segment must count as equal to the
    // first.
    const std::set<SingleSegment3d> segments{
        {start, end}, {end, start}, {start, {0.1 + 0.2, 0, 0}}, {end, end}};
    EXPECT_EQ(segments.size(), 3U);
}

TEST(KernelSegment, SurvivesFilingAndRefusesDamagedRecords)
{
    Segment3d spatial;
    spatial = UpperHalf();
    spatial.transformBy(KvGeMatrix3d::translation({0, 0, 2}));
    EXPECT_THAT(DwgRoundTrip(spatial).GetCurveSecondPoint(), IsAt(3, 4, 2));
    EXPECT_EQ(DxfRoundTrip(spatial).GetSegmentType(), eArc);
    EXPECT_THAT(DxfRoundTrip(UpperHalf()).GetLastPoint(), IsAt(-5, 0));
    ExpectTruncatedDwgRefused(UpperHalf());

    SingleSegment2d used = UpperHalf();
    // Asks for the type before reading, so that a type worked out from the old points would show
    // if it outlived the read.
    ASSERT_EQ(used.GetSegmentType(), eArc);
    DwgBytes bytes = DwgBytesOf(UpperHalf(eCircle));
    EXPECT_EQ(ReadDwg(bytes, used), Kvad::eOk);
    EXPECT_EQ(used.GetSegmentType(), eCircle);
    // Raising the first byte makes the record claim a newer version, which the reader must refuse.
    ++bytes.front();
    EXPECT_EQ(ReadDwg(bytes, used), Kvad::eNewerVersion);
}
