/*
 * Checks how ZelxProfileCtrl places a flat profile across an extrusion path: where the footholds
 * of its box lie, how path, orientation, level and rotation move them, and how input that is not
 * finite is refused. Most tests start from a 400 by 600 oblong, set a path, and read points,
 * vectors or the shifted path back. Rotation is applied in the plane of the profile before the
 * placement in space, and an orientation takes effect when the next path is set, so the order of
 * calls matters.
 */
#include "support/GeometryMatchers.h"
#include "support/Members.h"

#include <functional>
#include <limits>
#include <tuple>

using namespace ZelxPosition;

namespace {

KvGePoint3d PointOf(const ZelxProfileCtrl& control, ZelxFoothold foothold, bool placed = true)
{
    // Starts from a value no foothold of these tests has, so a call that writes nothing can be
    // recognised.
    KvGePoint3d point(7, 8, 9);
    control.GetPoint(foothold, point, placed);
    return point;
}

// The framework builds a new fixture for each test, so changes to the control do not carry over
// from one test to the next.
class ProfilePlacement : public testing::Test
{
protected:
    ZelxProfileCtrl m_control = ControlOf(Section(Oblong(400, 600)));
};

TEST_F(ProfilePlacement, FootholdsLieOnTheBoxRowByRow)
{
    // The index is the foothold's number: top row, middle row, bottom row, each from left to
    // right. Number 9 is no foothold and must leave the point as it was.
    const KvGePoint3d expected[] = {{0, 600, 0},   {200, 600, 0}, {400, 600, 0}, {0, 300, 0}, {200, 300, 0},
                                    {400, 300, 0}, {0, 0, 0},     {200, 0, 0},   {400, 0, 0}, {7, 8, 9}};
    for (int foothold = 0; foothold < std::ssize(expected); ++foothold)
        EXPECT_THAT(PointOf(m_control, ZelxFoothold(foothold), false), IsAt(expected[foothold])) << foothold;

    // A control without a profile answers with the origin instead of leaving the point untouched.
    EXPECT_THAT(PointOf(ZelxProfileCtrl(0), eTopLeft), IsAt(0, 0, 0));
}

TEST_F(ProfilePlacement, ProfileStandsAcrossThePath)
{
    // Width runs to the right of the path and height upwards. On the slope (0, 0.8, 0.6) height
    // follows (0, -0.6, 0.8), and 600 times that is (0, -360, 480). Upright paths, up or down, use
    // the x and y axes, and a tilt of 1e-9 must count as upright, or noise would swing the profile
    // round.
    const struct
    {
        KvGeVector3d path, widthRuns, heightRuns;
    } cases[] = {
        {{1000, 0, 0}, {0, -400, 0}, {0, 0, 600}},    {{0, 1000, 0}, {400, 0, 0}, {0, 0, 600}},
        {{0, 800, 600}, {400, 0, 0}, {0, -360, 480}}, {{0, 0, 1000}, {400, 0, 0}, {0, 600, 0}},
        {{0, 0, -1000}, {400, 0, 0}, {0, 600, 0}},    {{1e-9, 0, 1000}, {400, 0, 0}, {0, 600, 0}},
        {{-1e-9, 0, 1000}, {400, 0, 0}, {0, 600, 0}},
    };
    for (const auto& c : cases) {
        m_control.SetExtrusion(c.path);
        KvGeVector3d side;
        m_control.GetVector(eBottomLeft, eBottomRight, side, true);
        EXPECT_THAT(side, IsAt(c.widthRuns)) << testing::PrintToString(c.path);
        m_control.GetVector(eBottomLeft, eTopLeft, side, true);
        EXPECT_THAT(side, IsAt(c.heightRuns)) << testing::PrintToString(c.path);
    }
}

TEST_F(ProfilePlacement, OrientationActsFromTheNextPath)
{
    // The vectors give directions for width and height. Their lengths 5 and 2 must not scale the
    // profile, as the later point (0, 600, 400) shows.
    m_control.SetOrientation({0, 0, 5}, {0, 2, 0});
    EXPECT_THAT(PointOf(m_control, eTopRight), IsAt(400, 600, 0));

    m_control.SetExtrusion(KvGeVector3d(1000, 0, 0));
    EXPECT_THAT(PointOf(m_control, eTopRight), IsAt(0, 600, 400));

    // Given a segment instead of a vector, the same path puts the corner back where it was before
    // a path was set.
    m_control.SetExtrusion(ZeltGe::SingleSegment3d({0, 0, 0}, {1000, 0, 0}));
    EXPECT_THAT(PointOf(m_control, eTopRight), IsAt(400, 600, 0));
}

TEST_F(ProfilePlacement, PointAndLevelMoveThePlacedProfile)
{
    m_control.SetExtrusion(eTopMiddle, {10, 20, 30}, {1000, 0, 0});
    // From the top middle the bottom right lies 200 to the right, which is -y on this path, and
    // 600 down: 20 - 200 = -180 and 30 - 600 = -570.
    EXPECT_THAT(PointOf(m_control, eBottomRight), IsAt(10, -180, -570));

    m_control.SetLevel(1000);
    // Just the height changes. The centre, at 30 - 300 = -270 before, comes to the level itself.
    EXPECT_THAT(PointOf(m_control, eCenter), IsAt(10, 20, 1000));
}

TEST_F(ProfilePlacement, RotationIsClockwiseAndComesBeforeThePlacement)
{
    m_control.SetExtrusion(KvGeVector3d(0, 1000, 0));
    m_control.SetRotation(KvGe::kHalfPi, eBottomRight);
    // The top right corner stands 600 above the pivot (400, 0). A clockwise quarter turn lays it
    // 600 to the right, at 1000, and the placement then maps width to x and height to z.
    EXPECT_THAT(PointOf(m_control, eTopRight), IsAt(1000, 0, 0));

    ZelxComposedProfile3d placed;
    m_control.GetTransformedProfile(placed);
    EXPECT_THAT(placed.front().GetContour().front().GetFirstPoint(), IsAt(400, 0, 400));
    // SetRotation leaves the stored profile alone, so its extents are unchanged. RotateProfile
    // below turns the profile itself, which takes the corner (400, 600) to (600, -400).
    EXPECT_THAT(m_control.GetExtents(), Spans({0, 0, 0}, {400, 600, 0}));

    m_control.RotateProfile(KvGe::kHalfPi, eBottomLeft);
    EXPECT_THAT(m_control.GetExtents(), Spans({0, -400, 0}, {600, 0, 0}));
}

TEST_F(ProfilePlacement, TinyTurnsAreIgnored)
{
    m_control.SetRotation(0.0008, eCenter);
    m_control.RotateProfile(-0.0008, eCenter);
    EXPECT_THAT(PointOf(m_control, eTopRight), IsAt(400, 600, 0));
}

TEST_F(ProfilePlacement, FootholdsRunBesideThePath)
{
    ZelxASingleSegment3d way;
    m_control.SetExtrusion(eBottomLeft, {0, 0, 50}, {1000, 0, 0});
    // The bottom left runs on the path, so the top right runs 400 to its right and 600 above it,
    // at z = 50 + 600.
    m_control.GetExtrusion(eTopRight, way);
    EXPECT_THAT(way.GetFirstPoint(), IsAt(0, -400, 650));
    EXPECT_THAT(way.GetLastPoint(), IsAt(1000, -400, 650));

    ZelxASingleSegment3d arc;
    // A counterclockwise half circle of radius 2000, whose right side is the outer one. The
    // shifted path must be an arc about the same centre with radius 2400.
    arc.Set(ZeltGe::eArc, {2000, 0, 0}, {0, 2000, 0}, {-2000, 0, 0});
    m_control.SetExtrusion(eBottomLeft, arc);
    m_control.GetExtrusion(eTopRight, way);
    EXPECT_EQ(way.GetSegmentType(), ZeltGe::eArc);
    EXPECT_THAT(way.GetFirstPoint(), IsAt(2400, 0, 600));
    EXPECT_THAT(way.GetCurveSecondPoint(), IsAt(0, 2400, 600));
    EXPECT_THAT(way.GetLastPoint(), IsAt(-2400, 0, 600));
}

TEST(ProfileControl, RefusesWhatIsNotFiniteAndChangesNothing)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const KvGePoint3d badPoint(kInfinity, 0, 0);
    const KvGeVector3d badVector(0, kNaN, 1000);
    const ZelxASingleSegment3d badPath = ZeltGe::SingleSegment3d({0, 0, 0}, {kNaN, 0, 0});
    ZelxComposedProfile section = Section(Oblong(100, 100));

