/*
 * Checks how an analyzer built from one outline classifies other contours: strictly inside, inside
 * with touching allowed, or at least meeting it. The analyzer is built once per table and then
 * queried repeatedly, for outlines of a few sides, of many short pieces and with an arc side. The
 * last test looks at the polygon the analyzer derives from its contour.
 */
#include "ZelxGePolygonAnalyzer.h"
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using ZelxGe::PolygonAnalyzer;

namespace {

// An empty contour passes all three questions. Sharing the side x = 10 fails the strict test
// alone. The band from x = -1 to 11 has no corner in the room but still meets it, because sides
// are compared too. A contour that surrounds the room without touching it does not meet it.
TEST(PolygonAnalyzer, TellsInsideFromTouchingCrossingAndApart)
{
    const ZelxContour room = Rectangle(0, 0, 10, 10);
    const PolygonAnalyzer analyzer(&room);
    const struct
    {
        ZelxContour contour;
        bool strictlyInside;
        bool inside;
        bool meets;
    } cases[] = {
        {{}, true, true, true},
        {Rectangle(1, 1, 9, 9), true, true, true},
        {Rectangle(1, 1, 10, 9), false, true, true},
        {Polygon({{5, 5}, {-1, 5}, {5, 6}}), false, false, true},
        {Rectangle(-1, 4, 11, 6), false, false, true},
        {Rectangle(-1, -1, 11, 11), false, false, false},
        // One segment counts by its first point alone.
        {Circle(-20, 5, 25), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(analyzer.IsInside(c.contour, false, true), c.strictlyInside);
        EXPECT_EQ(analyzer.IsInside(c.contour, true, true), c.inside);
        EXPECT_EQ(analyzer.IsInsideOrIntersects(c.contour), c.meets);
    }
}

TEST(PolygonAnalyzer, ManySidesAndChordsTouchOrCrossWhereTheyMeet)
{
    // Each side is cut into eight pieces of 1.25. The circle of radius 5 touches at (10, 5), where
    // two pieces join. The one of radius 4.375 about 5.625 touches at (10, 5.625), the middle of
    // the piece from 5 to 6.25.
    const ZelxContour room = Polygon(CutRectangle(0, 0, 10, 10, 8));
    const PolygonAnalyzer analyzer(&room);
    const struct
    {
        Points2d contour;
        bool strictlyInside;
        bool inside;
        bool meets;
    } cases[] = {
        {OnCircle(16, 4, 5, 5), true, true, true},
        // A corner on a side, at the end of one of its pieces and on the middle of another.
        {OnCircle(16, 5, 5, 5), false, true, true},
        {OnCircle(16, 4.375, 5.625, 5.625), false, true, true},
        {OnCircle(16, 5.5, 5, 5), false, false, true},
        {CutRectangle(0, 0, 10, 10, 4), false, true, true},
        {CutRectangle(-1, -1, 11, 11, 4), false, false, false},
        // Lying along a side is no crossing, even from outside.
        {CutRectangle(10, 2, 12, 4, 4), false, true, true},
        {CutRectangle(9, 2, 12, 4, 4), false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(analyzer.IsInside(Polygon(c.contour), false, true), c.strictlyInside);
        EXPECT_EQ(analyzer.IsInside(Polygon(c.contour), true, true), c.inside);
        EXPECT_EQ(analyzer.IsInsideOrIntersects(Polygon(c.contour)), c.meets);
    }
}

TEST(PolygonAnalyzer, AnArcSideMeetsWhatLiesBeyondItsChord)
{
    // A half disc of radius 10 over the x axis, by eight lines and one arc.
    ZeltGe::Polyline polyline;
    for (int piece = 0; piece <= 8; ++piece)
        polyline.Points().push_back({-10.0 + 2.5 * piece, 0.0});
    // A bulge belongs to the side that starts at the point of the same index, so the last one
    // shapes the closing side from (10, 0) back to (-10, 0). All nine points lie on the x axis: by
    // its chords alone the outline would have no interior.
    polyline.Bulges().assign(9, 0.0);
    polyline.Bulges().back() = 1.0;
    const PolygonAnalyzer analyzer(polyline);

    const struct
    {
        Points2d contour;
        bool inside;
        bool meets;
    } cases[] = {
        {CutRectangle(-1, 8, 1, 9.9, 4), true, true},
        {CutRectangle(-1, 8, 1, 10.5, 4), false, true},
        {CutRectangle(-1, 10.5, 1, 11, 4), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(analyzer.IsInside(Polygon(c.contour), true, true), c.inside);
        EXPECT_EQ(analyzer.IsInsideOrIntersects(Polygon(c.contour)), c.meets);
    }
}

// A line adds its start point, a curve its start and the point it passes through, so this half
// disc becomes a triangle. An analyzer made from a null contour meets nothing.
TEST(PolygonAnalyzer, TakesTwoCornersFromACurve)
{
    const ZelxContour halfDisc = Chain({Line({-5, 0}), Arc({5, 0}, {4, 3}, {-5, 0})});
    EXPECT_EQ(PolygonAnalyzer(&halfDisc).GetPolygon().GetPolyline().Points(),
              (Points2d{{-5, 0}, {5, 0}, {4, 3}}));
    EXPECT_FALSE(PolygonAnalyzer(nullptr).IsInsideOrIntersects(halfDisc));
}

} // namespace
