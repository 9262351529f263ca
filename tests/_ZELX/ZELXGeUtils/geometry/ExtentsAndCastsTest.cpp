/*
 * Checks the flat bounding box and the casts between flat and spatial geometry. The box starts
 * unset, grows by points, segments and profiles, and then answers whether it includes or meets
 * something. The casts either lift shapes to a given height and drop them back by leaving out Z,
 * or project them vertically onto a plane, which can fail and so answers with a flag and an output
 * argument.
 */
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using testing::ElementsAre;
using ZelxGe::CastXY;

namespace {

Points2d BoundsOf(const ZelxExtents2d& box)
{
    return {box.Min(), box.Max()};
}

ZelxASingleSegment2d Chord(const KvGePoint2d& start, const KvGePoint2d& end)
{
    return {Line(start), end};
}

/// The plane z = x + 1.
KvGePlane Slope()
{
    return {{0, 0, 1}, KvGeVector3d(-1, 0, 1)};
}

TEST(Extents2d, GrowsFromUnset)
{
    ZelxExtents2d box;
    EXPECT_FALSE(box.IsSet());
    EXPECT_FALSE(box.IsInside({0, 0}, false));
    // The chord runs through the origin, so an unset box must not pass for one of zero size there.
    EXPECT_FALSE(box.Intersects(Chord({-9, 0}, {9, 0})));

    box.Add(KvGePoint2d(1, 2));
    EXPECT_TRUE(box.IsSet());
    box.Extend(0.5);
    EXPECT_EQ(BoundsOf(box), (Points2d{{0.5, 1.5}, {1.5, 2.5}}));
    EXPECT_THAT(box.Center(), IsAt(1, 2));

    box.Unset();
    EXPECT_FALSE(box.IsSet());
}

TEST(Extents2d, CornersRunCounterClockwise)
{
    // The corners are given crosswise and are sorted into (0, 0) and (4, 2).
    const ZelxExtents2d box({4, 0}, {0, 2});
    Points2d corners;
    // Index 5 wraps round to corner 1, but -1 gives corner 0 and not corner 3.
    for (const int index : {0, 1, 2, 3, 5, -1})
        corners.push_back(box.Corner(index));
    EXPECT_EQ(corners, (Points2d{{0, 0}, {4, 0}, {4, 2}, {0, 2}, {4, 0}, {0, 0}}));
}

TEST(Extents2d, TakesCurvesByTheirDefiningPointsAndHolesToo)
{
    ZelxExtents2d box;
    box.Add(Composed({{Circle(0, 0, 5), {Polygon({{9, 1}})}}}));
    // The circle counts by three points, (5, 0), (0, 5) and (-5, 0), so the box starts at y = 0
    // though the curve reaches -5. The 9 comes from the hole.
    EXPECT_EQ(BoundsOf(box), (Points2d{{-5, 0}, {9, 5}}));

    // A line's second point carries no meaning, so (99, 99) must not widen the box. An arc's
    // second point lies on the curve, so 7 counts.
    box.Add(ZelxASingleSegment2d(Segment(ZeltGe::eLine, {0, 0}, {99, 99}, {}), {0, -3}));
    box.Add(ZelxASingleSegment2d(Arc({0, 0}, {1, 7}, {2, 0}), {}));
    EXPECT_EQ(BoundsOf(box), (Points2d{{-5, -3}, {9, 7}}));
}

TEST(Extents2d, SidesCountUnlessStrict)
{
    const ZelxExtents2d box({0, 0}, {4, 2});
    EXPECT_TRUE(box.Includes(box, false));
    EXPECT_FALSE(box.Includes(box, true));
    EXPECT_TRUE(box.Includes({{1, 0.5}, {3, 1}}, true));
    EXPECT_FALSE(box.Includes({{1, 1}, {5, 1}}, false));

    EXPECT_TRUE(box.Intersects({{4, 0}, {5, 1}}, 0));
    EXPECT_FALSE(box.Intersects({{0, -2}, {4, -0.5}}, 0));
    // The other box ends 0.5 below this one, which a margin of 1 bridges.
    EXPECT_TRUE(box.Intersects({{0, -2}, {4, -0.5}}, 1));
}

// The third chord touches the corner (0, 2). The fourth passes it at (0, 2.5), although the
// chord's own bounds overlap the box, so comparing bounds alone would be wrong.
TEST(Extents2d, IsMetByAChordThatEndsInItCrossesOrTouchesIt)
{
    const struct
    {
        KvGePoint2d start;
        KvGePoint2d end;
        bool meets;
    } cases[] = {
        {{1, 1}, {2, 1}, true},       {{-1, 1}, {9, 1}, true},    {{-1, 1}, {1, 3}, true},
        {{-1, 1.5}, {1, 3.5}, false}, {{-1, -9}, {-1, 9}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZelxExtents2d({0, 0}, {4, 2}).Intersects(Chord(c.start, c.end)), c.meets) << &c - cases;
}

TEST(CastXY, CarriesLinesBoxesAndArrays)
{
    const KvGeLine3d lifted = CastXY(KvGeLine2d({1, 2}, KvGeVector2d(0, 3)), 5);
    EXPECT_THAT(lifted.pointOnLine(), IsAt(1, 2, 5));
    EXPECT_THAT(lifted.direction(), IsAt(0, 1, 0));
    // The direction is made a unit vector again after Z is dropped: (3, 0, 4) gives (1, 0), not
    // (0.6, 0).
    EXPECT_THAT(CastXY(KvGeLine3d({1, 2, 3}, KvGeVector3d(3, 0, 4))).direction(), IsAt(1, 0));
    EXPECT_THAT(CastXY(KvGeLineSeg3d({1, 2, 3}, KvGePoint3d(4, 5, 6))).endPoint(), IsAt(4, 5));

    EXPECT_EQ(BoundsOf(CastXY(KvDbExtents({1, 2, 3}, {4, 5, 6}))), (Points2d{{1, 2}, {4, 5}}));
    EXPECT_FALSE(CastXY(KvDbExtents()).IsSet());

    const KvArray<KvGePoint2d> points{{1, 2}, {3, 4}};
    EXPECT_TRUE(CastXY(points, 5) == (KvArray<KvGePoint3d>{{1, 2, 5}, {3, 4, 5}}));
    EXPECT_TRUE(CastXY(CastXY(points, 5)) == points);
}

TEST(CastXY, ShapesComeBackDownAsTheyWentUp)
{
    const ZelxContour outer = Chain({Line({-5, 0}), Arc({5, 0}, {4, 3}, {-5, 0})});
    const ZelxComposedProfile composed = Composed({{outer, {Circle(0, 2, 1)}}, Rectangle(7, 7, 8, 8)});
    EXPECT_TRUE(CastXY(CastXY(composed, 5)) == composed);

    const ZelxASingleSegment3d single = CastXY(Chord({1, 2}, {3, 4}), 5);
    EXPECT_THAT(single.GetLastPoint(), IsAt(3, 4, 5));
    EXPECT_THAT(CastXY(single).GetLastPoint(), IsAt(3, 4));
}

TEST(CastXY, ProjectsVerticallyOntoAPlane)
{
    KvGeVector3d vector;
    EXPECT_TRUE(CastXY(Slope(), KvGeVector2d(2, 3), vector));
    // A vector takes the slope without the plane's offset: z = 2, where a point at x = 2 would get
    // 3.
    EXPECT_THAT(vector, IsAt(2, 3, 2));

    ZelxASingleSegment3d single;
    EXPECT_TRUE(CastXY(Slope(), Chord({1, 2}, {3, 4}), single));
    EXPECT_THAT(single.GetLastPoint(), IsAt(3, 4, 4));

    // Starts with a stray vertex to show that the result replaces what the contour held.
    ZelxContour3d contour = Path({{9, 9, 9}});
    EXPECT_TRUE(CastXY(Slope(), Chain({Line({-5, 0}), Arc({5, 0}, {4, 3}, {-5, 0})}), contour));
    ASSERT_THAT(VerticesOf(contour), ElementsAre(IsAt(-5, 0, -4), IsAt(5, 0, 6)));
    EXPECT_EQ(contour[1].GetSegmentType(), ZeltGe::eArc);
}

TEST(CastXY, CannotProjectOntoAVerticalPlane)
{
    const KvGePlane wall(KvGePoint3d::kOrigin, KvGeVector3d::kXAxis);
    KvGePoint3d point(9, 9, 9);
    KvGeVector3d vector;
    ZelxContour3d contour = Path({point});

    EXPECT_FALSE(CastXY(wall, KvGePoint2d(0, 1), point));
    EXPECT_FALSE(CastXY(wall, KvGeVector2d(0, 1), vector));
    EXPECT_FALSE(CastXY(wall, Rectangle(0, 0, 1, 1), contour));
    // A refused point keeps its value, but a refused contour is left empty, so a caller cannot
    // count on its old content.
    EXPECT_THAT(point, IsAt(9, 9, 9));
    EXPECT_TRUE(contour.empty());
}

} // namespace
