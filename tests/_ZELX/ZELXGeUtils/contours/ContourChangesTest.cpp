/*
 * Checks the operations that change a ZelxContour in place: replacing its segments, mirroring,
 * cutting arcs into chords, dropping vertices that lie too close, shifting edges sideways and
 * extending towards a point. Shapes are built by the ContourShapes helpers, changed by one call,
 * and read back as vertices, as box corners or as a length. A segment stores its own points, while
 * the outline closes from the last segment to the first, so many expectations concern that closing
 * step.
 */
#include "ZelxCircleApproxNum.h"
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using testing::ElementsAre;

namespace {

TEST(ContourChanges, EmptyContourStaysEmpty)
{
    ZelxContour empty;
    empty.MirrorRespectVerticalAxis();
    empty.ApproximateArcs();
    EXPECT_TRUE(empty.Validate());
    EXPECT_TRUE(empty.ShiftEdges(1.0));
    EXPECT_FALSE(empty.Extend({1, 1}, true));
    EXPECT_FALSE(empty.Extend({1, 1}, false));
    EXPECT_TRUE(empty.empty());
}

TEST(ContourChanges, SetReplacesEvenFromItsOwnSegments)
{
    ZelxContour contour = Rectangle(0, 0, 4, 2);
    // The source points into the contour's own storage, so Set has to cope with overlap: segments
    // 1 and 2 must survive while segment 0 is being replaced.
    contour.Set(contour.data() + 1, 2);
    EXPECT_EQ(VerticesOf(contour), (Points2d{{4, 0}, {4, 2}}));
    contour.Set(Points2d{{7, 7}});
    EXPECT_EQ(VerticesOf(contour), (Points2d{{7, 7}}));
}

TEST(ContourChanges, MirrorKeepsTheExtents)
{
    ZelxContour contour = Polygon({{10, 0}, {14, 0}, {11, 3}});
    contour.MirrorRespectVerticalAxis();
    // The mirror axis is the middle of the extents, so x becomes 10 + 14 - x: 10 gives 14, 14
    // gives 10 and 11 gives 13. The vertices keep their order, which reverses the sense of the
    // outline.
    EXPECT_EQ(VerticesOf(contour), (Points2d{{14, 0}, {10, 0}, {13, 3}}));
}

TEST(ApproximateArcs, CutsACircleIntoEqualChordsFromItsStart)
{
    ZelxContour circle = Circle(10, 0, 100);
    circle.ApproximateArcs();

    const int count = ZelxCircleApproxNum(100, KvGe::kTwoPi, 405);
    ASSERT_EQ(circle.GetSingleSegmentsNum(), count);
    for (int index = 0; index < count; ++index) {
        const double angle = KvGe::kTwoPi * index / count;
        EXPECT_TRUE(circle[index].IsLineSegment());
        EXPECT_THAT(circle[index].GetFirstPoint(), IsAt(10 + 100 * std::cos(angle), 100 * std::sin(angle)));
    }
}

TEST(ApproximateArcs, FollowsAClockwiseArcKeepsLinesAndDropsUnknownSegments)
{
    // The arc runs clockwise over the top, the line closes the lower side from (100, 0), and the
    // segment of type 7 must vanish. If it stayed, the last first point would be (0, -9).
    ZelxContour contour =
        Chain({Arc({-100, 0}, {0, 100}, {100, 0}), Line({100, 0}), Segment(7, {0, -9}, {}, {})});
    contour.ApproximateArcs();

    EXPECT_TRUE(contour.IsClockwise());
    EXPECT_THAT(contour.back().GetFirstPoint(), IsAt(100, 0));
    // Diameter 200 plus half circumference 100 pi. Chords are a little shorter than the arc they
    // replace, hence the wide tolerance.
    EXPECT_NEAR(contour.GetLength(), 200 + 100 * KvGe::kPi, 1.0);
}

TEST(Validate, RemovesTheFirstOfTwoCloseVertices)
{
    // A gap of 6e-6 counts as close and one of 1.2e-5 does not. In the row starting 0, 6e-6,
    // 1.2e-5, the first two vertices go because each has a close follower, and the third stays
    // because its follower is at 4.
    const struct
    {
        Points2d given;
        Points2d expected;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 1e-6}, {0, 2}}, {{0, 0}, {4, 1e-6}, {0, 2}}},
        {{{0, 0}, {4, 0}, {0, 2}, {0, 0}}, {{0, 0}, {4, 0}, {0, 2}}},
        {{{1, 1}, {1, 1}, {1, 1}}, {}},
        {{{1, 1}}, {{1, 1}}},
        // Each vertex is judged against the one that followed it, though that one goes too,
        {{{0, 0}, {6e-6, 0}, {1.2e-5, 0}, {4, 0}, {0, 3}}, {{1.2e-5, 0}, {4, 0}, {0, 3}}},
        // and the last against the first that stays, not against the first it had.
        {{{0, 0}, {6e-6, 0}, {4, 0}, {0, 3}, {-6e-6, 0}}, {{6e-6, 0}, {4, 0}, {0, 3}, {-6e-6, 0}}},
        {{{0, 0}, {4, 0}, {4, 6e-6}, {4, 1.2e-5}, {0, 3}, {0, 3}}, {{0, 0}, {4, 1.2e-5}, {0, 3}}},
    };
    for (const auto& c : cases) {
        ZelxContour contour = Polygon(c.given);
        // The result is true even where removal leaves nothing, as for three equal vertices, so it
        // does not tell whether a usable outline remains.
        EXPECT_TRUE(contour.Validate());
        EXPECT_EQ(VerticesOf(contour), c.expected);
    }
}

