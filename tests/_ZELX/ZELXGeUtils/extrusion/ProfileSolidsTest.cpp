/*
 * Builds solids from flat sections and paths and judges them by worked-out volume, face count,
 * extents and validity. A section, with its holes, goes into a controller, a path or foothold
 * places it, and MakeBody turns the two into a body; SolidOf wraps that last step for the tests
 * that expect success. The controller keeps its state between calls, so a later MakeBody or a
 * refused placement is judged by what the earlier calls left. The tests after those cover the raw
 * point and edge arrays, and boxes placed radially about a centre and clipped to a ring.
 */
#include "ZelxGeCast.h"
#include "ZelxProfileCylExtruder.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"
#include "support/Solids.h"

#include <limits>

using namespace ZelxPosition;
using Polykern::Body;
using Polykern::PolygonVertexData;

namespace {

// Takes the controller by non-const reference because MakeBody may change it: a set rotation is
// applied anew on each successful call. The checks are EXPECT, not ASSERT, since ASSERT cannot be
// used in a function that returns a value.
Body SolidOf(ZelxProfileCtrl& control)
{
    Body body;
    EXPECT_TRUE(control.MakeBody(body));
    EXPECT_TRUE(body.isValid());
    return body;
}

/// The curve of radius 2000 about the Z axis, from the X axis through the two angles, in degrees.
ZelxASingleSegment3d Curve(long type, double second, double third)
{
    const auto at = [](double degrees) {
        return KvGePoint3d(2000, 0, 0).rotateBy(degrees * KvGe::kRadiansPerDegree, KvGeVector3d::kZAxis);
    };
    ZelxASingleSegment3d curve;
    // For an arc the third point is its end, so the angles 45 and 90 give a quarter turn. For a
    // circle the three points merely fix the curve, so 90 and 180 still give a full turn.
    curve.Set(type, at(0), at(second), at(third));
    return curve;
}

TEST(ProfileSolids, HoleGoesThroughTheMember)
{
    ZelxProfileCtrl control = ControlOf(Section(Oblong(400, 600), {Oblong(200, 200, {100, 200})}));
    control.SetExtrusion(eCenter, {0, 0, 1000}, {3000, 0, 0});

    // The section has 400 * 600 - 200 * 200 = 200,000 of area, times 3000 of length gives 6e8. Ten
    // faces are two ends, four outer sides and four sides of the hole; a hole that stopped short
    // would change both figures.
    const Body body = SolidOf(control);
    EXPECT_NEAR(body.volume(), 6e8, 1e-3);
    EXPECT_EQ(body.faceCount(), 10);
    EXPECT_THAT(ExtentsOf(body), Spans({0, -200, 700}, {3000, 200, 1300}));
}

TEST(ProfileSolids, CircleAlongItsAxisIsACylinder)
{
    const Body body = Prism(Section(Round(100)), 1000);
    // 32 facets and two ends. The volume is that of the inscribed 32-sided prism, 0.5 * 32 * 100²
    // * sin(360°/32) * 1000, and not that of the true cylinder, about 31,415,927.
    EXPECT_EQ(body.faceCount(), 34);
    EXPECT_NEAR(body.volume(), 31'214'451.5, 0.1);
}

TEST(ProfileSolids, CircleOnAnObliquePathIsTwoHalves)
{
    ZelxProfileCtrl control(kContextOf32Facets);
    ASSERT_TRUE(control.SetProfile(ZelxGe::CastXY(Section(Round(100)), 0.0), KvGeVector3d(500, 0, 1000)));

    const Body body = SolidOf(control);
    // The section stays flat in XY while the path leans, so the volume is its area times the rise
    // of 1000, not times the path's length. Each half circle gets the 32 facets of the context,
    // hence 64 around.
    EXPECT_NEAR(body.volume(), Solids::FacetedArea(100, 64) * 1000, 1e-3);
    EXPECT_THAT(ExtentsOf(body), Spans({-100, -100, 0}, {600, 100, 1000}));
}

TEST(ProfileSolids, ArcsKeepTheirSideInEveryPlacement)
{
    const struct
    {
        KvGeVector3d path, xDir, yDir;
    } cases[] = {
        {{1000, 0, 0}, {}, {}},
        {{0, 0, 1000}, {}, {}},
        {{0, 0, -1000}, {}, {}},
        {{0, 0, 1000}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 0, -1000}, {1, 0, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        ZelxProfileCtrl control(kContextOf32Facets);
        control.SetOrientation(c.xDir, c.yDir);
        control.SetProfile(Arch(), c.path);
        // The arch is a 200 by 200 square with a half disc of radius 100 on top. An arc that
        // flipped to the inner side would take the half disc off instead of adding it, which the
        // volume shows at once.
        EXPECT_NEAR(SolidOf(control).volume(), (200 * 200 + Solids::FacetedArea(100, 64) / 2) * 1000, 1e-3)
            << testing::PrintToString(c.path);
    }
}

// A section centred on the path sweeps its area times the length its centre travels, here a share
// of the circle of radius 2000. An arc of 355 degrees is expected to close into a full ring, while
// one of 350 degrees stays open. The tolerance of 0.008 tells these apart, as 355 / 360 is 1.4%
// short of a turn, yet it still admits the 0.64% that a circle loses to 32 facets.
TEST(ProfileSolids, CurvedPathsSweepOrRevolve)
{
    const double hollow = 400 * 600 - 200 * 200;
    const ZelxComposedProfile tube = Section(Oblong(400, 600), {Oblong(200, 200, {100, 200})});
    const struct
    {
        ZelxComposedProfile section;
        ZelxASingleSegment3d path;
        double area, turns;
    } cases[] = {
        {tube, Curve(ZeltGe::eArc, 45, 90), hollow, 0.25},
        {tube, Curve(ZeltGe::eArc, -90, -180), hollow, 0.5},
        {tube, Curve(ZeltGe::eCircle, 90, 180), hollow, 1.0},
        {tube, Curve(ZeltGe::eArc, 180, 355), hollow, 1.0},
        {tube, Curve(ZeltGe::eArc, 180, 350), hollow, 350.0 / 360},
        {Section(Round(100)), Curve(ZeltGe::eArc, 45, 90), KvGe::kPi * 100 * 100, 0.25},
    };
    for (const auto& c : cases) {
        ZelxProfileCtrl control = ControlOf(c.section);
        control.SetExtrusion(eCenter, c.path);
        const double trueVolume = c.area * c.turns * KvGe::kTwoPi * 2000;
        EXPECT_NEAR(SolidOf(control).volume() / trueVolume, 1.0, 0.008) << c.turns;
    }
}

TEST(ProfileSolids, CircleAcrossTheChordOfItsPathIsSweptWhole)
{
    const double radius = 2000;
    const double halfSweep = KvGe::kPi / 12;
    const double halfChord = radius * std::sin(halfSweep);
    ZelxASingleSegment3d path;
    // The arc spans 30 degrees and its chord runs along Z, so at either end the path leans 15
    // degrees from the chord.
    path.Set(ZeltGe::eArc, {0, 0, 0}, {radius * (1 - std::cos(halfSweep)), 0, halfChord},
             {0, 0, 2 * halfChord});
    ZelxProfileCtrl control = ControlOf(Section(Round(100)));
    control.SetExtrusion(path);

    // The circle lies square to the chord, not to the path, so the area that counts is narrowed by
    // the cosine of 15 degrees. The length is that of the arc, 2000 * 30° in radians, about 1047.
    const double areaAcrossPath = Solids::FacetedArea(100, 32) * std::cos(halfSweep);
    EXPECT_NEAR(SolidOf(control).volume() / (areaAcrossPath * radius * 2 * halfSweep), 1.0, 0.03);
}

TEST(ProfileSolids, BareLineGivesASliverAcrossThePath)
{
    for (const KvGeVector3d& path :
         {KvGeVector3d(1000, 0, 0), KvGeVector3d(0, 1000, 0), KvGeVector3d(0, 0, 1000)}) {
        ZelxProfileCtrl control(0);
        control.SetProfile(ContourShapes::Polygon({{0, 0}, {500, 0}}), path);
        // A line encloses no area, so it is given a thickness of 1e-4: 500 * 1e-4 * 1000 = 50. The
        // three paths check that the thickness lies across the path whichever axis it follows.
        EXPECT_NEAR(SolidOf(control).volume(), 500 * 1e-4 * 1000, 1e-3) << testing::PrintToString(path);
    }
}

TEST(ProfileSolids, ProfilesAreUnitedAndWhatGivesNoSolidIsLeftOut)
{
    // The outline crosses itself at (25, 25) and lies wholly in the first square, so the volume
    // would drop if any of it were cut out.
    const ZelxContour crossed = ContourShapes::Polygon({{0, 0}, {50, 50}, {50, 0}, {0, 50}});
    ZelxComposedProfile section = Section(Oblong(100, 100), {ZelxContour(), crossed});
    section.emplace_back(ContourShapes::Polygon({{500, 500}}));
    section.emplace_back(Oblong(100, 100, {50, 0}));
    ZelxProfileCtrl control = ControlOf(section);
    control.SetExtrusion(KvGeVector3d(0, 0, 10));
    // The squares cover x from 0 to 100 and from 50 to 150. United they are 150 wide; counting the
    // overlap twice would give 200. The empty hole, the crossed hole and the one-point profile add
    // and remove nothing.
    EXPECT_NEAR(SolidOf(control).volume(), 150 * 100 * 10, 1e-6);
}

TEST(ProfileSolids, EachCallTurnsTheProfileAgainUnlessThePathHasNoLength)
{
    ZelxProfileCtrl control = ControlOf(Section(Oblong(400, 600)));
    control.SetRotation(KvGe::kHalfPi, KvGePoint3d::kOrigin);
    Body body = Body::box({}, {1, 2, 3});
    // Without a path the call fails before it touches the body or turns the profile. Had it turned
    // the profile, the first success below would already show a half turn.
    EXPECT_FALSE(control.MakeBody(body));
    EXPECT_NEAR(body.volume(), 6, 1e-9);

    control.SetExtrusion(KvGeVector3d(0, 0, 10));
    ASSERT_TRUE(control.MakeBody(body));
    EXPECT_THAT(ExtentsOf(body), Spans({0, -400, 0}, {600, 0, 10}));
    ASSERT_TRUE(control.MakeBody(body));
    // The second success starts from the profile as the first one left it: a quarter turn puts 400
    // by 600 at x 0..600, y -400..0, and another puts it at x -400..0, y -600..0.
    EXPECT_THAT(ExtentsOf(body), Spans({-400, -600, 0}, {0, 0, 10}));
}

TEST(ProfileSolids, APathThatIsNotFiniteMakesNoSolid)
{
    /// Sets the path as a derived class may.
    struct Control : ZelxProfileCtrl
    {
        Control() : ZelxProfileCtrl(kContextOf32Facets) {}
        void SetPath(const KvGePoint3d& end) { m_Path = ZeltGe::SingleSegment3d({0, 0, 0}, end); }
    };
    Control control;
    control.SetProfile(Section(Oblong(400, 600)), 1.0);

    for (const double far :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Writes the path member directly, so MakeBody itself has to notice the value; the box of
        // volume 6 must survive the refusal.
        control.SetPath({0, 0, far});
        Body body = Body::box({}, {1, 2, 3});
        EXPECT_FALSE(control.MakeBody(body)) << far;
        EXPECT_NEAR(body.volume(), 6, 1e-9);
    }
}

TEST(PolygonData, CallerGetsItsOwnArraysOfASoleOutline)
{
    int count = -1;
    KvGePoint3d* points = nullptr;
    PolygonVertexData** edges = nullptr;
    const ZelxProfileCtrl hollow = ControlOf(Section(Arch(), {Round(10, {100, 100})}));
    // This overload serves a sole outline, so a section with a hole is refused and the count keeps
    // its -1.
    EXPECT_FALSE(hollow.CreateBodyData(count, points, edges));
    EXPECT_EQ(count, -1);

    ZelxProfileCtrl::BodyData data;
    // The indices pick a profile and then a hole: hole 0 exists, hole 1 is past the last one, and
    // profile 1 is past the sole profile.
    EXPECT_TRUE(hollow.CreateBodyData(data, 0, 0));
    EXPECT_FALSE(hollow.CreateBodyData(data, 0, 1));
    EXPECT_FALSE(hollow.CreateBodyData(data, 1, -1));

    ZelxProfileCtrl control = ControlOf(Section(Arch()));
    control.SetExtrusion(eBottomLeft, {0, 0, 5}, {0, 0, 10});
    control.SetProfileNormal({0, 0, -1});
    ASSERT_TRUE(control.CreateBodyData(count, points, edges));
    // The caller owns both arrays and also each edge in them, so the arc at index 2 needs an owner
    // of its own. A straight edge is a null entry.
    const std::unique_ptr<KvGePoint3d[]> ownPoints(points);
    const std::unique_ptr<PolygonVertexData*[]> ownEdges(edges);
    ASSERT_EQ(count, 4);
    const std::unique_ptr<PolygonVertexData> arc(edges[2]);
    EXPECT_THAT(points[2], IsAt(200, 200, 5));
    EXPECT_EQ(edges[1], nullptr);
    ASSERT_NE(arc, nullptr);
    // A bulge is the tangent of a quarter of the arc's angle, so a half circle gives 1. It is
    // negative because the arc, counter-clockwise from above, runs clockwise about the normal of
    // -Z.
    EXPECT_NEAR(arc->bulge, -1.0, 1e-12);
    EXPECT_EQ(arc->approx, 32);
}

class RadialExtrusion : public testing::Test
{
protected:
    RadialExtrusion() { m_extruder.SetProfile(Oblong(1000, 500), 1.0); }

    KvGePoint3d Placed(ZelxFoothold foothold) const
    {
        KvGePoint3d point;
        m_extruder.GetPoint(foothold, point, true);
        return point;
    }

    ZelxProfileCylExtruder m_extruder;
};

TEST_F(RadialExtrusion, SideFootholdTurnsTheCentreLineByHalfTheChord)
{
    const struct
    {
        ZelxFoothold foothold;
        bool side;
        double degrees, centerHeight;
    } cases[] = {
        {eTopRight, true, 30, -150},   {eTopRight, false, -30, -150}, {eBottomLeft, true, -30, 350},
        {eMiddleLeft, false, 30, 100}, {eCenter, true, 0, 100},
    };
    // The smaller radius decides the turn, even when passed second: half the width of 1000 over
    // 1000 is a sine of 0.5, so 30 degrees. Heights follow from the point at 100 and the box
    // height of 500: a top foothold puts the centre at 100 - 250 = -150, a bottom one at 350.
    for (const auto& c : cases) {
        ASSERT_TRUE(m_extruder.SetExtrusion(c.foothold, c.side, {5000, 70, 100}, {0, 70}, 1200, 1000));
        const KvGePoint3d center = Placed(eCenter);
        EXPECT_NEAR(std::atan2(center.y - 70, center.x), c.degrees * KvGe::kRadiansPerDegree, 1e-9)
            << c.foothold;
        EXPECT_NEAR(center.z, c.centerHeight, 1e-9) << c.foothold;
    }
}

TEST_F(RadialExtrusion, ClippingLeavesThePieceOfTheRing)
{
    ASSERT_TRUE(m_extruder.SetExtrusion(eBottomMiddle, true, {5000, 0, 0}, {0, 0}, 1000, 1200));
    // Area of the half disc on the positive X side that lies within 500 of the X axis. The
    // difference for 1200 and 1000 is the clipped piece seen from above, about 207,700.
    const auto discWithinStrip = [](double radius) {
        return 500 * std::sqrt(radius * radius - 500 * 500) + radius * radius * std::asin(500 / radius);
    };

    Body body;
    ASSERT_TRUE(m_extruder.MakeBody(body, false, false));
    EXPECT_EQ(body.faceCount(), 6);
    // The plain box must reach past the ring on both sides or clipping would leave gaps: the inner
    // circle has fallen back to x = 866 at the corners, √(1000² - 500²), and the outer one peaks
    // at 1200.
    EXPECT_LT(ExtentsOf(body).minPoint().x, 866);
    EXPECT_GT(ExtentsOf(body).maxPoint().x, 1200);

    ASSERT_TRUE(m_extruder.MakeBody(body, false, true));
    EXPECT_NEAR(body.volume() / ((discWithinStrip(1200) - discWithinStrip(1000)) * 500), 1.0, 0.002);
}

TEST_F(RadialExtrusion, ImpossiblePlacementChangesNothing)
{
    // In turn: a zero radius, a radius below the half width of 500, a point straight above the
    // centre, which gives no direction, and an extruder without a profile.
    EXPECT_FALSE(m_extruder.SetExtrusion(eCenter, true, {5000, 0, 0}, {0, 0}, 0, 1200));
    EXPECT_FALSE(m_extruder.SetExtrusion(eCenter, true, {5000, 0, 0}, {0, 0}, 499, 1200));
    EXPECT_FALSE(m_extruder.SetExtrusion(eCenter, true, {30, 40, 900}, {30, 40}, 1000, 1200));
    EXPECT_FALSE(ZelxProfileCylExtruder().SetExtrusion(eCenter, true, {5000, 0, 0}, {0, 0}, 1000, 1200));
    EXPECT_THAT(Placed(eTopRight), IsAt(1000, 500, 0));

    Body body;
    EXPECT_FALSE(m_extruder.MakeBody(body, false, true));
    EXPECT_TRUE(m_extruder.MakeBody(body, true, true));
}

TEST_F(RadialExtrusion, AValueThatIsNotFiniteIsRefused)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct
    {
        KvGePoint3d point;
        KvGePoint2d center;
        double firstRadius, secondRadius;
    } cases[] = {
        {{kNaN, 0, 0}, {0, 0}, 1000, 1200},    {{5000, 0, kInfinity}, {0, 0}, 1000, 1200},
        {{5000, 0, 0}, {0, kNaN}, 1000, 1200}, {{5000, 0, 0}, {0, 0}, 1000, kInfinity},
        {{5000, 0, 0}, {0, 0}, kNaN, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(
            m_extruder.SetExtrusion(eCenter, true, c.point, c.center, c.firstRadius, c.secondRadius));
        // The top right corner still sits where the bare profile has it, so a refusal leaves no
        // part of the placement behind for the next case.
        EXPECT_THAT(Placed(eTopRight), IsAt(1000, 500, 0));
        Body body;
        EXPECT_FALSE(m_extruder.MakeBody(body, false, false));
    }
}

} // namespace
