#include "detail/FacePlaneReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Polykern {
namespace {

/// The corners of a square of side 100 about (300, -200, 50), turned in space so that its plane lies along
/// none of the axes, each lifted off that plane by up to `lift`.
struct TurnedSquare
{
    Plane plane;
    std::vector<Point3d> points;
    CentredBox box;
};

TurnedSquare SquareTurnedInSpace(double lift)
{
    const Vector3d normal = Vector3d(1.0, 2.0, 3.0).normalize();
    const Vector3d along = normal.perpendicular().normalize();
    const Vector3d across = normal.cross(along);
    const Point3d centre(300.0, -200.0, 50.0);
    TurnedSquare square{Plane(centre, normal), {}, {}};
    OrientedBox box;
    const double lifts[] = {lift, -lift, 0.0, lift};
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner == 1 || corner == 2 ? 50.0 : -50.0;
        const double y = corner >= 2 ? 50.0 : -50.0;
        square.points.push_back(centre + along * x + across * y + normal * lifts[corner]);
        box.add(square.points.back().asVector());
    }
    square.box = CentredBox::of(box);
    return square;
}

// A plane parallel to a face aslant to the axes lies beyond the face's points, or holds them, as their
// distances from the face's plane tell, where the box along the axes round them reaches far across it.
TEST(FacePlaneReach, TellsAParallelPlaneByTheFacesReachFromItsPlane)
{
    const struct
    {
        double lift;
        double offset; ///< Of the plane tested from the square's, along its normal.
        double margin;
        bool isBeyond;
        bool isWithin;
    } cases[] = {
        {0.0, 1.0, 0.5, true, false},  {0.0, -1.0, 0.5, true, false}, {0.0, 0.4, 0.5, false, true},
        {0.0, 0.0, 1e-5, false, true}, {0.3, 0.5, 0.1, true, false},  {0.3, 0.35, 0.1, false, false},
        {0.3, 0.0, 0.2, false, false}, {0.3, 0.0, 0.31, false, true},
    };
    for (const auto& c : cases) {
        const TurnedSquare square = SquareTurnedInSpace(c.lift);
        const Vector3d normal = square.plane.normal;
        const Plane plane(Point3d(300.0, -200.0, 50.0) + normal * c.offset, normal);
        const FacePlaneReach reach(plane, c.margin, square.plane);
        EXPECT_EQ(reach.isBeyond(square.box, c.lift), c.isBeyond) << c.lift << " " << c.offset;
        EXPECT_EQ(reach.isWithin(square.box, c.lift), c.isWithin) << c.lift << " " << c.offset;
        EXPECT_FALSE(PlaneReach(plane, c.margin).isBeyond(square.box)) << "the box alone reaches across";
    }
}

// Across the face, only the box tells: a plane through the square is neither beyond nor within, and one
// far to its side is beyond. A normal of another length tells nothing.
TEST(FacePlaneReach, TellsAPlaneAcrossTheFaceByTheBox)
{
    const TurnedSquare square = SquareTurnedInSpace(0.0);
    const Vector3d across = square.plane.normal.perpendicular().normalize();
    const Point3d centre(300.0, -200.0, 50.0);
    const FacePlaneReach through(Plane(centre, across), 1.0, square.plane);
    EXPECT_FALSE(through.isBeyond(square.box, 0.0));
    EXPECT_FALSE(through.isWithin(square.box, 0.0));
    EXPECT_TRUE(
        FacePlaneReach(Plane(centre + across * 1000.0, across), 1.0, square.plane).isBeyond(square.box, 0.0));
    Plane notUnit = square.plane;
    notUnit.normal = notUnit.normal * 2.0;
    notUnit.constant *= 2.0;
    const Plane parallel(centre + square.plane.normal * 10.0, square.plane.normal);
    EXPECT_FALSE(FacePlaneReach(parallel, 1.0, notUnit).isBeyond(square.box, 0.0));
    EXPECT_FALSE(FacePlaneReach(notUnit, 1.0, square.plane).isWithin(square.box, 0.0));
}

// Whatever the planes, a box found beyond has every point farther than the margin, all on one side, and
// one found within has every point nearer than it.
TEST(FacePlaneReach, FindsNoPointOnTheWrongSide)
{
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto direction = [&] { return Vector3d(unit(random), unit(random), unit(random)).normalize(); };
    int beyond = 0;
    int within = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Vector3d faceNormal = direction();
        const Point3d origin(1e4 * unit(random), 1e4 * unit(random), 1e4 * unit(random));
        const Plane facePlane(origin, faceNormal);
        const Vector3d along = faceNormal.perpendicular().normalize();
        const Vector3d across = faceNormal.cross(along);
        // Planes of any slope, planes nearly parallel to the face near it, and planes nearly through it.
        const int kind = trial % 3;
        const double faceReach = (kind == 2 ? 1e-6 : 0.01) * std::abs(unit(random)) * (trial % 2);
        std::vector<Point3d> points;
        OrientedBox box;
        for (int point = 0; point < 16; ++point) {
            points.push_back(origin + along * (500.0 * unit(random)) + across * (500.0 * unit(random)) +
                             faceNormal * (faceReach * unit(random)));
            box.add(points.back().asVector());
        }
        const Vector3d normal =
            kind == 0 ? direction() : (faceNormal + direction() * (kind == 1 ? 1e-7 : 1e-9)).normalize();
        const double offset = kind == 2 ? 1e-6 * unit(random) : 0.1 * unit(random);
        const Plane plane(origin + normal * offset, normal);
        const double margin = kind == 2 ? 1e-5 : 0.02;
        const FacePlaneReach reach(plane, margin, facePlane);
        const CentredBox centred = CentredBox::of(box);
        std::vector<double> distances;
        for (const Point3d& point : points)
            distances.push_back(plane.signedDistanceTo(point));
        const auto [nearest, farthest] = std::minmax_element(distances.begin(), distances.end());
        if (reach.isBeyond(centred, faceReach)) {
            ++beyond;
            EXPECT_TRUE(*nearest > margin || *farthest < -margin) << trial;
        }
        if (reach.isWithin(centred, faceReach)) {
            ++within;
            EXPECT_TRUE(*nearest > -margin && *farthest < margin) << trial;
        }
    }
    EXPECT_GT(beyond, 100);
    EXPECT_GT(within, 100);
}

} // namespace
} // namespace Polykern
