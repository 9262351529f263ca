/*
 * Checks that solids made by extruding a region can be sliced and combined, measured by volume and
 * extents. Each test starts from Block, which raises a flat outline along z. Slices and booleans
 * then change that solid in place and answer with a status, and a failing call leaves it as it
 * was.
 */
#include "KvDb3dSolid.h"
#include "support/GeometryMatchers.h"
#include "support/Outlines.h"

using namespace Outlines;

namespace {

KvDb3dSolid Block(const Corners& base, double height)
{
    const KvDbRegion region = Region(base);
    KvDb3dSolid solid;
    EXPECT_EQ(solid.extrude(&region, height, 0.0), Kvad::eOk);
    return solid;
}

TEST(KvDb3dSolid, ASliceKeepsTheSideOfTheNormal)
{
    KvDb3dSolid solid = Block(Box(0, 0, 2, 3), 10);
    KvDb3dSolid* other = nullptr;
    // The solid keeps z from 4 to 10; the part below, 2 * 3 * 4 = 24, comes back as a new solid
    // that the caller owns.
    ASSERT_EQ(solid.getSlice(KvGePlane({0, 0, 4}, KvGeVector3d::kZAxis), true, other), Kvad::eOk);
    EXPECT_NEAR(std::unique_ptr<KvDb3dSolid>(other)->volume(), 24, 1e-9);

    KvDbExtents extents;
    ASSERT_EQ(solid.getGeomExtents(extents), Kvad::eOk);
    EXPECT_THAT(extents.minPoint(), IsAt(0, 0, 4));
    EXPECT_THAT(extents.maxPoint(), IsAt(2, 3, 10));
}

TEST(KvDb3dSolid, CombinesWithAnother)
{
    // The tool holds 9, the solid 4 and both share 1, hence 4 + 9 - 1 = 12, then 1, and 4 - 1 = 3.
    const KvDb3dSolid tool = Block(Box(1, 1, 4, 4), 1);
    for (const auto& [operation, volume] :
         {std::pair(KvDb::kBoolUnite, 12), {KvDb::kBoolIntersect, 1}, {KvDb::kBoolSubtract, 3}}) {
        KvDb3dSolid solid = Block(Box(0, 0, 2, 2), 1);
        EXPECT_EQ(solid.booleanOper(operation, &tool), Kvad::eOk);
        EXPECT_NEAR(solid.volume(), volume, 1e-9);
    }
}

TEST(KvDb3dSolid, AFailureIsAStatusAndChangesNothing)
{
    const KvDbRegion empty;
    const KvDbRegion square = Region(Box(0, 0, 1, 1));
    // A path in the plane of the profile sweeps out no volume.
    const KvDbPolyline inItsPlane = Polyline({{0, 0}, {5, 0}});
    KvDb3dSolid solid = Block(Box(0, 0, 2, 2), 1);
    EXPECT_EQ(solid.extrude(&empty, 1.0, 0.0), Kvad::eInvalidInput);
    EXPECT_EQ(solid.extrude(&square, 1.0, 0.1), Kvad::eNotImplementedYet);
    EXPECT_EQ(solid.extrude(&square, 0.0, 0.0), Kvad::eGeneralModelingFailure);
    EXPECT_EQ(solid.extrudeAlongPath(&square, nullptr, 0.0), Kvad::eInvalidInput);
    EXPECT_EQ(solid.extrudeAlongPath(&square, &inItsPlane, 0.0), Kvad::eGeneralModelingFailure);
    EXPECT_NEAR(solid.volume(), 4, 1e-9);
}

} // namespace
