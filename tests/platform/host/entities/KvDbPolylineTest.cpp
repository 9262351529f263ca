/*
 * Checks polylines whose segments are lines or arcs, an arc being given by a bulge on the corner
 * where it starts. A parameter is the index of a vertex plus the fraction of the length of the
 * segment that follows it. Points, distances, derivatives, areas and intersections are compared
 * with values worked out by hand. Several tests use kHook, whose line and clockwise arc make a
 * wrong sign or a mistake at the joint show up.
 */
#include "support/Outlines.h"

#include <gmock/gmock.h>

using namespace Outlines;
using KvGe::kPi;

namespace {

/// A line of length 4, then a clockwise half circle of radius 1 that bulges to x = 5.
const Corners kHook = {{0, 0}, {4, 0, -1.0}, {4, -2}};

} // namespace

TEST(KvDbPolyline, TellsTheKindsOfSegment)
{
    // A bulge of 1e-16 still counts as a line. The third segment has both ends at (2, 0) and is
    // coincident despite its bulge; index 3 starts no segment while the polyline is open, and
    // index 4 is past the last vertex.
    KvDbPolyline polyline = Polyline({{0, 0, 1e-16}, {1, 0, 1.0}, {2, 0, 1.0}, {2, 0}});
    const KvDbPolyline::SegType kinds[] = {KvDbPolyline::kLine, KvDbPolyline::kArc, KvDbPolyline::kCoincident,
                                           KvDbPolyline::kPoint, KvDbPolyline::kEmpty};
    for (unsigned int index = 0; index < std::size(kinds); ++index)
        EXPECT_EQ(polyline.segType(index), kinds[index]) << index;

    polyline.setClosed(true);
    EXPECT_EQ(polyline.segType(3), KvDbPolyline::kLine);
}

TEST(KvDbPolyline, RefusesWhatLiesBeyondIt)
{
    KvDbPolyline polyline = Polyline(kHook);
    KvGePoint3d point;
    KvGeLineSeg2d line;
    // The vertices are 0 to 2, so index 4 would leave a gap.
    EXPECT_EQ(polyline.addVertexAt(4, {}), Kvad::eOutOfRange);
    EXPECT_EQ(polyline.setPointAt(3, {}), Kvad::eOutOfRange);
    EXPECT_EQ(polyline.removeVertexAt(3), Kvad::eOutOfRange);
    EXPECT_EQ(polyline.getPointAtParam(2.1, point), Kvad::eOutOfRange);
    // NaN fails every ordered comparison, so a range check has to be written in a way that refuses
    // it.
    EXPECT_EQ(polyline.getPointAtParam(std::nan(""), point), Kvad::eOutOfRange);
    double param = 0.0;
    EXPECT_EQ(polyline.getParamAtDist(4.1 + kPi, param), Kvad::eOutOfRange);
    EXPECT_EQ(polyline.getLineSegAt(1, line), Kvad::eInvalidInput);
    EXPECT_EQ(KvDbPolyline().getStartPoint(point), Kvad::eOutOfRange);
    EXPECT_EQ(CornersOf(polyline.vertices()), kHook);
}

TEST(KvDbPolyline, ParameterIsLinearInLengthWithinASegment)
{
    const KvDbPolyline polyline = Polyline(kHook);
    const struct
    {
        double param;
        double distance;
        KvGePoint3d point;
        // As long as the segment itself, 4 on the line and pi on the arc. At parameter 1, where
        // both meet, the arc that begins there counts; at the end, 2, the last segment does.
        KvGeVector3d derivative;
    } cases[] = {
        {0.25, 1, {1, 0, 0}, {4, 0, 0}},
        {1, 4, {4, 0, 0}, {kPi, 0, 0}},
        {1.5, 4 + kPi / 2, {5, -1, 0}, {0, -kPi, 0}},
        {2, 4 + kPi, {4, -2, 0}, {-kPi, 0, 0}},
    };
    for (const auto& c : cases) {
        double distance = 0.0;
        double param = 0.0;
        KvGePoint3d point;
        KvGeVector3d derivative;
        polyline.getDistAtParam(c.param, distance);
        polyline.getParamAtDist(c.distance, param);
        polyline.getPointAtParam(c.param, point);
        polyline.getFirstDeriv(c.param, derivative);
        EXPECT_NEAR(distance, c.distance, 1e-12);
        EXPECT_NEAR(param, c.param, 1e-12);
        EXPECT_EQ(point, c.point) << c.param;
        EXPECT_EQ(derivative, c.derivative) << c.param;
    }
}

TEST(KvDbPolyline, AreaIsUnsignedAndIncludesArcs)
{
    // The open hook is taken as closed by a straight line: a triangle of 4 and a half disc of pi /
    // 2.
    EXPECT_NEAR(AreaOf(Polyline(kHook)), 4 + kPi / 2, 1e-12);
    EXPECT_NEAR(AreaOf(Polyline(Circle(3, 4, 2))), 4 * kPi, 1e-12);
    EXPECT_NEAR(AreaOf(Polyline({{0, 0}, {2, 0, 1.0}}, true)), kPi / 2, 1e-12);
    // Over a chord of 3e6 even this bulge bows by 1.5e-6 and encloses 2 / 3 * 3e6 * 1.5e-6 = 3, so
    // it may not be dropped as straight.
    EXPECT_NEAR(AreaOf(Polyline({{0, 0, 1e-12}, {3e6, 0}})), 3.0, 1e-9);
}

