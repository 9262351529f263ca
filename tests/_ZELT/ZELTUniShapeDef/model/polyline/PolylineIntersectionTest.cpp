/*
 * Checks how two outlines meet when each is also carried on in a straight line beyond its ends.
 * The first test feeds pairs of outlines to intersectPolylines and compares both the bits it
 * returns and the points it appends to the caller's array. The second looks at the rays that leave
 * a contour's ends, before and after it is reversed.
 */
#include "support/SectionShapes.h"

using namespace Outlines;
using Shapes::Outer;

TEST(PolylineIntersection, AnswersWhatMetAndAppendsWhere)
{
    const Corners right = {{0, 0}, {1, 0}};
    const Corners left = {{1, 0}, {0, 0}};
    const Corners across = {{2, 1}, {2, -1}};
    const Corners up = {{2, 1}, {2, 2}};
    const Corners down = {{2, 2}, {2, 1}};
    const KvGePoint3d corner(2, 0, 0);
    const struct
    {
        Corners first;
        Corners second;
        // 1 is outline on outline; 2 and 4 are the first outline met by the second's extension
        // from its start or its end; 8 and 16 are the first's extension from its start or end
        // meeting the second outline. 32 to 256 are two extensions meeting: start-start,
        // start-end, end-start, end-end, the first outline named first.
        int bits;
        std::vector<KvGePoint3d> points;
    } cases[] = {
        {{{0, 0}, {3, 0}}, across, 1, {corner}},
        {across, left, 2, {corner}},
        {across, right, 4, {corner}},
        {left, across, 8, {corner}},
        {right, across, 16, {corner}},
        {left, up, 32, {corner}},
        {left, down, 64, {corner}},
        {right, up, 128, {corner}},
        {right, down, 256, {corner}},
        {right, {{2, 0, 1.0}, {4, 0}}, 16, {corner, {4, 0, 0}}},
        {right, {{-1, -1}, {-1, 1}, {2, 1}, {2, -1}}, 8 | 16, {{-1, 0, 0}, corner}},
        {{{0, -1, -kQuarter}, {1, 0}}, across, 16, {corner}},
        {right, {{0, 1}, {1, 1}}, 0, {}},
        {right, {{2, 0}}, 0, {}},
        {{}, right, 0, {}},
    };
    const KvGePoint3d earlier(9, 9, 9);
    for (const auto& c : cases) {
        for (const bool closedFlag : {false, true}) {
            KvArray<KvGePoint3d> points = {earlier};
            EXPECT_EQ(ZELTBaseContour::intersectPolylines(Polyline(c.first, closedFlag),
                                                          Polyline(c.second, closedFlag), points,
                                                          KvGeContext::gTol),
                      c.bits);
            EXPECT_EQ(points.first(), earlier);
            EXPECT_EQ(std::vector(points.begin() + 1, points.end()), c.points) << c.bits;
        }
    }
}

TEST(PolylineIntersection, ElongationsAreTheTangentsOfTheEnds)
{
    ZELTContour contour = Outer({{0, 0}, {4, 0, kQuarter}, {5, 1}});
    KvGeRay2d start;
    KvGeRay2d end;
    EXPECT_EQ(contour.getElongationStart(start), KvDbPolyline::kLine);
    EXPECT_EQ(contour.getElongationEnd(end), KvDbPolyline::kArc);
    EXPECT_EQ(start.evalPoint(1), KvGePoint2d(-1, 0));
    EXPECT_EQ(end.evalPoint(1), KvGePoint2d(5, 2));

    // Rays point away from the contour, so the old end's ray returns unchanged as the new start's.
    contour.reverse();
    EXPECT_EQ(contour.getElongationStart(start), KvDbPolyline::kArc);
    EXPECT_EQ(start.evalPoint(1), KvGePoint2d(5, 2));

    EXPECT_EQ(ZELTContour().getElongationEnd(end), KvDbPolyline::kEmpty);
    EXPECT_EQ(Outer({{1, 1}}).getElongationStart(end), KvDbPolyline::kEmpty);
    // The refused call on a single vertex has left the ray as it was.
    EXPECT_EQ(end.evalPoint(1), KvGePoint2d(5, 2));
}
