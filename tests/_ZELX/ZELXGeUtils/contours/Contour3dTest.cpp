/*
 * Exercises paths of straight and curved segments in space: taking them from polylines, measuring
 * them, finding their plane, flattening, projecting, lengthening and splitting them. Each vertex
 * carries the segment that leaves it, so an arc is set on its start vertex. The sloping rectangle
 * from Ramp serves many of the tests, both as a shape in a tilted plane and as old content that a
 * call must replace or leave alone.
 */
#include "KvDbLine.h"
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using testing::ElementsAre;

namespace {

// The middle point only has to lie on the arc between its ends; it need not halve it.
ZelxASegment3d Arc3d(const KvGePoint3d& start, const KvGePoint3d& through, const KvGePoint3d& end)
{
    ZelxASegment3d segment;
    segment.Set(ZeltGe::eArc, start, through, end);
    return segment;
}

/// A rectangle of 4 by 5 that rises along Y.
ZelxContour3d Ramp()
{
    return Path({{1, 1, 0}, {5, 1, 0}, {5, 4, 4}, {1, 4, 4}});
}

TEST(Contour3d, FromAPolylineIsAnOpenPathWithAnEndMark)
{
    KvDbPolyline polyline;
    polyline.addVertexAt(0, {0, 0});
    polyline.addVertexAt(1, {4, 0});
    // Repeats the vertex before it, so only three of the four vertices are left in the path. Its
    // bulge of -1 makes a clockwise half circle up to 4, 3.
    polyline.addVertexAt(2, {4, 0}, -1.0);
    polyline.addVertexAt(3, {4, 3});
    polyline.setElevation(7);
    polyline.setClosed(true);

    ZelxContour3d path = Ramp();
    ASSERT_TRUE(path.Set(&polyline));
    ASSERT_THAT(VerticesOf(path), ElementsAre(IsAt(0, 0, 7), IsAt(4, 0, 7), IsAt(4, 3, 7)));
    // The half circle has its centre at 4, 1.5 and a radius of 1.5, and running clockwise it
    // passes on the left, at X = 2.5.
    EXPECT_THAT(path[1].GetCurveSecondPoint(), IsAt(2.5, 1.5, 7));
    // The length includes the way back from the last vertex to the first: sqrt(4 * 4 + 3 * 3) = 5.
    EXPECT_NEAR(path.GetLength(), 4 + 1.5 * KvGe::kPi + 5, 1e-9);
}

TEST(Contour3d, TakesAPolylineWhoseBulgeIsMereNoise)
{
    for (const double bulge : {1e-13, -1e-12, 1e-11, 1e-10, -1e-9, 1.1e-8, -2e-8, 1e-7}) {
        KvDbPolyline polyline;
        polyline.addVertexAt(0, {1234.5, 678.9}, bulge);
        polyline.addVertexAt(1, {31234.5, 40678.9});

        ZelxContour3d path;
        ASSERT_TRUE(path.Set(&polyline)) << bulge;
        // The sides of 30000 and 40000 give 50000, counted once there and once back. A bulge this
        // slight must not spoil the length.
        EXPECT_NEAR(path.GetLength(), 2 * 50000, 1e-2) << bulge;
    }
}

TEST(Contour3d, TakesNoOtherCurveAndNothingFromAPolylineWithoutSegments)
{
    const KvDbLine line({0, 0, 0}, {1, 0, 0});
    const KvDbPolyline noVertices;
    ZelxContour3d path = Ramp();

    EXPECT_FALSE(path.Set(&line));
    EXPECT_FALSE(path.Set(nullptr));
    // A curve that is refused leaves the path as it was, whereas a polyline without vertices is
    // accepted and empties it.
    EXPECT_EQ(path.size(), 4U);
    EXPECT_TRUE(path.SetFromPolyline(&noVertices));
    EXPECT_TRUE(path.empty());
}

TEST(Contour3d, ExtentsCoverAnUprightArcAndSimplifiedOnesItsPoints)
{
    ZelxContour3d arch = Path({{0, -5, 0}});
    // Lies on a circle of radius 5 about the origin, whose top is at Z = 5. The simplified extents
    // see only the given point at Z = 3.
    arch.push_back(Arc3d({0, 5, 0}, {0, 4, 3}, {0, -5, 0}));

    EXPECT_THAT(CornersOf(arch), ElementsAre(IsAt(0, -5, 0), IsAt(0, 5, 5)));
    KvDbExtents simplified;
    ASSERT_TRUE(arch.GetSimplifiedGeomExtents(simplified));
    EXPECT_THAT(simplified.maxPoint(), IsAt(0, 5, 3));
    EXPECT_FALSE(ZelxContour3d().GetSimplifiedGeomExtents(simplified));
}

TEST(Contour3d, FarthestPointsSpanItsPlane)
{
    ZelxContour3d keyhole = Path({{4, -3, 0}});
    // The curve reaches X = -5, but both its vertices lie at X = 4. The vertices alone span no
    // plane, so the answer is false.
    keyhole.push_back(Arc3d({4, 3, 0}, {-5, 0, 0}, {4, -3, 0}));

    const struct
    {
        ZelxContour3d contour;
        bool spans;
        Points3d expected;
    } cases[] = {
        {Path({{3, 1, 0}, {9, 0, 0}, {4, 5, 0}, {0, 0, 0}}), true, {{0, 0, 0}, {4, 5, 0}, {9, 0, 0}}},
        // X and Z tie, and the earliest of equal vertices wins.
        {Ramp(), true, {{1, 1, 0}, {5, 1, 0}, {5, 4, 4}}},
        {Path({{0, 1, 0}, {0, 7, 0}, {0, -2, 0}}), false, {{0, -2, 0}, {0, 1, 0}, {0, 7, 0}}},
        {Path({{1, 2, 3}, {1, 2, 3}}), false, {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}},
        {keyhole, false, {{4, -3, 0}, {4, 3, 0}, {4, -3, 0}}},
    };
    for (const auto& c : cases) {
        Points3d points(3);
        EXPECT_EQ(c.contour.GetFarthestPoints(points[0], points[1], points[2]), c.spans);
        EXPECT_EQ(points, c.expected);
    }
}

TEST(Contour3d, ProjectionPlaneHasAHorizontalFirstAxis)
{
    KvGeVector3d xDir;
    KvGeVector3d yDir;
    ASSERT_TRUE(Ramp().FindBestProjectionPlane(xDir, yDir));
    EXPECT_TRUE(xDir.isUnitLength() && xDir.isParallelTo({1, 0, 0}));
    EXPECT_TRUE(yDir.isUnitLength() && yDir.isParallelTo({0, 3, 4}));

    for (const double y : {0.0, 3.0}) {
        const bool spansAPlane = y != 0.0;
        EXPECT_EQ(Path({{0, 0, 5}, {4, 0, 5}, {9, y, 5}}).FindBestProjectionPlane(xDir, yDir), spansAPlane);
        // Points in one line give false, but the axes are still set, replacing those found for the
        // ramp.
        EXPECT_THAT(xDir, IsAt(1, 0, 0));
        EXPECT_THAT(yDir, IsAt(0, 1, 0));
    }
}

TEST(Contour3d, UnfoldsIntoItsPlaneFromItsFirstVertex)
{
    ZelxContour flat = Circle(0, 0, 1);
    // The lengths of the two axes do not count, only their directions. The sloping side of sqrt(3
    // * 3 + 4 * 4) = 5 is laid out at full length, and the first vertex becomes the origin.
    EXPECT_TRUE(Ramp().ConvertToContour2d(flat, {2, 0, 0}, {0, 3, 4}));
    EXPECT_TRUE(flat == Rectangle(0, 0, 4, 5));
    EXPECT_TRUE(ZelxContour3d().ConvertToContour2d(flat, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(flat.empty());
}

TEST(Contour3d, InsideIsSeenAlongTheNormal)
{
    // Seen along Z the ramp covers X 1 to 5 and Y 1 to 4, so the height of 99 is ignored. Along Y
    // it is Z that must lie within 0 to 4.
    EXPECT_TRUE(Ramp().IsInside({2, 2, 99}, {0, 0, 3}));
    EXPECT_FALSE(Ramp().IsInside({2, 2, 99}, {0, 1, 0}));
    EXPECT_TRUE(Ramp().IsInside({2, 99, 2}, {0, 1, 0}));
}

TEST(Contour3d, CastToPlaneDropsRepeatedVerticesAndStopsAtACurve)
{
    const KvGePlane floor({0, 0, -1}, KvGeVector3d::kZAxis);
    ZelxContour3d path = Path({{0, 0, 0}, {0, 0, 5}, {3, 0, 5}});
    ZelxContour3d shadow = Ramp();

    EXPECT_TRUE(path.CastToPlane(floor, shadow));
    // The first two points differ only in height and fall on the same spot.
    EXPECT_EQ(VerticesOf(shadow), (Points3d{{0, 0, -1}, {3, 0, -1}}));

    path[1] = Arc3d({0, 0, 5}, {1, 1, 5}, {3, 0, 5});
    EXPECT_FALSE(path.CastToPlane(floor, shadow));
    // What was cast before the curve stays in the result, so a caller cannot take a failure to
    // mean an empty contour.
    EXPECT_EQ(shadow.size(), 1U);
}

TEST(Contour3d, StraightLeadingEndsAreExtendedThroughTheBox)
{
    const ZeltGe::BoundingBox box(KvDbExtents({0, 0, 0}, {10, 20, 30}), KvGeMatrix3d::kIdentity);
    ZelxContour3d curvedStart = Path({{1, 1, 0}, {3, 1, 0}, {3, 5, 0}});
    curvedStart[0] = Arc3d({1, 1, 0}, {2, 0, 0}, {3, 1, 0});

    const struct
    {
        ZelxContour3d path;
        Points3d expected;
    } cases[] = {
        {Path({{4, 1, 0}, {6, 1, 0}}), {{-10, 1, 0}, {20, 1, 0}}},
        {Path({{-50, 1, 0}, {6, 1, 0}, {6, 3, 0}}), {{-50, 1, 0}, {6, 1, 0}, {6, 40, 0}}},
        {curvedStart, {{1, 1, 0}, {3, 1, 0}, {3, 40, 0}}},
        // A hook, whose end lies ahead of its start.
        {Path({{4, 1, 0}, {8, 1, 0}, {8, 3, 0}, {2, 3, 0}}), {{4, 1, 0}, {8, 1, 0}, {8, 3, 0}, {-10, 3, 0}}},
        {Path({{4, 1, 0}, {8, 1, 0}, {8, 3, 0}, {-90, 3, 0}}),
         {{4, 1, 0}, {8, 1, 0}, {8, 3, 0}, {-90, 3, 0}}},
        {Path({{4, 1, 0}, {4, 1, 0}}), {{4, 1, 0}, {4, 1, 0}}},
        {Path({{4, 1, 0}}), {{4, 1, 0}}},
    };
    // Copied, because the cases are const and the path is extended in place.
    for (auto c : cases) {
        c.path.Extend(box);
        EXPECT_EQ(VerticesOf(c.path), c.expected);
    }
}

TEST(Contour3d, SplitsIntoSingleSegments)
{
    ZelxContour3d contour = Path({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}});
    contour[1] = Arc3d({4, 0, 0}, {5, 1, 0}, {4, 2, 0});

    const std::vector<ZelxASingleSegment3d> closed = ZelxGe::ConvertToSingleSegments(contour, true);
    ASSERT_EQ(closed.size(), 3U);
    EXPECT_THAT(closed[0].GetLastPoint(), IsAt(4, 0, 0));
    EXPECT_NEAR(closed[1].GetLength(), KvGe::kPi, 1e-9);
    // Closing adds a third segment, from 4, 2 back to the first vertex; the open path ends at its
    // last vertex and has two.
    EXPECT_THAT(closed[2].GetLastPoint(), IsAt(0, 0, 0));
    EXPECT_EQ(ZelxGe::ConvertToSingleSegments(contour, false).size(), 2U);
    EXPECT_TRUE(ZelxGe::ConvertToSingleSegments({}, false).empty());
}

} // namespace
