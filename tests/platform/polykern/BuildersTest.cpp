/*
 * Builds prisms, cylinders, revolutions and sweeps along a path, and holds the results to volumes
 * and face counts worked out from their measurements. For round shapes the expected volume comes
 * from the area of a faceted circle, so it follows the facet count given to the builder. Input
 * that must be refused is tested by the throw alone or by a table of deferred builds, each paired
 * with its error code.
 */
#include "SolidChecks.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Solids {
namespace {

using VertexData = std::vector<const PolygonVertexData*>;

const Line3d kZAxis({0, 0, 0}, {0, 0, 1});

// The L has an area of 4 + 2 = 6 and every vector spans a height of 5, so the volume is 30 even
// when the prism slants. Without the two needless points it has 6 sides, and with the ends 8
// faces.
TEST(Extrusion, TakesEitherWindingAndAnObliqueVector)
{
    // An L with a repeated point and a point in the middle of an edge.
    std::vector<Point3d> outline{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0},
                                 {1, 1, 0}, {1, 3, 0}, {0, 3, 0}, {0, 0, 0}};
    for (int winding = 0; winding < 2; ++winding) {
        for (const Vector3d& vector : {Vector3d(0, 0, 5), Vector3d(0, 0, -5), Vector3d(7, 2, 5)})
            EXPECT_TRUE(IsSolid(Prism(outline, vector), 30, 8));
        std::reverse(outline.begin(), outline.end());
    }
}

TEST(Extrusion, DropsRepeatedPointsPointsOnAnEdgeAndSpikesWhereverTheOutlineStarts)
{
    // Each outline is the same square; the points it needs not are at its start, at its end, round the
    // whole of it, and in a spike that leaves a point on an edge behind.
    const std::vector<std::vector<Point3d>> outlines{
        {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}},
        {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 2, 0}},
        {{3, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 0}, {0, 4, 0}, {0, 4, 0}},
        {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 4, 0}, {2, 6, 0}, {2, 4, 0}, {0, 4, 0}},
    };
    // Taken by value, since the inner loop reverses the outline and the table is const.
    for (std::vector<Point3d> outline : outlines) {
        for (int winding = 0; winding < 2; ++winding) {
            EXPECT_TRUE(IsSolid(Prism(outline, {0, 0, 1}), 16, 6)) << outline.size() << " " << winding;
            std::reverse(outline.begin(), outline.end());
        }
    }
}

