#include "detail/ResultFacesByPlane.h"

#include "support/Solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Polykern {
namespace {

using namespace Solids;

constexpr double kSlabThickness = 200.0;
constexpr double kBossTop = 300.0;
constexpr int kBossRows = 4;
constexpr int kBossColumns = 6;
constexpr double kPitch = 500.0;

/// A slab with bosses of three sizes on a grid, two of each row's touching along a side, turned and moved
/// far from the origin: their tops lie in one plane, and rounding may set their planes a bit apart.
Body SlabWithBosses(const Transf3d& placement)
{
    Body slab = Slab(kPitch * (kBossColumns + 1), kPitch * (kBossRows + 1), kSlabThickness);
    for (int row = 0; row < kBossRows; ++row) {
        for (int column = 0; column < kBossColumns; ++column) {
            const bool isTouching = column == 1 || column == 2;
            const double half = 100.0 + 40.0 * (column % 3);
            const Vector3d reach(isTouching ? kPitch / 2.0 : half, half, 0.0);
            const Point3d center(kPitch * (column + 1), kPitch * (row + 1), 0.0);
            slab += Box(center - reach + Vector3d(0.0, 0.0, kSlabThickness),
                        center + reach + Vector3d(0.0, 0.0, kBossTop));
        }
    }
    return Placed(slab, placement);
}

/// Whether `face` looks up from the bosses' tops' plane.
bool IsATop(const Face& face, const Transf3d& placement)
{
    return face.plane().normal % (placement * Vector3d(0.0, 0.0, 1.0)) > 0.5 &&
           std::abs(face.plane().signedDistanceTo(placement * Point3d(0.0, 0.0, kBossTop))) < 1e-6;
}

const Face* FirstHoldingByWalk(const std::vector<const Face*>& faces, const Point3d& point)
{
    for (const Face* face : faces) {
        if (face->contains(point))
            return face;
    }
    return nullptr;
}

/// How many of the faces look up: in the tops' plane, the bosses' tops.
int CountOfTops(const std::vector<const Face*>& faces, const Transf3d& placement)
{
    const Vector3d up = placement * Vector3d(0.0, 0.0, 1.0);
    int tops = 0;
    for (const Face* face : faces)
        tops += face->plane().normal % up > 0.5;
    return tops;
}

TEST(ResultFacesByPlane, FindsTheFacesOfEachPlaneAsAWalkOfTheBodyDoes)
{
    for (const Transf3d& placement : {Transf3d(), Placement(2)}) {
        const Body body = SlabWithBosses(placement);
        ResultFacesByPlane filed(body);
        int tops = 0;
        for (const Face* face = body.faceList(); face; face = face->next()) {
            const int inPlane = filed.inPlaneOf(*face);
            // The first look-up of a fresh one walks the body.
            ResultFacesByPlane walked(body);
            EXPECT_EQ(filed.faces(inPlane), walked.faces(walked.inPlaneOf(*face)));
            if (IsATop(*face, placement))
                tops = CountOfTops(filed.faces(inPlane), placement);
        }
        // The two touching bosses of each row have one top.
        EXPECT_EQ(tops, kBossRows * (kBossColumns - 1));
    }
}

TEST(ResultFacesByPlane, TriesPointsAsEachFaceInTurnWould)
{
    const Transf3d placement = Placement(2);
    const Body body = SlabWithBosses(placement);
    ResultFacesByPlane filed(body);
    const Face* top = body.faceList();
    while (top && !IsATop(*top, placement))
        top = top->next();
    ASSERT_NE(top, nullptr);
    const int inPlane = filed.inPlaneOf(*top);
    // On a grid a quarter of a pitch apart, the points fall on bosses' middles, on their sides and corners
    // where the sizes meet them, and between them; some lie off the plane.
    int held = 0;
    for (int step = 0; step < (4 * kBossColumns + 5) * (4 * kBossRows + 5); ++step) {
        const int x = step % (4 * kBossColumns + 5);
        const int y = step / (4 * kBossColumns + 5);
        for (const double height : {kBossTop, kBossTop + 50.0, kSlabThickness}) {
            const Point3d point = placement * Point3d(kPitch / 4.0 * x, kPitch / 4.0 * y, height);
            const Face* expected = FirstHoldingByWalk(filed.faces(inPlane), point);
            EXPECT_EQ(filed.firstHolding(inPlane, point), expected) << x << " " << y << " " << height;
            held += expected != nullptr;
        }
    }
    // Each boss's middle, at each height, and more.
    EXPECT_GT(held, 3 * kBossRows * kBossColumns);
}

} // namespace
} // namespace Polykern
