#include "ZelxGePolygonAnalyzer.h"
#include "support/ContourShapes.h"
#include "support/GeometryMatchers.h"

using namespace ContourShapes;
using ZelxGe::PolygonAnalyzer;

namespace {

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

TEST(PolygonAnalyzer, TakesTwoCornersFromACurve)
{
    const ZelxContour halfDisc = Chain({Line({-5, 0}), Arc({5, 0}, {4, 3}, {-5, 0})});
    EXPECT_EQ(PolygonAnalyzer(&halfDisc).GetPolygon().GetPolyline().Points(),
              (Points2d{{-5, 0}, {5, 0}, {4, 3}}));
    EXPECT_FALSE(PolygonAnalyzer(nullptr).IsInsideOrIntersects(halfDisc));
}

} // namespace