TEST(Validate, EndsArcsAtTheNextVertex)
{
    // Both arcs stop 0.1 short of the vertex that follows. Validate moves the third point of the
    // first to (4, 0) and, wrapping round, that of the last to (0, 0).
    ZelxContour lens = Chain({Arc({0, 0}, {2, -1}, {3.9, 0}), Arc({4, 0}, {2, 1}, {0.1, 0})});
    lens.Validate();
    EXPECT_THAT(lens[0].GetCircleThirdPoint(), IsAt(4, 0));
    EXPECT_THAT(lens[1].GetCircleThirdPoint(), IsAt(0, 0));
}

TEST(ShiftEdges, MovesLinesToTheLeftAndMitresTheCorners)
{
    // A positive distance moves edges to the left of their direction, which is inwards for a
    // counterclockwise outline. A distance of 9e-6 is accepted but changes nothing. Where the
    // outline folds back, the two shifted lines have no mitre, and the vertex stays where it was.
    const struct
    {
        ZelxContour contour;
        double distance;
        Points2d expected;
    } cases[] = {
        {Rectangle(0, 0, 6, 4), 1, {{1, 1}, {5, 1}, {5, 3}, {1, 3}}},
        {Rectangle(0, 0, 6, 4), 9e-6, {{0, 0}, {6, 0}, {6, 4}, {0, 4}}},
        // The inscribed circle has radius 1, so this doubles the triangle about (1, 1).
        {Polygon({{0, 0}, {4, 0}, {0, 3}}), -1, {{-1, -1}, {7, -1}, {-1, 5}}},
        // The outline folds back at both ends.
        {Polygon({{0, 0}, {2, 0}, {4, 0}}), 1, {{0, 0}, {2, 1}, {4, 0}}},
    };
    // Taken by value, since the table is const and ShiftEdges alters the contour.
    for (auto c : cases) {
        EXPECT_TRUE(c.contour.ShiftEdges(c.distance));
        EXPECT_EQ(VerticesOf(c.contour), c.expected);
    }
}

TEST(ShiftEdges, KeepsArcsConcentric)
{
    // The half circles have radius 5 about (10, 0) and (0, 0). Moving out by 1 gives radius 6, so
    // the length is two lines of 10 plus a full circumference of 12 pi.
    ZelxContour slot =
        Chain({Line({0, -5}), Arc({10, -5}, {14, 3}, {10, 5}), Line({10, 5}), Arc({0, 5}, {-5, 0}, {0, -5})});
    slot.ShiftEdges(-1);
    EXPECT_THAT(CornersOf(slot), ElementsAre(IsAt(-6, -6, 0), IsAt(16, 6, 0)));
    EXPECT_NEAR(slot.GetLength(), 20 + 12 * KvGe::kPi, 1e-9);
}

