/*
 * Checks what a ZelxContour answers about itself without being changed: extents, length, type,
 * sense, rectangle and circle tests, line intersections, containment, conversion to a polygon and
 * equality. Small contours with known geometry are built by the ContourShapes helpers, and the
 * answers are compared with values worked out by hand. Several shapes are chosen so that looking
 * at the defining points alone would give a wrong answer.
 */
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using KvGe::kPi;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Differs from the line, arc and circle types, so no comparison rule applies to a segment that has
// it.
constexpr long kUnknownType = 7;

/// The upper half of the disc of radius 5 about the origin. No defining point is its top.
ZelxContour HalfDisc()
{
    return Chain({Line({-5, 0}), Arc({5, 0}, {4, 3}, {-5, 0})});
}

// Takes its contour by value, so the caller's stays unturned. A positive angle turns
// counterclockwise about the origin.
ZelxContour Turned(ZelxContour contour, double angle)
{
    contour.transformBy(KvGeMatrix3d::rotation(angle, KvGeVector3d::kZAxis));
    return contour;
}

TEST(Contour, EmptyOneAnswersEveryQuery)
{
    const ZelxContour empty;
    double radius = 0.0;

    EXPECT_THAT(CornersOf(empty), IsEmpty());
    EXPECT_EQ(empty.GetLength(), 0.0);
    EXPECT_EQ(empty.GetType(), eOtherContour);
    EXPECT_FALSE(empty.IsClockwise());
    EXPECT_FALSE(empty.IsCircle(radius));
    EXPECT_FALSE(empty.IsInside({0, 0}));
    EXPECT_EQ(empty.GetMaxIntersectionPointsNum({1, 0}, false, nullptr), 0);
    EXPECT_FALSE(empty.Intersects(KvGeLine2d(), nullptr, nullptr));
    // With no segments there is no size to wrap the index by, so a segment of zero length has to
    // come back instead.
    EXPECT_EQ(empty.GetSingleSegment(3).GetLength(), 0.0);
    EXPECT_TRUE(empty == ZelxContour());
}

TEST(Contour, SingleSegmentIndexWrapsRound)
{
    const ZelxContour rectangle = Rectangle(0, 0, 4, 2);
    // All four indices mean segment 3 of 4: 7 - 4, -1 + 4 and -5 + 8. The remainder operator of
    // C++ gives -1 for -5 % 4, so negative indices need the extra step. The segment's last point
    // comes from the closing vertex.
    for (const int last : {3, 7, -1, -5}) {
        EXPECT_THAT(rectangle.GetSingleSegment(last).GetFirstPoint(), IsAt(0, 2)) << last;
        EXPECT_THAT(rectangle.GetSingleSegment(last).GetLastPoint(), IsAt(0, 0)) << last;
    }
}

TEST(Contour, ExtentsCoverWholeCurves)
{
    const ZelxContour clockwise = Chain({Arc({-5, 0}, {4, 3}, {5, 0}), Line({5, 0})});
    // These three points lie on one line and define no circle. The second point reaches beyond the
    // end, so the box must still go out to x = 9.
    const ZelxContour flatArc = Chain({Arc({0, 0}, {9, 0}, {4, 0}), Line({4, 0}), Line({0, 1})});

    EXPECT_THAT(CornersOf(HalfDisc()), ElementsAre(IsAt(-5, 0, 0), IsAt(5, 5, 0)));
    EXPECT_THAT(CornersOf(clockwise), ElementsAre(IsAt(-5, 0, 0), IsAt(5, 5, 0)));
    EXPECT_THAT(CornersOf(Circle(10, 20, 3)), ElementsAre(IsAt(7, 17, 0), IsAt(13, 23, 0)));
    EXPECT_THAT(CornersOf(flatArc), ElementsAre(IsAt(0, 0, 0), IsAt(9, 1, 0)));
}

TEST(Contour, ArcThatIsFlatButForNoiseStaysInTheBoxOfItsEnds)
{
    // The second point lies off the chord by about 0.6 times the noise. For 1e-9 the radius is
    // near 5000 * 5000 / (2 * 6e-10), some 2e16, where neighbouring doubles are whole units apart,
    // so extremes worked out from such a centre would be meaningless.
    for (const double noise : {1e-9, -2e-9, 1e-8, -1e-7}) {
        const ZelxContour contour =
            Chain({Arc({0, 0}, {3000, 4000 + noise}, {6000, 8000}), Line({6000, 8000})});
        EXPECT_THAT(CornersOf(contour), ElementsAre(IsAt(0, 0, 0), IsAt(6000, 8000, 0))) << noise;
    }
}

TEST(Contour, LengthFollowsCurves)
{
    EXPECT_DOUBLE_EQ(Rectangle(0, 0, 4, 2).GetLength(), 12.0);
    // The arc contributes 5 pi and the closing diameter 10.
    EXPECT_NEAR(HalfDisc().GetLength(), 10 + 5 * kPi, 1e-9);
    EXPECT_NEAR(Circle(1, 1, 3).GetLength(), 6 * kPi, 1e-9);
}