    using Control = ZelxProfileCtrl;
    // Gives the control a path, a position and a rotation first, so a refusal that resets any of
    // them shows as a change.
    const auto place = [](Control& control) {
        control.SetExtrusion(eBottomLeft, {0, 0, 50}, {1000, 0, 0});
        control.SetRotation(KvGe::kHalfPi, eCenter);
    };
    // Gathers what can be read from outside: a placed corner, both ends of a shifted path, the
    // normal of the body data and the number of placed parts.
    const auto stateOf = [](const Control& control) {
        ZelxASingleSegment3d way;
        control.GetExtrusion(eTopRight, way);
        ZelxProfileCtrl::BodyData data;
        control.CreateBodyData(data, 0, ZelxProfileCtrl::kOuterContour);
        ZelxComposedProfile3d placed;
        control.GetTransformedProfile(placed);
        return std::tuple(PointOf(control, eTopRight), way.GetFirstPoint(), way.GetLastPoint(), data.normal,
                          placed.size());
    };

    const std::function<void(Control&)> refusals[] = {
        [&](Control& control) { control.SetExtrusion(badVector); },
        [&](Control& control) {
            control.SetExtrusion(eCenter, badPoint, {1000, 0, 0});
        },
        [&](Control& control) {
            control.SetExtrusion(eCenter, {0, 0, 0}, badVector);
        },
        [&](Control& control) { control.SetExtrusion(eCenter, badPath); },
        [&](Control& control) { control.SetExtrusion(badPath); },
        [&](Control& control) {
            // An orientation acts only from the next path, so a finite path has to follow to bring
            // out a bad one. It is the same path as in the placement, so nothing may change if the
            // orientation was refused.
            control.SetOrientation({kNaN, 0, 0}, {0, 0, 1});
            control.SetExtrusion(KvGeVector3d(1000, 0, 0));
        },
        [&](Control& control) { control.SetPoint(eCenter, badPoint); },
        [&](Control& control) { control.SetLevel(kNaN); },
        [&](Control& control) { control.SetRotation(kInfinity, eCenter); },
        [&](Control& control) { control.SetRotation(KvGe::kHalfPi, badPoint); },
        [&](Control& control) { control.RotateProfile(kInfinity, eCenter); },
        [&](Control& control) { control.RotateProfile(KvGe::kHalfPi, badPoint); },
        [&](Control& control) { control.SetProfileNormal(badVector); },
        [&](Control& control) { control.SetProfile(section.front().GetContour(), badVector); },
        [&](Control& control) { EXPECT_FALSE(control.SetProfile(&section, false, badVector)); },
        [&](Control& control) { EXPECT_FALSE(control.SetProfile(ZelxComposedProfile3d(), badVector)); },
        [&](Control& control) { EXPECT_FALSE(control.SetProfile(&section, false, kNaN, false)); },
        [&](Control& control) { control.SetProfile(section, kInfinity); },
        [&](Control& control) { control.SetProfile(section.front().GetContour(), -kInfinity); },
    };
    for (std::size_t index = 0; index < std::size(refusals); ++index) {
        // A fresh control for each refusal, so one that does let a bad value in cannot affect the
        // cases after it.
        Control control = ControlOf(Section(Oblong(400, 600)));
        place(control);
        const auto before = stateOf(control);
        refusals[index](control);
        EXPECT_EQ(stateOf(control), before) << "refusal " << index;
    }
}

} // namespace