TEST(Extrusion, BulgesTurnAboutTheGivenNormalInThePolygonsOwnPlane)
{
    const Point3d square[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const PolygonVertexData halfCircle(PolygonVertexData::kArcByBulge, 1.0, 6);
    const VertexData data{&halfCircle, nullptr, nullptr, nullptr};
    // The bulge of 1 turns the side from (0, 0) to (4, 0) into a half circle of radius 2. Of the
    // slanted normal only the side it points to counts: the half disc is added to the square's 16
    // for 1 and taken away for -1. 6 facets, 3 straight sides and 2 ends make 11 faces.
    for (const double side : {1.0, -1.0}) {
        const Body body = Body::extrusion(square, data.data(), 4, {0.5, 0.2, side}, {0, 0, 1});
        EXPECT_TRUE(IsSolid(body, 16.0 + side * FacetedArea(2, 12) / 2.0, 11));
        // Six facets meet in 5 edges and have 6 more at each end.
        ExpectCurvedEdges(body, 5, 12);
    }
}

TEST(Extrusion, EveryFormOfACircleGivesOneCylinder)
{
    const Point3d diameter[] = {{3, 0, 0}, {-3, 0, 0}};
    const PolygonVertexData half(PolygonVertexData::kArcByBulge, 1.0, 8);
    const PolygonVertexData whole(PolygonVertexData::kArc3d, Circle3d(kZAxis, 3), 16);
    Body profile;
    profile.addFace(Circle3d({{}, -Vector3d::kZDir}, 3), 16);
    // The vectors differ in slant and direction, but each spans a height of 2 across the circle's
    // plane, and two halves of 8 facets equal one circle of 16. So all the bodies share one volume
    // and 16 + 2 faces.
    for (const Body& body :
         {Body::extrusion(diameter, VertexData{&half, &half}.data(), 2, {0, 0, 1}, {4, 0, 2}),
          Body::extrusion(diameter, VertexData{&whole}.data(), 1, {0, 0, 1}, {0, 0, 2}),
          Body::extrusion(profile, {0, 0, 2}), Body::cylinder({{}, {0, 0, 2}}, 3, 16),
          Body::cylinder({{}, {1, 1, -2}}, Vector3d::kZDir, 3, 16)}) {
        EXPECT_TRUE(IsSolid(body, 2.0 * FacetedArea(3, 16), 18));
        ExpectCurvedEdges(body, 16, 32);
    }
}

TEST(Extrusion, ASliverIsASolid)
{
    // 1e-4 * 1e-4 * 1000 = 1e-5. The length is ten million times the width, so a tolerance in
    // proportion to the length could swallow the width.
    EXPECT_TRUE(IsSolid(Box({0, 0, 0}, {1e-4, 1e-4, 1000}), 1e-5, 6));
}

TEST(Builders, RefuseDegenerateInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In order: no points, too few, three on one line, a coordinate that is not a number, an
    // outline that crosses itself at (0.8, 1.6), and a corner lifted 1 out of the plane of the
    // rest.
    const std::vector<Point3d> outlines[] = {
        {},
        {{0, 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {{0, 0, 0}, {1, 0, 0}, {0, nan, 0}},
        {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}, {1, 2, 0}},
        {{0, 0, 0}, {4, 0, 0}, {4, 4, 1}, {0, 4, 0}},
    };
    for (const std::vector<Point3d>& outline : outlines)
        EXPECT_THROW(Prism(outline, {0, 0, 1}), ErrorCode) << outline.size();
    // A zero vector, one within the triangle's plane and one that is not a number: none gives the
    // prism a height.
    for (const Vector3d& vector : {Vector3d(), Vector3d(1, 1, 0), Vector3d(0, 0, nan)})
        EXPECT_THROW(Prism({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, vector), ErrorCode);
    for (const double radius : {0.0, -1.0, nan})
        EXPECT_THROW(Body::cylinder(kZAxis, radius, 8), ErrorCode);
    EXPECT_THROW(Body::cylinder(kZAxis, 1, std::numeric_limits<int>::max()), ErrorCode);
}

TEST(Builders, RefuseProfilesThatAreNoPolygonOrNoLoneFaceAndFacesAddedToASolid)
{
    const Point3d triangle[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    const PolygonVertexData endlessBulge(PolygonVertexData::kArcByBulge,
                                         std::numeric_limits<double>::quiet_NaN(), 4);
    // The nearest corner, (4, 0, 0), lies 16 from the centre of this circle of radius 1.
    const PolygonVertexData arcElsewhere(PolygonVertexData::kArc3d, Circle3d({{20, 0, 0}, {0, 0, 1}}, 1), 8);
    const auto prism = [&](const PolygonVertexData& side) {
        const VertexData data{&side, nullptr, nullptr};
        // `data` is captured by copy because the build runs after the outer lambda has returned.
        // The side it points to and the triangle are locals of the test and outlive the build.
        return [&, data] { Body::extrusion(triangle, data.data(), 3, Vector3d::kZDir, Vector3d::kZDir); };
    };
    Body box = Box({0, 0, 0}, {1, 1, 1});
    const struct
    {
        const char* name;
        std::function<void()> build;
        ErrorCode error;
    } cases[] = {
        {"a side that bulges without end", prism(endlessBulge), eDegenerateGeometry},
        {"an arc whose circle misses the corners", prism(arcElsewhere), eDegenerateGeometry},
        {"a box for a profile", [&] { Body::extrusion(box, Vector3d::kZDir); }, eBadArgument},
        {"a face added to a box", [&] { box.addFace(triangle, nullptr, 3, Vector3d::kZDir); }, eBadArgument},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.build), c.error) << c.name;
    // The refused face must have left the box unchanged.
    EXPECT_TRUE(IsSolid(box, 1.0, 6));
}

Body Revolved(const std::vector<Point3d>& outline, double angle, int steps)
{
    // The outlines lie in the xz plane, hence the normal along y.
    return Body::axisRevolution(outline.data(), nullptr, static_cast<int>(outline.size()), Vector3d::kYDir,
                                kZAxis, angle, steps);
}

TEST(Revolution, TurnsEitherWayAndMayTouchTheAxis)
{
    const std::vector<Point3d> ring{{2, 0, 0}, {3, 0, 0}, {3, 0, 4}, {2, 0, 4}};
    // A full turn has 16 outer and 16 inner walls and 2 flat rings, 34 faces. The quarter turn in
    // 4 steps keeps the step of pi / 8, so it holds exactly a fourth of the volume; its 8 walls,
    // top, bottom and 2 cut ends make 12.
    const double ringVolume = 4.0 * (FacetedArea(3, 16) - FacetedArea(2, 16));
    EXPECT_TRUE(IsSolid(Revolved(ring, 2 * kPi, 16), ringVolume, 34));
    EXPECT_TRUE(IsSolid(Revolved(ring, kPi / 2, 4), ringVolume / 4, 12));
    // The point is about 2.55 from the axis, between the radii 2 and 3, and at negative y, which a
    // quarter turn the other way would not reach.
    EXPECT_TRUE(Revolved(ring, -kPi / 2, 4).contains({1.8, -1.8, 1}));

    // The side on the axis sweeps no face, which leaves 16 slanted ones and the base. A third of
    // the height 6 gives the factor 2.
    const Body cone = Revolved({{0, 0, 0}, {3, 0, 0}, {0, 0, 6}}, 2 * kPi, 16);
    EXPECT_TRUE(IsSolid(cone, 2.0 * FacetedArea(3, 16), 17));
    ExpectCurvedEdges(cone, 16, 16);
    // This outline has corners on both sides of the axis.
    EXPECT_THROW(Revolved({{-1, 0, 0}, {3, 0, 0}, {0, 0, 6}}, kPi, 8), ErrorCode);
    EXPECT_THROW(Revolved(ring, 0.0, 8), ErrorCode);
}

TEST(Revolution, RefusesAProfileTurnedInItsOwnPlane)
{
    // A square across the axis sweeps no volume as it turns about it: its faces all lie in its plane.
    const Point3d square[] = {{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}};
    const auto revolved = [&](double angle) {
        // The angle is captured by copy, as the parameter is gone when the build runs.
        return [&, angle] { Body::axisRevolution(square, nullptr, 4, Vector3d::kZDir, kZAxis, angle, 4); };
    };
    for (const double angle : {kPi / 2, 2 * kPi})
        EXPECT_EQ(ErrorOf(revolved(angle)), eDegenerateGeometry) << angle;
}

TEST(Revolution, TwoHalfTurnsUniteToTheFullTurn)
{
    const Point3d diameter[] = {{8, 0, 0}, {12, 0, 0}};
    const PolygonVertexData half(PolygonVertexData::kArcByBulge, 1.0, 4);
    const VertexData data{&half, &half};
    Body torus = Body::axisRevolution(diameter, data.data(), 2, Vector3d::kYDir, kZAxis, kPi, 6);
    torus += torus.copy().rotate(kZAxis, kPi);
    torus.mergeCoplanarEntities();
    // Each step of pi / 6 sweeps the profile's area times sin(pi / 6) times 10, the distance of
    // its centre from the axis. The caps between the halves must be gone, which leaves 12 * 8
    // facets.
    EXPECT_TRUE(IsSolid(torus, 12 * FacetedArea(2, 8) * 10 * std::sin(kPi / 6), 12 * 8));
    ExpectCurvedEdges(torus, 2 * 12 * 8, 0);
}

/// A square of side 2 about the origin, swept along a path that sets out along the x axis.
Body Bar(const std::vector<Point3d>& path, bool isClosed, VertexData data = {}, double twist = 0.0,
         double scale = 1.0)
{
    const Point3d square[] = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
    Body profile;
    profile.addFace(square, nullptr, 4, -Vector3d::kXDir);
    // Pads with null to one entry per path point, so that callers need to name data only as far as
    // the last arc.
    data.resize(path.size());
    return Body::extrusionAlongPath(profile, Body(), path.data(), data.data(), static_cast<int>(path.size()),
                                    isClosed, true, Point3d::kNull, scale, twist);
}

TEST(PathExtrusion, MitresItsCorners)
{
    // The section of area 4 is centred on the path, so a mitre adds outside a corner what it takes
    // inside, and the volume is 4 times the path's length: 4 * (8 + 6 + 10) = 96 for the triangle.
    // Walls in one plane across a corner count as one face, so the bar with one bend has 4 upright
    // walls, a top, a bottom and 2 ends.
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}}, false), 40, 6));
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false), 80, 8));
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 10}}, false), 120, 10));
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true), 160, 10));
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {8, 0, 0}, {8, 6, 0}, {0, 0, 0}}, true), 96, 8));

    // The first path doubles back on itself, the second has legs 1 apart for a bar 2 wide, and the
    // third has no length.
    EXPECT_THROW(Bar({{0, 0, 0}, {10, 0, 0}, {5, 0, 0}}, false), ErrorCode);
    EXPECT_THROW(Bar({{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}}, false), ErrorCode);
    EXPECT_THROW(Bar({{0, 0, 0}, {0, 0, 0}}, false), ErrorCode);
}

