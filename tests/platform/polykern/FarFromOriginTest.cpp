#include "BridgeChecks.h"

#include <vector>

namespace Solids {
namespace {

constexpr double kLength = 1000.0;
constexpr double kWidth = 600.0;
constexpr double kThickness = 200.0;
constexpr double kSlabVolume = kLength * kWidth * kThickness;
constexpr int kFacets = 16;
constexpr double kToolSide = 200.0;

/// A tool through the middle of the slab, the area of the hole that it makes and the faces of the slab
/// with that hole.
struct Drill
{
    const char* name;
    Body tool;
    double holeArea;
    int faceCount;
};

std::vector<Drill> Drills()
{
    const Point3d middle(kLength / 2.0, kWidth / 2.0, 0.0);
    return {
        {"box", SquareTool(middle, kToolSide, -50.0, kThickness + 50.0), kToolSide * kToolSide, 10},
        {"cylinder", RoundTool(middle, kToolSide / 2.0, kFacets, -50.0, kThickness + 50.0),
         FacetedArea(kToolSide / 2.0, kFacets), 6 + kFacets},
    };
}

/// The slab's placements at `distance` from the origin: along x, and turned in space on the way out.
std::vector<Transf3d> PlacementsAt(double distance)
{
    const Vector3d slanted = Vector3d{3.0, 4.0, 12.0}.normalize();
    return {
        Transf3d::translation(Vector3d::kXDir * distance),
        Transf3d::translation(slanted * distance) * Transf3d::rotation({Point3d(), Vector3d{1, 2, 2}}, 0.7),
    };
}

/// Whether each hole of each face lies within the box round the face's outline.
testing::AssertionResult HolesLieInTheirOutlines(const Body& body)
{
    constexpr double kSlack = 1e-3;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        const std::vector<std::vector<Edge*>> contours = face->contours();
        OrientedBox outline;
        for (const Edge* edge : contours.front())
            outline.add(edge->point().asVector());
        for (std::size_t hole = 1; hole < contours.size(); ++hole) {
            for (const Edge* edge : contours[hole]) {
                OrientedBox corner;
                corner.add(edge->point().asVector());
                if (corner.gapTo(outline) > kSlack)
                    return testing::AssertionFailure() << "a hole lies outside its outline";
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(FarFromOrigin, ASubtractionGivesTheRightHoleUpToTenBillion)
{
    for (const double distance : {1e9, 1e10}) {
        for (const Transf3d& placement : PlacementsAt(distance)) {
            for (const Drill& drill : Drills()) {
                SCOPED_TRACE(testing::Message() << drill.name << " at " << distance);
                Body slab = Placed(Slab(kLength, kWidth, kThickness), placement);
                slab -= Placed(drill.tool, placement);

                EXPECT_TRUE(IsSolid(slab, kSlabVolume - drill.holeArea * kThickness, drill.faceCount));
                EXPECT_TRUE(HolesLieInTheirOutlines(slab));
                EXPECT_FALSE(
                    slab.contains(placement * Point3d(kLength / 2.0, kWidth / 2.0, kThickness / 2.0)));
                EXPECT_TRUE(
                    slab.contains(placement * Point3d(kLength / 8.0, kWidth / 8.0, kThickness / 2.0)));
            }
        }
    }
}

/// Whether the boolean `operation` of `body` with `tool` refuses for inconsistent geometry, leaving the body
/// as solid as it was, with the same faces and contours.
testing::AssertionResult RefusesAndLeavesItAsItWas(const Body& body, char operation, const Body& tool)
{
    Body combined = body;
    try {
        Combine(combined, operation, tool);
        return testing::AssertionFailure() << "no refusal";
    } catch (ErrorCode code) {
        if (code != eInconsistentGeometry)
            return testing::AssertionFailure() << "refused with " << code;
    }
    if (const testing::AssertionResult solid = IsSolid(combined, body.volume(), body.faceCount()); !solid)
        return solid;
    return HaveTheSameContours(combined, body);
}

TEST(FarFromOrigin, ABooleanRefusesWhereCoordinatesCantBeHeldToTheFlushTolerance)
{
    for (const double distance : {1e11, 1e12}) {
        for (const Transf3d& placement : PlacementsAt(distance)) {
            for (const Drill& drill : Drills()) {
                for (const char operation : {'-', '+', '*'}) {
                    SCOPED_TRACE(testing::Message() << drill.name << " at " << distance << ", " << operation);
                    const Body slab = Placed(Slab(kLength, kWidth, kThickness), placement);
                    EXPECT_TRUE(RefusesAndLeavesItAsItWas(slab, operation, Placed(drill.tool, placement)));
                }
            }
        }
    }
}

/// A bar 10 by 10 along x, as long as `reach`, from the origin or through it, and a block turned in space
/// that cuts it through near the origin.
struct FarReachingBar
{
    const char* name;
    Body bar;
    Body tool;
};

std::vector<FarReachingBar> BarsReaching(double reach)
{
    const Body block = Box({-20, -20, -20}, {20, 30, 30});
    const auto turnedAbout = [](const Point3d& point) {
        return Transf3d::rotation({point, Vector3d{1, 2, 3}}, 0.7);
    };
    return {
        {"from the origin", Box({0, 0, 0}, {reach, 10, 10}),
         Placed(Placed(block, Transf3d::translation({100, 0, 0})), turnedAbout({100, 5, 5}))},
        {"through the origin", Box({-reach, 0, 0}, {reach, 10, 10}), Placed(block, turnedAbout({0, 5, 5}))},
    };
}

// The tool lies near the origin, but where it crosses the bar's long edges the points worked out along
// them are as coarse as the far ends of the bar: such a boolean refuses, leaving the body as it was.
TEST(FarFromOrigin, ABooleanRefusesWhereTheBodyNearTheToolReachesTooFarFromTheOrigin)
{
    for (const double reach : {1e12, 1e14}) {
        for (const FarReachingBar& c : BarsReaching(reach)) {
            for (const char operation : {'-', '+', '*'}) {
                SCOPED_TRACE(testing::Message() << c.name << " to " << reach << ", " << operation);
                EXPECT_TRUE(RefusesAndLeavesItAsItWas(c.bar, operation, c.tool));
            }
        }
    }
}

// Only the faces near the tool matter: a lump of the body far beyond it is kept as it stands.
TEST(FarFromOrigin, ABodyWithALumpFarFromTheOriginIsCutNearIt)
{
    Body body = Box({1e14, 0, 0}, {1e14 + 10, 10, 10});
    body += Box({0, 0, 0}, {100, 100, 100});
    body -= Box({40, -10, -10}, {60, 110, 110});

    EXPECT_TRUE(body.isValid());
    EXPECT_EQ(body.faceCount(), 3 * 6);
    EXPECT_EQ(body.lumps().size(), 3u);
    EXPECT_FALSE(body.contains({50, 50, 50}));
    EXPECT_TRUE(body.contains({20, 50, 50}));
    EXPECT_TRUE(body.contains({80, 50, 50}));
    EXPECT_TRUE(body.contains({1e14 + 5, 5, 5}));
}

} // namespace
} // namespace Solids
