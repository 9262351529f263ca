/*
 * Checks sweep paths made of lines, arcs and spirals: their derivatives, their planarity, their
 * export to a polyline and the transforms that carry a section along them. A vertex holds the
 * bulge and the arc normal of the segment that starts at it. Parameters count segments, so 1.5 is
 * the middle of the second one.
 */
#include "KvDbPolyline.h"
#include "KvGeAngles.h"
#include "ZeLTPath.h"
#include "support/GeometryMatchers.h"
#include "support/Outlines.h"

namespace {

using KvGe::kPi;
constexpr KvGeVector3d kUp(0, 0, 1);

ZeLTPath PathOf(const std::vector<ZeLTPath::Vertex>& vertices)
{
    ZeLTPath path;
    for (const ZeLTPath::Vertex& vertex : vertices)
        path.appendVertex(vertex.point, vertex.bulge, vertex.vector);
    return path;
}

ZeLTPath::Vertex At(double x, double y, double z, double bulge = 0.0, const KvGeVector3d& normal = kUp)
{
    return {{x, y, z}, bulge, normal};
}

KvGeVector3d DerivativeAt(const ZeLTPath& path, double param)
{
    KvGeVector3d derivative;
    EXPECT_EQ(path.getFirstDeriv(param, derivative), Kvad::eOk);
    return derivative;
}

/// What carries the first sample to the last.
KvGeMatrix3d WholeMotion(const ZeLTPath& path, int facetCount)
{
    KvArray<KvGeMatrix3d> steps;
    path.getSampleTransforms(facetCount, steps);
    // A step leads from one sample to the next, so there is one step fewer than samples.
    EXPECT_EQ(steps.length(), path.getApproxCount(facetCount) - 1);
    KvGeMatrix3d motion;
    // Each step acts in world coordinates on what the earlier ones have already moved, so it is
    // multiplied on from the left.
    for (const KvGeMatrix3d& step : steps)
        motion.preMultBy(step);
    return motion;
}

TEST(SweepPath, DerivativesAreAsLongAsTheirSegments)
{
    const ZeLTPath path = PathOf({At(0, 0, 0), At(10, 0, 0, 1.0), At(10, 4, 0), At(10, 4, 0)});
    EXPECT_THAT(DerivativeAt(path, 0), IsAt(10, 0, 0));
    // The half circle over a chord of 4 has radius 2 and length 2 * pi, and runs along +y at its
    // middle.
    EXPECT_THAT(DerivativeAt(path, 1.5), IsAt(0, 2 * kPi, 0));
    // The last segment has no length and thus no direction, so the arc's end tangent is used.
    EXPECT_THAT(DerivativeAt(path, 3), IsAt(-2 * kPi, 0, 0));
    KvGeVector3d derivative;
    EXPECT_EQ(path.getFirstDeriv(3.5, derivative), Kvad::eOutOfRange);
}

TEST(SweepPath, TellsItsPlanarity)
{
    // An arc whose normal runs along its chord is unusable. The bulge of a last vertex counts for
    // nothing, as no segment starts there. Three points in a line are planar, not straight, and
    // opposite normals still share a plane.
    const std::pair<std::vector<ZeLTPath::Vertex>, ZeLTPath::Planarity> cases[] = {
        {{At(1, 2, 3)}, ZeLTPath::kUnusable},
        {{At(0, 0, 0, 1.0), At(0, 0, 5)}, ZeLTPath::kUnusable},
        {{At(0, 0, 0), At(1, 2, 3, 1.0)}, ZeLTPath::kStraight},
        {{At(0, 0, 0), At(1, 2, 3), At(1, 2, 3)}, ZeLTPath::kStraightWithRepeats},
        {{At(0, 0, 0), At(1, 2, 3), At(2, 4, 6)}, ZeLTPath::kPlanar},
        {{At(0, 0, 0, 1.0), At(5, 0, 0, 1.0, -kUp), At(9, 0, 0)}, ZeLTPath::kPlanar},
        {{At(0, 0, 0, 1.0), At(5, 0, 0, 1.0, {0, 1, 0}), At(9, 0, 0)}, ZeLTPath::kSpatial},
        {{At(0, 0, 0), At(1, 0, 0), At(1, 1, 0), At(1, 1, 1)}, ZeLTPath::kSpatial},
    };
    for (const auto& [vertices, planarity] : cases)
        EXPECT_EQ(PathOf(vertices).planarity(), planarity) << vertices.size();
}

TEST(SweepPath, WritesAPlanarPathOverAPolyline)
{
    // The two normals are opposite, but a polyline has only one, so one bulge must change sign on
    // export. The arcs then pass through z = 2 and z = -3, their radii.
    const ZeLTPath path = PathOf({At(0, 7, 0, 1.0, {0, 1, 0}), At(4, 7, 0, 1.0, {0, -1, 0}), At(10, 7, 0)});
    // Starts closed and with the corners of a box, to show that the export replaces both.
    KvDbPolyline polyline = Outlines::Polyline(Outlines::Box(0, 0, 1, 1), true);
    ASSERT_EQ(path.getPolyline(polyline), Kvad::eOk);
    EXPECT_EQ(polyline.numVerts(), 3U);
    EXPECT_FALSE(polyline.isClosed());
    KvGePoint3d middle;
    polyline.getPointAtParam(0.5, middle);
    EXPECT_THAT(middle, IsAt(2, 7, 2));
    polyline.getPointAtParam(1.5, middle);
    EXPECT_THAT(middle, IsAt(7, 7, -3));
}

TEST(SweepPath, SamplesCarryASectionRoundArcsAndCorners)
{
    const ZeLTPath path = PathOf({At(0, 0, 0), At(10, 0, 0, 1.0), At(10, 4, 0), At(10, 4, 6)});
    // Four facets on the arc give three samples between its ends; the path's start and end and the
    // arc's two ends make 7.
    EXPECT_EQ(path.getApproxCount(4), 7);
    const KvGeMatrix3d motion = WholeMotion(path, 4);
    EXPECT_THAT(motion * KvGePoint3d::kOrigin, IsAt(10, 4, 6));
    // The path sets out along x and ends along z, and the section turns with it.
    EXPECT_THAT(motion * KvGeVector3d::kXAxis, IsAt(0, 0, 1));
}

TEST(SweepPath, ASpiralRisesAsItTurns)
{
    // The start lies 2 from the axis; the centre's height of 9 has no effect. One and a quarter
    // turns lead from (3, 1) to (1, 3), and the speed across is 2 * 2.5 * pi = 5 * pi.
    ZeLTPath spiral = ZeLTPath::spiral({3, 1, 0}, {1, 1, 9}, {0, 0, 5}, 2.5 * kPi);
    EXPECT_EQ(spiral.planarity(), ZeLTPath::kSpatial);
    EXPECT_EQ(spiral.getApproxCount(8), 17);
    EXPECT_THAT(DerivativeAt(spiral, 0), IsAt(0, 5 * kPi, 5));
    EXPECT_THAT(spiral.last().point, IsAt(1, 3, 5));
    EXPECT_THAT(WholeMotion(spiral, 8) * spiral.first().point, IsAt(1, 3, 5));
    EXPECT_FALSE(spiral.appendVertex({0, 0, 0}));
    // This start lies on the axis, so there is no radius and the path stays empty.
    EXPECT_EQ(ZeLTPath::spiral({0, 0, 1}, {0, 0, 0}, {0, 0, 5}, kPi).numVerts(), 0);
}

} // namespace