TEST(PathExtrusion, FollowsArcs)
{
    // The bar is 2 high and spans the radii 9 to 11: 2 / 4 of the difference of the discs for a
    // quarter turn.
    const double quarterVolume = (FacetedArea(11, 32) - FacetedArea(9, 32)) / 2.0;
    const PolygonVertexData left(PolygonVertexData::kArc3d,
                                 Circle3d({5, 0, 0}, {15, 10, 0}, {0, 0, 1}, 10, true), 8);
    const Body bend = Bar({{0, 0, 0}, {5, 0, 0}, {15, 10, 0}, {15, 15, 0}}, false, {nullptr, &left});
    // The straight legs of 5 give 4 * 10 = 40. The inner and outer walls have 8 facets and 2 flats
    // each, and the top, bottom and ends bring the 20 to 24.
    EXPECT_TRUE(IsSolid(bend, 40 + quarterVolume, 24));
    ExpectCurvedEdges(bend, 14, 32);

    const PolygonVertexData right(PolygonVertexData::kArc3d,
                                  Circle3d({0, 0, 0}, {-10, -10, 0}, {0, 0, 1}, -10, true), 24);
    // This arc goes the long way round, three quarters of the circle, with 24 facets inside and 24
    // outside.
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {-10, -10, 0}}, false, {&right}), 3 * quarterVolume, 52));

    // The radius of 0.5 is less than half the bar's width, so the inner wall would pass beyond the
    // centre.
    const PolygonVertexData tight(PolygonVertexData::kArc3d, Circle3d({{0, 0.5, 0}, {0, 0, 1}}, 0.5), 8);
    EXPECT_THROW(Bar({{0, 0, 0}, {0, 1, 0}}, false, {&tight}), ErrorCode);
}

