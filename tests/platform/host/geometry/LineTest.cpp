/*
 * Checks lines, rays, segments and planes: where they meet, how they measure a point, and what
 * stretch two segments share. The intersection calls return whether there is a single meeting and
 * write it to an output argument. The cases sit at the borders of that rule, such as touching
 * ends, near misses, parallels and zero lengths.
 */
#include "support/GeometryMatchers.h"

#include <optional>

namespace {

// A segment can also be built from a point and a vector; the parameter types here make a braced
// pair such as {5, 0} a point.
KvGeLineSeg2d Between(const KvGePoint2d& start, const KvGePoint2d& end)
{
    return {start, end};
}

} // namespace

TEST(LineSegment, IntersectionIncludesEndsAndExcludesParallels)
{
    const struct
    {
        KvGePoint2d start;
        KvGePoint2d end;
        // Where the segments meet on the x axis; empty where they must not.
        std::optional<double> x;
    } cases[] = {
        {{4, -1}, {6, 1}, 5},    {{10, 0}, {12, 5}, 10}, {{3, 5}, {3, 0}, 3},  {{11, -1}, {11, 1}, {}},
        {{3, 5}, {3, 1e-6}, {}}, {{5, 0}, {15, 0}, {}},  {{5, 0}, {5, 0}, {}},
    };
    for (const auto& c : cases) {
        // Preset to a place that no case expects, so the check below also shows that a miss leaves
        // the output untouched.
        KvGePoint2d point(-1, 0);
        EXPECT_EQ(Between({0, 0}, {10, 0}).intersectWith(Between(c.start, c.end), point), c.x.has_value());
        EXPECT_THAT(point, IsAt(c.x.value_or(-1), 0));
    }
}

TEST(LineSegment, NeighboursMeetAtAFlatAngleFarFromTheOrigin)
{
    // The directions differ by only about 1.2e-4 radians, which magnifies rounding some 8000
    // times. Doubles near 1e7 are about 1.9e-9 apart, so an error around 1.5e-5 is natural, and
    // the limit of 1e-4 leaves room for it.
    const KvGePoint2d joint(1e7 + 0.1, 3e6 + 0.7);
    KvGePoint2d point;
    ASSERT_TRUE(Between(joint - KvGeVector2d(700.3, 300.1), joint)
                    .intersectWith(Between(joint, joint + KvGeVector2d(700.3, 300.2)), point));
    EXPECT_LT(point.distanceTo(joint), 1e-4);
}

TEST(Line, RaysMeetOnlyAheadAndSkewLinesNever)
{
    const KvGeLine3d line(KvGePoint3d(5, -1, 0), KvGeVector3d::kYAxis);
    KvGePoint3d point;
    EXPECT_FALSE(KvGeRay3d({}, -KvGeVector3d::kXAxis).intersectWith(line, point));
    EXPECT_FALSE(KvGeLine3d({0, 0, 1}, KvGeVector3d::kXAxis).intersectWith(line, point));
    EXPECT_TRUE(KvGeRay3d({}, KvGeVector3d::kXAxis).intersectWith(line, point));
    EXPECT_THAT(point, IsAt(5, 0, 0));
}

TEST(Line, ParameterIsADistanceButOnASegmentAFraction)
{
    // The direction's length of 4 does not count: (7, 3) projects to (7, 0), 6 away from the base
    // point.
    EXPECT_DOUBLE_EQ(KvGeLine2d({1, 0}, KvGeVector2d(4, 0)).paramOf({7, 3}), 6);
    // (7 - 1) / 4 = 1.5: the fraction is not held to the segment, while the closest point below
    // is.
    EXPECT_DOUBLE_EQ(Between({1, 0}, {5, 0}).paramOf({7, 3}), 1.5);
    EXPECT_THAT(Between({1, 0}, {5, 0}).closestPointTo({7, 3}), IsAt(5, 0));
    EXPECT_THAT(Between({1, 0}, {5, 0}).getSamplePoints(3),
                testing::ElementsAre(IsAt(1, 0), IsAt(3, 0), IsAt(5, 0)));
}

TEST(LineSegment, OverlapIsTheSharedStretchOfOneLine)
{
    const KvGeLineSeg2d segment = Between({0, 0}, {10, 0});
    KvGeLineSeg2d shared;
    // Sharing just an end point is no overlap.
    EXPECT_FALSE(segment.overlap(Between({10, 0}, {20, 0}), shared));
    EXPECT_FALSE(segment.overlap(Between({2, 1}, {8, 1}), shared));
    // The other segment runs backwards, but the shared part keeps the direction of the one asked:
    // from 6 to 10.
    ASSERT_TRUE(segment.overlap(Between({14, 0}, {6, 0}), shared));
    EXPECT_THAT(shared.startPoint(), IsAt(6, 0));
    EXPECT_THAT(shared.endPoint(), IsAt(10, 0));
}

TEST(Plane, FollowsTheOrderOfItsPointsAndMeasuresInItsOwnFrame)
{
    // The first axis runs to the second point, along y. Crossed with the direction to the third it
    // gives -z, so points above the plane have negative distances. The second axis is the normal
    // crossed with the first, which is x, so (7, 4) measures as (4, 7).
    const KvGePlane plane(KvGePoint3d(0, 0, 2), KvGePoint3d(0, 3, 2), KvGePoint3d(5, 1, 2));
    EXPECT_THAT(plane.normal(), IsAt(0, 0, -1));
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo({1, 1, 5}), -3);
    EXPECT_THAT(plane.paramOf({7, 4, 9}), IsAt(4, 7));
}

TEST(Plane, MeetsLinesAndPlanesThatAreNotParallel)
{
    const KvGePlane plane({0, 0, 2}, KvGeVector3d::kZAxis);
    KvGePoint3d point;
    EXPECT_FALSE(plane.intersectWith(KvGeLine3d({0, 0, 2}, KvGeVector3d::kXAxis), point));
    // The segment stops at z = 1, short of the plane; the endless line through the same points
    // reaches it.
    EXPECT_FALSE(plane.intersectWith(KvGeLineSeg3d({}, KvGeVector3d(1, 1, 1)), point));
    EXPECT_TRUE(plane.intersectWith(KvGeLine3d({}, KvGeVector3d(1, 1, 1)), point));
    EXPECT_THAT(point, IsAt(2, 2, 2));

    KvGeLine3d line;
    EXPECT_FALSE(plane.intersectWith(KvGePlane(), line));
    // The second plane is x + z = 5, so at z = 2 the common line lies at x = 3 and runs along y.
    ASSERT_TRUE(plane.intersectWith(KvGePlane({5, 0, 0}, KvGeVector3d(1, 0, 1)), line));
    EXPECT_TRUE(line.isColinearTo(KvGeLine3d({3, 9, 2}, KvGeVector3d::kYAxis)));
}