TEST(KvDbPolyline, ArcsRunAsTheirSegments)
{
    KvDbPolyline polyline = Polyline(kHook);
    polyline.setElevation(7);
    KvGeCircArc3d arc;
    ASSERT_EQ(polyline.getArcSegAt(1, arc), Kvad::eOk);
    EXPECT_EQ(arc.startPoint(), KvGePoint3d(4, 0, 7));
    EXPECT_EQ(arc.endPoint(), KvGePoint3d(4, -2, 7));
    // The arc is clockwise seen from above, so its normal points down and its angles still rise
    // from start to end.
    EXPECT_EQ(arc.normal(), -KvGeVector3d::kZAxis);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-12);
}

TEST(KvDbPolyline, TransformCarriesPointsAndExtents)
{
    const struct
    {
        KvGeMatrix3d matrix;
        KvGePoint3d minimum;
        KvGePoint3d maximum;
    } cases[] = {
        {KvGeMatrix3d::kIdentity, {0, -2, 0}, {5, 0, 0}},
        {KvGeMatrix3d::scaling(2, {0, 0, 1}), {0, -4, -1}, {10, 0, -1}},
        {KvGeMatrix3d::rotation(kPi / 2, KvGeVector3d::kYAxis), {0, -2, -5}, {0, 0, 0}},
        {KvGeMatrix3d::mirroring(KvGePlane{KvGePoint3d::kOrigin, KvGeVector3d::kXAxis}),
         {-5, -2, 0},
         {0, 0, 0}},
        {KvGeMatrix3d::mirroring(KvGePlane{KvGePoint3d(0, 0, 1), KvGeVector3d::kZAxis}),
         {0, -2, 2},
         {5, 0, 2}},
    };
    for (const auto& c : cases) {
        KvDbPolyline polyline = Polyline(kHook);
        ASSERT_EQ(polyline.transformBy(c.matrix), Kvad::eOk);
        KvGePoint3d middleOfArc;
        KvDbExtents extents;
        polyline.getPointAtParam(1.5, middleOfArc);
        polyline.getGeomExtents(extents);
        // The middle of the arc shows whether it still bows to the right side after a mirroring.
        EXPECT_EQ(middleOfArc, c.matrix * KvGePoint3d(5, -1, 0));
        EXPECT_EQ(extents.minPoint(), c.minimum);
        EXPECT_EQ(extents.maxPoint(), c.maximum);
    }

    KvGeMatrix3d stretch;
    // Stretching x alone would make the half circle part of an ellipse, which no bulge can
    // describe.
    stretch(0, 0) = 2.0;
    EXPECT_EQ(Polyline(kHook).transformBy(stretch), Kvad::eCannotScaleNonUniformly);
}

TEST(KvDbPolyline, IntersectionGivesEachPointOnce)
{
    KvArray<KvGePoint3d> points;
    // (4, 0) is the corner shared by both segments of the hook, yet it counts once.
    Polyline(kHook).intersectWith(Polyline({{4, 1}, {4, -1}, {6, -1}}), points);
    EXPECT_THAT(points, testing::UnorderedElementsAre(KvGePoint3d(4, 0, 0), KvGePoint3d(5, -1, 0)));
}

TEST(KvDbPolyline, IntersectionListsPointsSegmentBySegmentEvenWhereVerticesMeet)
{
    Corners zigzag;
    for (int vertex = 0; vertex <= 8; ++vertex)
        zigzag.push_back({static_cast<double>(vertex), vertex % 2 == 0 ? 0.0 : 2.0});
    // The line across it, once as one segment and once broken at every crossing.
    Corners broken{{-1, 1}};
    std::vector<KvGePoint3d> crossings;
    for (int segment = 0; segment < 8; ++segment) {
        crossings.emplace_back(segment + 0.5, 1.0, 0.0);
        // Puts a vertex on each crossing, where two segments of the line meet the zigzag at the
        // same point.
        broken.push_back({segment + 0.5, 1.0});
    }
    broken.push_back({9, 1});

    for (const Corners& line : {Corners{{-1, 1}, {9, 1}}, broken}) {
        KvArray<KvGePoint3d> points;
        Polyline(zigzag).intersectWith(Polyline(line), points);
        EXPECT_THAT(points, testing::ElementsAreArray(crossings));
        KvArray<KvGePoint3d> otherWay;
        Polyline(line).intersectWith(Polyline(zigzag), otherWay);
        EXPECT_THAT(otherWay, testing::ElementsAreArray(crossings));
    }
}

TEST(KvDbPolyline, IntersectionFindsEachArcOfARowWhereALineTouchesItsCrownWhateverItsBulge)
{
    // Arcs from (i, 0) to (i + 1, 0) bow by half their bulge below the x axis, so that a line along
    // y = -bulge / 2 touches each at its middle; the flatter the arc, the larger its circle.
    constexpr int kArcs = 6;
    // The radius for a chord of 1 is (1 + b * b) / (4 * b) for a bulge b: 0.5 for 1.0, and 2.5e7
    // for 1e-8.
    for (const double bulge : {1.0, 0.1, 1e-4, 1e-8}) {
        Corners arcs;
        for (int arc = 0; arc <= kArcs; ++arc)
            arcs.push_back({static_cast<double>(arc), 0.0, arc < kArcs ? bulge : 0.0});
        const double crown = -bulge / 2.0;
        KvArray<KvGePoint3d> points;
        Polyline(arcs).intersectWith(Polyline({{-1, crown}, {kArcs + 1, crown}}), points);
        ASSERT_EQ(points.length(), kArcs) << "bulge " << bulge;
        for (int arc = 0; arc < kArcs; ++arc) {
            EXPECT_NEAR(points[arc].x, arc + 0.5, 1e-9) << "bulge " << bulge << ", arc " << arc;
            EXPECT_NEAR(points[arc].y, crown, 1e-9) << "bulge " << bulge << ", arc " << arc;
        }
    }
}