TEST(PathExtrusion, MitresAFinelyFacetedArcWithALine)
{
    // A facet is about 20 * pi / 128 = 0.49 long, while the mitre at the right-angled corner
    // reaches 1 along the bar, so it cuts across more than one facet.
    const PolygonVertexData arc(PolygonVertexData::kArc3d, Circle3d({{20, 0, 0}, {0, 0, 1}}, 20), 128);
    const Body letterD = Bar({{0, 0, 0}, {40, 0, 0}}, true, {nullptr, &arc});
    EXPECT_TRUE(letterD.isValid());
    EXPECT_NEAR(letterD.volume(), 4 * (40 + 20 * kPi), 1.0);
    EXPECT_EQ(EulerCharacteristic(letterD), 0);
}

TEST(PathExtrusion, TwistsAndTapers)
{
    const Body twisted = Bar({{0, 0, 0}, {50, 0, 0}}, false, {}, 30.0);
    EXPECT_NEAR(twisted.volume(), 200, 1.0);
    // Just inside the square's corner, turned by the full 30 degrees. Near the start the bar has
    // hardly turned, and the same offset, about 1.30 up, lies outside its half height of 1.
    const Vector3d corner = Transf3d::rotation({{}, Vector3d::kXDir}, kPi / 6) * Vector3d(0, 0.95, 0.95);
    EXPECT_TRUE(twisted.contains(Point3d(49.9, 0, 0) + corner));
    EXPECT_FALSE(twisted.contains(Point3d(0.1, 0, 0) + corner));

    // The section grows from 4 to 16 over a length of 3, a frustum of 3 / 3 * (4 + sqrt(4 * 16) +
    // 16) = 28.
    EXPECT_TRUE(IsSolid(Bar({{0, 0, 0}, {3, 0, 0}}, false, {}, 0.0, 2.0), 4 + 8 + 16, 6));
}