TEST(Contour, TypeIsStricterThanTheRectangleTest)
{
    // One corner is 1e-7 too high. That is enough for GetType to call the contour other, while
    // IsRectangle still accepts it.
    const ZelxContour nearlySquare = Polygon({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000 + 1e-7}});
    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;

    EXPECT_EQ(Rectangle(0, 0, 4, 2).GetType(), eRectangularContour);
    EXPECT_EQ(Circle(0, 0, 1).GetType(), eCircularContour);
    EXPECT_EQ(HalfDisc().GetType(), eOtherContour);
    EXPECT_EQ(nearlySquare.GetType(), eOtherContour);
    EXPECT_TRUE(nearlySquare.IsRectangle(width, height, angle));
}

TEST(Contour, RectangleIsMeasuredAlongItsFlatterEdge)
{
    // Width belongs to the edge nearer to the x axis, not to the longer one. After a turn of pi /
    // 2 - 0.3 the edge of length 4 stands at about 73 degrees, so the edge of length 2 becomes the
    // width. A turn of pi - 0.3 reports the angle 0.3.
    const struct
    {
        double turn;
        double width;
        double height;
        double angle;
    } cases[] = {
        {0.3, 4, 2, 0.3},
        {-0.3, 4, 2, -0.3},
        {kPi - 0.3, 4, 2, 0.3},
        {kPi / 2 - 0.3, 2, 4, 0.3},
    };
    for (const auto& c : cases) {
        double width = 0.0;
        double height = 0.0;
        double angle = 0.0;
        ASSERT_TRUE(Turned(Rectangle(0, 0, 4, 2), c.turn).IsRectangle(width, height, angle)) << c.turn;
        // The three results are packed into one vector so that a single matcher compares them with
        // a tolerance.
        EXPECT_THAT(KvGeVector3d(width, height, angle), IsAt(c.width, c.height, c.angle)) << c.turn;
    }
}

TEST(Contour, SkewOrRoundedOutlineIsNoRectangle)
{
    ZelxContour rounded = Rectangle(0, 0, 4, 2);
    // The arc keeps the ends of the edge it replaces, so the vertices still form a rectangle and
    // just the segment type tells the difference. The other outline leans by 1 in 1000.
    rounded[1] = Arc({4, 0}, {5, 1}, {4, 2});

    for (const ZelxContour& contour : {rounded, Polygon({{0, 0}, {1000, 0}, {1001, 1000}, {1, 1000}})}) {
        // One variable serves as all three outputs, so a write to any of them before the refusal
        // would show.
        double untouched = -1.0;
        EXPECT_FALSE(contour.IsRectangle(untouched, untouched, untouched));
        EXPECT_EQ(untouched, -1.0);
    }
}

TEST(Contour, SenseComesFromTheVerticesOrTheFirstCurve)
{
    EXPECT_FALSE(Rectangle(0, 0, 4, 2).IsClockwise());
    // The L shape turns left at (1, 1) although it runs clockwise, so one corner cannot decide the
    // sense. The two contours with an arc have just two vertices, which enclose no area, and there
    // the curve decides.
    EXPECT_TRUE(Polygon({{0, 0}, {0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}}).IsClockwise());
    EXPECT_FALSE(HalfDisc().IsClockwise());
    EXPECT_TRUE(Chain({Line({5, 0}), Arc({-5, 0}, {0, 5}, {5, 0})}).IsClockwise());
}

TEST(Contour, CircleIsAnyChainOfArcsOnOneCircle)
{
    const ZelxASegment2d upper = Arc({5, 0}, {0, 5}, {-5, 0});
    double radius = 0.0;

    EXPECT_TRUE(Chain({upper, Arc({-5, 0}, {3, -4}, {5, 0})}).IsCircle(radius));
    EXPECT_NEAR(radius, 5.0, 1e-9);
    // Through (0, -4) the lower arc has its centre at (0, 1.125) and radius 5.125, so it meets the
    // upper one at both ends without sharing its circle.
    EXPECT_FALSE(Chain({upper, Arc({-5, 0}, {0, -4}, {5, 0})}).IsCircle(radius));
    EXPECT_FALSE(Chain({upper, Line({-5, 0})}).IsCircle(radius));
}

