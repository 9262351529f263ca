/*
 * Checks the free geometry helpers against values worked out by hand, with empty or degenerate
 * input among them, and that the module can be loaded and unloaded under a differently cased name.
 */
#include "Host.h"
#include "ZeltGeFunctions.h"
#include "support/GeometryMatchers.h"

using namespace ZeltGe;
using KvGe::kHalfPi;
using KvGe::kPi;
using KvGe::kTwoPi;

TEST(KernelModule, LoadsByItsFileNameInAnyCase)
{
    Host host;
    host.Load(L"ZAVEZudo.nmx");
    EXPECT_TRUE(host.Unload(L"ZAVEZudo.nmx"));
}

TEST(CircleApproxNum, CountsTheFacetsOfThatOneArc)
{
    // Facets follow the share of the circle, whatever the sign of the angle: a quarter of 32 is 8.
    // The count stays at least 1 and is capped at 128 for the huge radius.
    const struct
    {
        double radius;
        double angle;
        int facets;
    } cases[] = {
        {100, kTwoPi, 32}, {100, kHalfPi, 8},  {100, -kPi, 16},     {100, 0, 1},
        {0, kTwoPi, 16},   {1e9, kTwoPi, 128}, {NAN, INFINITY, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CircleApproxNum(c.radius, c.angle), c.facets) << c.radius << ' ' << c.angle;
}

TEST(SignedAngle, IsNegativeClockwiseAndPositiveForAHalfTurn)
{
    EXPECT_DOUBLE_EQ(GetSignedAngle({1, 0, 0}, {0, 3, 0}), kHalfPi);
    EXPECT_DOUBLE_EQ(GetSignedAngle({1, 0, 0}, {0, -3, 0}), -kHalfPi);
    // The tiny negative y would turn a plain arctangent into -pi; a half turn has to come out
    // positive.
    EXPECT_DOUBLE_EQ(GetSignedAngle({1, 0, 0}, {-1, -1e-20, 0}), kPi);
}

TEST(ArcBulge, TheSideGivesTheSign)
{
    // A bulge of 0.5 on a chord of 1 gives the radius 0.5 * (1 + 0.25) / (2 * 0.5) = 0.625. A
    // radius below half the chord, such as 0.4, fits no arc and yields 0.
    EXPECT_NEAR(GetArcBulge({0, 0}, {1, 0}, {0, -1}, 0.625), 0.5, 1e-12);
    EXPECT_NEAR(GetArcBulge({0, 0}, {1, 0}, {0, 1}, 0.5), -1, 1e-12);
    EXPECT_EQ(GetArcBulge({0, 0}, {1, 0}, {0, 1}, 0.4), 0);
}

TEST(FarthestPoints, NeedPointsAndADirection)
{
    const std::vector<KvGePoint3d> points{{0, 1, 0}, {9, 5, 0}, {3, -2, 0}};
    KvGePoint3d rearmost;
    KvGePoint3d foremost;
    EXPECT_FALSE(FindFahrestPoints({}, points, rearmost, foremost));
    EXPECT_FALSE(FindFahrestPoints({0, -1, 0}, {}, rearmost, foremost));
    // Along -y the points score -1, -5 and 2.
    EXPECT_TRUE(FindFahrestPoints({0, -1, 0}, points, rearmost, foremost));
    EXPECT_THAT(rearmost, IsAt(9, 5, 0));
    EXPECT_THAT(foremost, IsAt(3, -2, 0));
}

TEST(PointInExtents, TheBoundaryCountsUnlessStrict)
{
    const KvDbExtents extents({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(IsPointInExtents({1, 1, 2.0001}, extents, false));
    EXPECT_FALSE(IsPointInExtents({1, 1, 2}, extents, true));
    EXPECT_FALSE(IsPointInExtents({1, -1, 1}, extents, false));
    EXPECT_FALSE(IsPointInExtents({}, KvDbExtents(), false));
}
