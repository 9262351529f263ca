/*
 * Checks offsetPolyline, which moves an outline in place sideways, given the displacement of its
 * start. Each following segment takes the same offset relative to its own direction, and
 * neighbours are joined anew where they meet. The tests cover plain joints, an arc that has to be
 * refitted, and refusals that must leave the polyline untouched.
 */
#include "support/SectionShapes.h"

using namespace Outlines;

TEST(PolylineOffset, CarriesTheDisplacementAlongTheOutline)
{
    const struct
    {
        const char* name;
        Corners before;
        KvGeVector2d displacement;
        Corners after;
    } cases[] = {
        {"mitre", {{0, 0}, {4, 0}, {4, 4, 0.7}}, {0, 1}, {{0, 1}, {3, 1}, {3, 4}}},
        {"straight on", {{0, 0}, {2, 0}, {4, 0}}, {1, -1}, {{1, -1}, {3, -1}, {5, -1}}},
        {"fillet, inwards",
         {{0, 0}, {4, 0, kQuarter}, {6, 2}, {6, 6}},
         {0, 1},
         {{0, 1}, {4, 1, kQuarter}, {5, 2}, {5, 6}}},
        {"clockwise arc, outwards", {{-1, 0, -1.0}, {1, 0}}, {-1, 0}, {{-2, 0, -1.0}, {2, 0}}},
        {"no displacement", {{0, 0}, {4, 0, 0.3}, {4, 4}}, {0, 0}, {{0, 0}, {4, 0, 0.3}, {4, 4}}},
    };
    for (const auto& c : cases) {
        KvDbPolyline polyline = Polyline(c.before);
        EXPECT_TRUE(ZELTBaseContour::offsetPolyline(polyline, c.displacement)) << c.name;
        EXPECT_EQ(CornersOf(polyline.vertices()), c.after) << c.name;
    }
}

TEST(PolylineOffset, AnArcAtACornerIsLaidThroughItsMovedMiddle)
{
    // The half circle about (0, 4) shrinks from radius 4 to 3, taking its middle from (4, 4) to
    // (3, 4) and its end to (0, 7). Its start must stay joined to the line, now at x = -1, so the
    // arc no longer keeps its centre.
    KvDbPolyline polyline = Polyline({{0, -8}, {0, 0, 1.0}, {0, 8}});
    ASSERT_TRUE(ZELTBaseContour::offsetPolyline(polyline, {-1, 0}));

    KvGeCircArc2d arc;
    polyline.getArcSegAt(1, arc);
    EXPECT_EQ(arc.startPoint(), KvGePoint2d(-1, 1));
    EXPECT_TRUE(arc.isOn({3, 4}));
    EXPECT_EQ(arc.endPoint(), KvGePoint2d(0, 7));
}

TEST(PolylineOffset, ARefusalChangesNothing)
{
    const struct
    {
        const char* name;
        Corners corners;
        KvGeVector2d displacement;
    } cases[] = {
        {"one vertex", {{0, 0}}, {0, 1}},
        {"segment reversed", {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, {0, 1}},
        {"turns straight back", {{0, 0}, {4, 0}, {2, 0}}, {0, 1}},
        {"arc flips", {{0, 9}, {0, 0, 0.1}, {4, 0}, {4, 9}}, {1.5, 0}},
        {"repeated vertex", {{0, 0}, {4, 0}, {4, 0}, {4, 4}}, {0, 1}},
    };
    // In "segment reversed" the outer sides move to y = 1 and y = 0, so the short side between
    // them would run backwards from (3, 1) to (3, 0).
    for (const auto& c : cases) {
        KvDbPolyline polyline = Polyline(c.corners);
        EXPECT_FALSE(ZELTBaseContour::offsetPolyline(polyline, c.displacement)) << c.name;
        EXPECT_EQ(CornersOf(polyline.vertices()), c.corners) << c.name;
    }
}
