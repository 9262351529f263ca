/*
 * Checks circular arcs in the plane and in space: how they are built, mirrored and measured, and
 * where they meet lines and other arcs. Most cases use one upper half circle, whose missing lower
 * half shows whether a result on the full circle is kept to the sweep. The intersection tests go
 * through one helper, which turns the count and the two output points into a list for the
 * matchers.
 */
#include "support/GeometryMatchers.h"

using KvGe::kHalfPi;
using KvGe::kPi;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Runs from (5, 0) over (0, 5) to (-5, 0).
const KvGeCircArc2d kUpperHalf({0, 0}, 5, 0, kPi);

template <class Arc, class Curve>
auto Intersections(const Arc& arc, const Curve& curve)
{
    // Starts at -1 so that a call that leaves the count unset is caught: the resize below would
    // then throw. A miss has to set it to 0.
    int count = -1;
    std::vector<typename Arc::Point> points(2);
    const bool found = arc.intersectWith(curve, count, points[0], points[1]);
    EXPECT_EQ(found, count > 0);
    points.resize(count);
    return points;
}

KvGeLine2d Horizontal(double y)
{
    return {{0, y}, KvGeVector2d::kXAxis};
}

} // namespace

TEST(Arc, ThroughThreePointsStartsAtZeroAndRunsAboutItsOwnNormal)
{
    // The points lie on a circle of radius 2 about (1, 1, 7). Going from the first by way of the
    // second to the third is three quarters of a turn clockwise, hence the normal along -z and the
    // length 2 * 3 * kHalfPi.
    const KvGeCircArc3d arc(KvGePoint3d(1, 3, 7), KvGePoint3d(3, 1, 7), KvGePoint3d(-1, 1, 7));
    EXPECT_THAT(arc.center(), IsAt(1, 1, 7));
    EXPECT_THAT(arc.normal(), IsAt(0, 0, -1));
    EXPECT_EQ(arc.startAng(), 0.0);
    EXPECT_NEAR(arc.endAng(), 3 * kHalfPi, 1e-12);
    EXPECT_NEAR(arc.length(), 3 * kPi, 1e-12);
    EXPECT_THAT(arc.endPoint(), IsAt(-1, 1, 7));
    EXPECT_FALSE(arc.isClosed());
    EXPECT_TRUE(KvGeCircArc3d().isClosed());
}

TEST(Arc, BulgeGivesItsSenseAndAMirrorReversesIt)
{
    // A bulge of -1 is a clockwise half circle, here of radius 1 about (1, 0), so its middle is at
    // the top.
    KvGeCircArc2d arc({0, 0}, {2, 0}, -1.0);
    EXPECT_TRUE(arc.isClockWise());
    EXPECT_THAT(arc.evalPoint(arc.paramAtLength(0, arc.length() / 2)), IsAt(1, 1));

    // The axes double the size and flip y, which moves the centre to (2, 0). The parameter still
    // counts from the arc's start, so a quarter turn on from (0, 0) is (2, -2).
    arc.transformBy(KvGeMatrix2d().setCoordSystem({0, 0}, {2, 0}, {0, -2}));
    EXPECT_FALSE(arc.isClockWise());
    EXPECT_THAT(arc.evalPoint(kHalfPi), IsAt(2, -2));
}

TEST(Arc, ClosestPointOutsideTheSweepIsTheNearerEnd)
{
    EXPECT_THAT(kUpperHalf.closestPointTo({6, 8}), IsAt(3, 4));
    // The nearest point of the full circle lies in the missing half, so the ends compete: the
    // squared distances are 97 to (5, 0) and 117 to (-5, 0).
    EXPECT_THAT(kUpperHalf.closestPointTo({1, -9}), IsAt(5, 0));
    EXPECT_THAT(kUpperHalf.closestPointTo({-1, -9}), IsAt(-5, 0));
    EXPECT_FALSE(kUpperHalf.isOn({0, -5}));
}

TEST(Arc, MeetsALineWithinItsSweepAndATangentOnce)
{
    // The points come in the order of the line, not of the arc, which would reach (4, 3) first.
    EXPECT_THAT(Intersections(kUpperHalf, Horizontal(3)), ElementsAre(IsAt(-4, 3), IsAt(4, 3)));
    EXPECT_THAT(Intersections(kUpperHalf, Horizontal(0)), ElementsAre(IsAt(-5, 0), IsAt(5, 0)));
    EXPECT_THAT(Intersections(kUpperHalf, Horizontal(-3)), IsEmpty());
    EXPECT_THAT(Intersections(kUpperHalf, Horizontal(5.001)), IsEmpty());
    // At 5 - 1e-11 the line strictly cuts the circle at about x = -1e-5 and x = 1e-5, yet it
    // counts as a tangent with one point.
    for (const double y : {5 - 1e-11, 5.0, 5 + 1e-11})
        EXPECT_THAT(Intersections(kUpperHalf, Horizontal(y)), ElementsAre(IsAt(0, 5)));
    EXPECT_THAT(Intersections(kUpperHalf, KvGeRay2d({0, 3}, KvGeVector2d::kXAxis)), ElementsAre(IsAt(4, 3)));
    // The segment ends at (1, 3), still inside the circle.
    EXPECT_THAT(Intersections(kUpperHalf, KvGeLineSeg2d({0, 3}, KvGeVector2d::kXAxis)), IsEmpty());
}

TEST(Arc, MeetsAnotherWithinBothSweepsAndATangentOneOnce)
{
    // The circles also cross at (4, -3), which the half circle lacks.
    EXPECT_THAT(Intersections(kUpperHalf, KvGeCircArc2d({8, 0}, 5)), ElementsAre(IsAt(4, 3)));
    EXPECT_THAT(Intersections(kUpperHalf, KvGeCircArc2d({0, 6}, 5)),
                UnorderedElementsAre(IsAt(4, 3), IsAt(-4, 3)));
    EXPECT_THAT(Intersections(kUpperHalf, KvGeCircArc2d({6, 8}, 5 + 1e-11)), ElementsAre(IsAt(3, 4)));
    // Touches from within: the centres are 5 apart, the difference of the radii.
    EXPECT_THAT(Intersections(kUpperHalf, KvGeCircArc2d({0, -5}, 10)), ElementsAre(IsAt(0, 5)));
    EXPECT_THAT(Intersections(kUpperHalf, KvGeCircArc2d({0, 1}, 1)), IsEmpty());
    // Arcs of one circle share a whole stretch, which is not reported as points.
    EXPECT_THAT(Intersections(kUpperHalf, kUpperHalf), IsEmpty());
}

TEST(Arc, MeetsCurvesOutsideItsPlane)
{
    const KvGeCircArc3d circle({}, KvGeVector3d::kZAxis, 5);
    EXPECT_THAT(Intersections(circle, KvGeLine3d({3, 4, 9}, KvGeVector3d::kZAxis)),
                ElementsAre(IsAt(3, 4, 0)));
    EXPECT_THAT(Intersections(circle, KvGeLine3d({0, 0, 1}, KvGeVector3d::kXAxis)), IsEmpty());
    // The second circle stands in the plane x = 3 and passes through z = 0 at y = 4 and y = -4.
    EXPECT_THAT(Intersections(circle, KvGeCircArc3d({3, 0, 0}, KvGeVector3d::kXAxis, 4)),
                UnorderedElementsAre(IsAt(3, 4, 0), IsAt(3, -4, 0)));
}