TEST(Contour, CountsItsChangesOfSenseAcrossADirection)
{
    // Going round, the heights 0, 1, 5, 2, 5 rise, fall, rise and fall back to 0, which makes four
    // changes of sense across the x direction when the closing one counts and three otherwise.
    // Across the y direction x rises once and falls once. The flag reports whether an edge runs
    // along the direction, as two sides of the rectangle do.
    const ZelxContour notched = Polygon({{0, 0}, {6, 1}, {5, 5}, {3, 2}, {1, 5}});
    bool flat = true;

    EXPECT_EQ(notched.GetMaxIntersectionPointsNum({1, 0}, true, &flat), 4);
    EXPECT_FALSE(flat);
    EXPECT_EQ(notched.GetMaxIntersectionPointsNum({1, 0}, false, nullptr), 3);
    EXPECT_EQ(notched.GetMaxIntersectionPointsNum({0, 1}, true, nullptr), 2);
    EXPECT_EQ(Rectangle(0, 0, 4, 2).GetMaxIntersectionPointsNum({1, 0}, true, &flat), 2);
    EXPECT_TRUE(flat);
}

TEST(Contour, LineThroughAVertexIsListedOnceExceptAtTheFirst)
{
    const ZelxContour square = Rectangle(0, 0, 2, 2);
    std::vector<int> edges;
    Points2d points;

    // Vertex (2, 0) belongs to edges 0 and 1 and (0, 2) to edges 2 and 3, yet each is listed for
    // the earlier edge alone. On the other diagonal the first vertex appears for both edge 0 and
    // edge 3.
    EXPECT_TRUE(square.Intersects({KvGePoint2d(2, 0), KvGePoint2d(0, 2)}, &edges, &points));
    EXPECT_THAT(edges, ElementsAre(0, 2));
    EXPECT_THAT(points, ElementsAre(IsAt(2, 0), IsAt(0, 2)));

    EXPECT_TRUE(square.Intersects({KvGePoint2d(0, 0), KvGePoint2d(2, 2)}, &edges, nullptr));
    EXPECT_THAT(edges, ElementsAre(0, 1, 3));

    // Both lists still hold results of earlier calls, so a miss has to clear them.
    EXPECT_FALSE(square.Intersects({KvGePoint2d(0, 3), KvGePoint2d(9, 4)}, &edges, &points));
    EXPECT_THAT(edges, IsEmpty());
    EXPECT_THAT(points, IsEmpty());
}

TEST(Contour, InsideFollowsArcsAndIncludesTheOutline)
{
    // (0, 4.9) lies inside the arc but far from its chord, (1, 0) lies on the closing line, and
    // (4, 4) is in the box but about 5.66 from the centre.
    EXPECT_TRUE(HalfDisc().IsInside({0, 4.9}));
    EXPECT_TRUE(HalfDisc().IsInside({1, 0}));
    EXPECT_FALSE(HalfDisc().IsInside({4, 4}));
    EXPECT_FALSE(HalfDisc().IsInside({0, -0.1}));
    EXPECT_TRUE(Circle(0, 0, 5).IsInside({0, -4.9}));
}

TEST(Contour, KeepsItsAreaOnTheWayToAPolygonAndBack)
{
    const struct
    {
        ZelxContour contour;
        double area;
    } cases[] = {
        {Rectangle(0, 0, 4, 2), 8},
        {HalfDisc(), 12.5 * kPi},
        {Circle(3, 4, 5), 25 * kPi},
    };
    // A tolerance of 1e-9 leaves no room for chords, so arcs must pass through the polygon as true
    // curves in both directions.
    for (const auto& c : cases) {
        const ZeltGe::Polygon polygon = c.contour;
        EXPECT_NEAR(polygon.GetSignedArea(), c.area, 1e-9);
        EXPECT_NEAR(c.contour.ConvertToPolygon().GetSignedArea(), c.area, 1e-9);
        EXPECT_NEAR(ZelxContour(polygon).ConvertToPolygon().GetSignedArea(), c.area, 1e-9);
    }
}

TEST(Contour, EqualityLooksAtTheDefiningPointsOnly)
{
    // A line is compared by its first point, an arc by its first and second, a circle by all
    // three. The third point of an arc may differ, because the start of the next segment fixes
    // where the arc ends.
    const struct
    {
        long type;
        bool secondCounts;
        bool thirdCounts;
    } cases[] = {
        {ZeltGe::eLine, false, false},
        {ZeltGe::eArc, true, false},
        {ZeltGe::eCircle, true, true},
    };
    for (const auto& c : cases) {
        const ZelxContour contour = Chain({Segment(c.type, {0, 0}, {1, 1}, {2, 0})});
        EXPECT_TRUE(contour == contour);
        EXPECT_FALSE(contour == Chain({Segment(c.type, {-1, 0}, {1, 1}, {2, 0})}));
        EXPECT_EQ(contour != Chain({Segment(c.type, {0, 0}, {1, 2}, {2, 0})}), c.secondCounts) << c.type;
        EXPECT_EQ(contour != Chain({Segment(c.type, {0, 0}, {1, 1}, {3, 0})}), c.thirdCounts) << c.type;
    }

    const ZelxContour unknown = Chain({Segment(kUnknownType, {}, {}, {})});
    // A segment of unknown type equals nothing, not even itself, so equality is not reflexive for
    // such contours.
    EXPECT_FALSE(unknown == unknown);
}

} // namespace