TEST(PathExtrusion, RefusesNoPathBulgesAlongItAndTapersItCannotMake)
{
    const PolygonVertexData bulge(PolygonVertexData::kArcByBulge, 0.5, 4);
    const std::vector<Point3d> square = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    const struct
    {
        const char* name;
        std::function<void()> build;
        ErrorCode error;
    } cases[] = {
        {"no path", [] { Bar({}, false); }, eDegenerateGeometry},
        {"a bulge along the path",
         [&] {
             Bar({{0, 0, 0}, {10, 0, 0}}, false, {&bulge});
         },
         eBadArgument},
        {"a scale of nought",
         [] {
             Bar({{0, 0, 0}, {10, 0, 0}}, false, {}, 0.0, 0.0);
         },
         eBadArgument},
        {"a closed path that tapers", [&] { Bar(square, true, {}, 0.0, 2.0); }, eBadArgument},
        {"a closed path that twists by less than a turn", [&] { Bar(square, true, {}, 90.0); }, eBadArgument},
        {"a profile that lies along the path",
         [&] {
             // The profile and the path's only leg both lie in the xy plane, so the sweep would
             // have no thickness.
             Body flat;
             flat.addFace(square.data(), nullptr, 4, Vector3d::kZDir);
             Body::extrusionAlongPath(flat, Body(), square.data(), VertexData(2).data(), 2, false, true,
                                      Point3d::kNull, 1.0, 0.0);
         },
         eDegenerateGeometry},
        {"a taper without end",
         [] {
             Bar({{0, 0, 0}, {10, 0, 0}}, false, {}, 0.0, std::numeric_limits<double>::infinity());
         },
         eDegenerateGeometry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.build), c.error) << c.name;
}

TEST(PathExtrusion, ClosesAPathInSpace)
{
    // The closing leg is sqrt(90² + 120² + 80²) = 170 long. An Euler characteristic of 0 is that
    // of a ring, so the ends must have joined.
    const Body frame = Bar({{0, 0, 0}, {90, 0, 0}, {90, 120, 0}, {90, 120, 80}}, true);
    EXPECT_NEAR(frame.volume(), 4 * (90 + 120 + 80 + 170), 30.0);
    EXPECT_EQ(EulerCharacteristic(frame), 0);
}

} // namespace
} // namespace Solids
