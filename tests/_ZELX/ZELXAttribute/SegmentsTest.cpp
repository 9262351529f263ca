/*
 * Checks the segment attributes: how ends are straightened onto an axis, which type the points
 * really give, how single and plain segments share their data, and when two segments are colinear.
 * It also covers a point kept within limits along a segment and the number of pieces for a circle.
 * Segment and HalfCircle build the spatial samples through the parameter numbers 210 to 213.
 */
#include "Params.h"
#include "ZELTJobSettings.h"
#include "ZeltGeFunctions.h"
#include "ZelxAPointOnSegment2d.h"
#include "ZelxASingleSegment3d.h"
#include "ZelxCircleApproxNum.h"
#include "support/Filing.h"

namespace {

ZelxASingleSegment3d Segment(long type, const KvGePoint3d& first, const KvGePoint3d& second,
                             const KvGePoint3d& third)
{
    ZelxASingleSegment3d segment;
    Put(segment, 210, type);
    Put(segment, 211, first);
    Put(segment, 212, second);
    Put(segment, 213, third);
    return segment;
}

// Runs from the right end over the top to the left end: centre 0 and radius 1 give (1, 0, 0), (0,
// 1, 0) and (-1, 0, 0). The type alone decides whether these points mean a line, an arc or a
// circle.
ZelxASingleSegment3d HalfCircle(long type, double centerX, double radius)
{
    return Segment(type, {centerX + radius, 0, 0}, {centerX, radius, 0}, {centerX - radius, 0, 0});
}

TEST(AxisSnap, StraightensAnEndThatIsNearlyOnAnAxis)
{
    // Each point is set while the other end is still at the origin. The tolerance depends on the
    // length unit: 1e-6 is straightened in mm but not in m, where 5e-9 still is. The middle point
    // 212 is left as given, and so is a point that is near both axes at once.
    const struct
    {
        const wchar_t* unit;
        long par;
        KvGePoint2d given;
        KvGePoint2d stored;
    } cases[] = {
        {L"mm", 211, {10, 1e-6}, {10, 0}},        {L"mm", 213, {1e-6, 10}, {0, 10}},
        {L"mm", 214, {-10, -1e-6}, {-10, 0}},     {L"mm", 212, {10, 1e-6}, {10, 1e-6}},
        {L"mm", 211, {1e-6, 1e-6}, {1e-6, 1e-6}}, {L"mm", 211, {10, 1e-5}, {10, 1e-5}},
        {L"m", 211, {10, 1e-6}, {10, 1e-6}},      {L"m", 211, {10, 5e-9}, {10, 0}},
    };
    for (const auto& c : cases) {
        FORMWORK_JOBSET().lengthUnit = c.unit;
        ZelxASingleSegment2d segment;
        EXPECT_TRUE(segment.SetValue(c.par, c.given, kSingleValue));
        EXPECT_EQ(ValueOf<KvGePoint2d>(segment, c.par), c.stored) << "case " << &c - cases;
    }
    // The length unit is shared by the whole program, so it is put back for the tests that follow.
    ResetJobSettings();
}

TEST(AxisSnap, GoesByTheOtherEndAndOnlyInThePlane)
{
    ZelxASegment2d flat;
    Put(flat, ZELX_PAR_FIRSTPOINT, KvGePoint2d(3, 4));
    // Put would fail here because it expects to read back what it wrote. The third point takes its
    // y of 4 from the first, which then takes its x of 9 from the third.
    flat.SetValue(ZELX_PAR_CIRCLETHIRDPOINT, KvGePoint2d(9, 4 + 1e-6), kSingleValue);
    flat.SetValue(ZELX_PAR_FIRSTPOINT, KvGePoint2d(9 + 1e-6, 1), kSingleValue);
    EXPECT_EQ(flat.GetCircleThirdPoint(), KvGePoint2d(9, 4));
    EXPECT_EQ(flat.GetFirstPoint(), KvGePoint2d(9, 1));

    ZelxASegment3d spatial = flat;
    EXPECT_EQ(spatial.GetCircleThirdPoint(), KvGePoint3d(9, 4, 0));
    // Put succeeds with 9 + 1e-6, so a segment in space stores the point unchanged.
    Put(spatial, ZELX_PAR_FIRSTPOINT, KvGePoint3d(9 + 1e-6, 1, 0));
    EXPECT_FALSE(spatial.SetValue(ZELX_PAR_LASTPOINT, KvGePoint3d(), kSingleValue));
}

TEST(SegmentAttribute, TheRealTypeFollowsEveryParameter)
{
    ZelxASingleSegment3d segment = HalfCircle(ZeltGe::eArc, 0, 1);
    EXPECT_EQ(segment.GetSegmentType(), ZeltGe::eArc);
    Put(segment, ZELX_PAR_TYPE, 2L);
    EXPECT_EQ(segment.GetSegmentType(), ZeltGe::eCircle);
    // With the middle at the origin the three points lie on one line, so the real type is a line
    // although the stored type remains 2.
    Put(segment, ZELX_PAR_CURVESECONDPOINT, KvGePoint3d());
    EXPECT_EQ(segment.GetSegmentType(), ZeltGe::eLine);
    EXPECT_EQ(ValueOf<long>(segment, ZELX_PAR_TYPE), 2);
}

TEST(SingleSegment, IsItsPlainSegmentToo)
{
    ZelxASingleSegment3d single;
    // Refers to the base part of single, so what is written through either one must be seen
    // through the other.
    ZelxASegment3d& plain = single;
    plain = HalfCircle(ZeltGe::eArc, 0, 1);
    EXPECT_EQ(ValueOf<KvGePoint3d>(single, ZELX_PAR_LASTPOINT), KvGePoint3d(-1, 0, 0));
    Put(single, ZELX_PAR_LASTPOINT, KvGePoint3d(0, -1, 0));
    EXPECT_EQ(ValueOf<KvGePoint3d>(plain, ZELX_PAR_CIRCLETHIRDPOINT), KvGePoint3d(0, -1, 0));

    EXPECT_EQ(DwgRoundTrip(single).GetLastPoint(), KvGePoint3d(0, -1, 0));
    ExpectTruncatedDwgRefused(single);
}

TEST(SingleSegment, OnlyALineTakesTheGivenLastPoint)
{
    EXPECT_EQ(ZelxASingleSegment3d(HalfCircle(ZeltGe::eLine, 0, 1), {5, 5, 5}).GetLastPoint(),
              KvGePoint3d(5, 5, 5));
    EXPECT_EQ(ZelxASingleSegment3d(HalfCircle(ZeltGe::eArc, 0, 1), {5, 5, 5}).GetLastPoint(),
              KvGePoint3d(-1, 0, 0));

    ZelxASegment2d link;
    link.Set(ZeltGe::eLine, {1, 0}, {0, 1}, {-1, 0});
    // The vector runs from first to last point: (5, 5) - (1, 0) = (4, 5). As an arc the link keeps
    // its own end, which gives (-1, 0) - (1, 0) = (-2, 0).
    EXPECT_EQ(ZelxASingleSegment2d(link, {5, 5}).AsVector(), KvGeVector2d(4, 5));
    link.SetDefinitionType(ZeltGe::eArc);
    EXPECT_EQ(ZelxASingleSegment2d(link, {5, 5}).AsVector(), KvGeVector2d(-2, 0));
}

TEST(SingleSegment, IsColinearOnOneLineOrOneCircle)
{
    const ZelxASingleSegment3d line = ZeltGe::SingleSegment3d({0, 0, 0}, {1, 0, 0});
    const ZelxASingleSegment3d arc = HalfCircle(ZeltGe::eArc, 0, 1);
    const ZelxASingleSegment3d circle = HalfCircle(ZeltGe::eCircle, 0, 1);

    // Neither distance nor direction matters for lines on the same axis. For arcs a centre moved
    // by 1e-6 is accepted, while 1e-4 in centre or radius is not.
    EXPECT_TRUE(line.isColinear(ZeltGe::SingleSegment3d({900, 0, 0}, {800, 0, 0})));
    EXPECT_FALSE(line.isColinear(ZeltGe::SingleSegment3d({0, 1, 0}, {1, 1, 0})));
    EXPECT_FALSE(line.isColinear(arc));
    EXPECT_TRUE(arc.isColinear(HalfCircle(ZeltGe::eArc, 1e-6, 1)));
    EXPECT_FALSE(arc.isColinear(HalfCircle(ZeltGe::eArc, 1e-4, 1)));
    EXPECT_FALSE(arc.isColinear(HalfCircle(ZeltGe::eArc, 0, 1.0001)));
    // A full circle is not colinear even with itself.
    EXPECT_FALSE(circle.isColinear(circle));
}

TEST(ZelxAPointOnSegment2d, StaysWithinItsLimit)
{
    const ZelxASingleSegment2d segment = ZeltGe::SingleSegment2d({0, 1}, {2, 1});
    ZelxAPointOnSegment2d point;
    // The offset is measured along the segment from its first point, so the y of 7 has no effect
    // on it.
    const auto offsetOf = [&point](double x) {
        EXPECT_TRUE(point.SetValue(ZELX_PAR_POINT, KvGePoint2d(x, 7), kSingleValue));
        return point.GetOffset();
    };

    point.SetSegmentNoLimit(segment);
    // Without a limit the point can still go just 200 past either end: 2 + 200 = 202 one way and
    // -200 the other.
    EXPECT_NEAR(offsetOf(1000), 202, 1e-9);
    EXPECT_NEAR(offsetOf(-1000), -200, 1e-9);

    // An empty limit segment lifts that bound as well, and 1000 is kept.
    point.SetSegmentAndLimit(segment, ZelxASingleSegment2d());
    EXPECT_NEAR(offsetOf(1000), 1000, 1e-9);

    point.SetSegmentAndLimit(segment, ZeltGe::SingleSegment2d({-1, 1}, {3, 1}));
    // The limit ends at x = 3, and the segment starts at x = 0, so the offset stops at 3.
    EXPECT_NEAR(offsetOf(1000), 3, 1e-9);
    EXPECT_EQ(ValueOf<KvGePoint2d>(point, ZELX_PAR_POINT), KvGePoint2d(3, 1));
    EXPECT_EQ(point.GetPerpVector(), KvGeVector2d(0, 1));
}

TEST(ZelxCircleApproxNum, IsFixedInTwoContexts)
{
    // In contexts 402 and 403 the result is 32, while the other three pass on what the general
    // function gives for the same 1000 and 1.
    for (const int context : {402, 403})
        EXPECT_EQ(ZelxCircleApproxNum(1000, 1, context), 32);
    for (const int context : {401, 404, 405})
        EXPECT_EQ(ZelxCircleApproxNum(1000, 1, context), ZeltGe::CircleApproxNum(1000, 1));
}

} // namespace