TEST(ShiftEdges, KeepsTheSideOfAMajorArcWhoseSecondPointIsNearAnEnd)
{
    // The first arc takes the long way round the origin from (4, 3) to (4, -3), though its second
    // point lies close to its start. Shifted to radius 4 it must still reach x = -4, which the
    // short way would not.
    ZelxContour ring = Chain({Arc({4, 3}, {3, 4}, {4, -3}), Arc({4, -3}, {5, 0}, {4, 3})});
    ring.ShiftEdges(1);
    EXPECT_THAT(CornersOf(ring), ElementsAre(IsAt(-4, -4, 0), IsAt(4, 4, 0)));
}

TEST(ShiftEdges, KeepsACircleOnItsCentre)
{
    ZelxContour counterClockwise = Circle(10, 20, 5);
    counterClockwise.ShiftEdges(1);
    EXPECT_TRUE(counterClockwise == Circle(10, 20, 4));

    // From (5, 0) through (3, -4) to (0, 5) the circle runs clockwise, so its left is outside and
    // the radius grows from 5 to 6, whereas the counterclockwise one shrinks to 4.
    ZelxContour clockwise = Chain({Segment(ZeltGe::eCircle, {5, 0}, {3, -4}, {0, 5})});
    clockwise.ShiftEdges(1);
    EXPECT_THAT(CornersOf(clockwise), ElementsAre(IsAt(-6, -6, 0), IsAt(6, 6, 0)));
}

TEST(ExtendContour, AsRectangleBecomesTheBoxAroundItselfAndThePoint)
{
    ZelxContour contour = Circle(0, 0, 5);
    EXPECT_TRUE(contour.Extend({9, 1}, true));
    EXPECT_TRUE(contour == Rectangle(-5, -5, 9, 5));
}

TEST(ExtendContour, PushesOutTheSideThatFacesThePoint)
{
    const ZelxContour rectangle = Rectangle(0, 0, 4, 2);
    const ZelxContour diamond = Polygon({{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    const ZelxContour trapezoid = Polygon({{2, 0}, {8, 0}, {10, 6}, {0, 6}});
    const ZelxContour rounded =
        Chain({Line({0, 0}), Arc({4, 0}, {5, 1}, {4, 2}), Line({4, 2}), Line({0, 2})});
    // The vertices between the two outermost ones across the way are dropped, the new side goes
    // through the point, and the list then starts behind that side. The trapezoid's way is (-1, 3)
    // / sqrt(10): (0, 6) advances by 3.7 * (-1, 3) to (-3.7, 17.1), and (10, 6) by 4.7 * (-1, 3)
    // to (5.3, 20.1).
    const struct
    {
        ZelxContour contour;
        KvGePoint2d point;
        Points2d expected;
    } cases[] = {
        {rectangle, {1, 1}, VerticesOf(rectangle)},
        {rectangle, {10, 1.5}, {{4, 2}, {0, 2}, {0, 0}, {4, 0}, {10, 0}, {10, 2}}},
        {rounded, {10, 1.5}, {{4, 2}, {0, 2}, {0, 0}, {4, 0}, {10, 0}, {10, 2}}},
        {rectangle, {-3, 1}, {{0, 0}, {4, 0}, {4, 2}, {0, 2}, {-3, 2}, {-3, 0}}},
        {diamond, {5, 0}, {{0, 1}, {-1, 0}, {0, -1}, {5, -1}, {5, 1}}},
        {diamond, {-5, 0}, {{0, -1}, {1, 0}, {0, 1}, {-5, 1}, {-5, -1}}},
        // Both flanks lead up equally well, and the later one, on the left, sets the way.
        {trapezoid, {5, 20}, {{0, 6}, {2, 0}, {8, 0}, {10, 6}, {5.3, 20.1}, {-3.7, 17.1}}},
    };
    for (auto c : cases) {
        EXPECT_TRUE(c.contour.Extend(c.point, false));
        EXPECT_TRUE(c.contour == Polygon(c.expected)) << testing::PrintToString(VerticesOf(c.contour));
    }
}

TEST(ExtendContour, NeedsThreeSegmentsAndAVertexOnEachSide)
{
    EXPECT_FALSE(Circle(0, 0, 5).Extend({9, 0}, false));

    // All vertices lie on the line towards the point, so there is none on either side to push out
    // from. The refusal must leave the contour as it was.
    ZelxContour flat = Polygon({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(flat.Extend({9, 0}, false));
    EXPECT_EQ(flat.size(), 3U);
}

} // namespace
