#include "SolidChecks.h"

#include "support/Slabs.h"

#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Solids {
namespace {

/// A slab with a square hole near one corner and a round one.
SlabLayout PiercedSlab()
{
    return {100, 100, 10, {ThroughHole::square({8, 9, 0}, 10), ThroughHole::round({50, 14, 0}, 7, 8)}};
}

const double kPiercedArea = 9900.0 - FacetedArea(7, 8);

/// A slab pierced by 70 square holes of 10 in a line along y, 5 apart and 30 from the sides; `isAcross`
/// lays the line along x instead.
SlabLayout SlabWithLineOfHoles(bool isAcross)
{
    const auto place = [&](double along, double aside) {
        return isAcross ? Point3d(along, aside, 0) : Point3d(aside, along, 0);
    };
    constexpr int kHoles = 70;
    const Point3d farCorner = place(30 + 15 * kHoles - 5 + 30, 100);
    SlabLayout slab{farCorner.x, farCorner.y, 10, {}};
    for (int hole = 0; hole < kHoles; ++hole)
        slab.holes.push_back(ThroughHole::square(place(35 + 15 * hole, 50), 10));
    return slab;
}

TEST(Booleans, AFaceOfManyHolesKeepsThoseOnTheSideKeptAndIsNotchedWhereTheCutMeetsOne)
{
    // The cut runs through the middle of the 36th hole, across the top and the bottom, each of 71 loops:
    // the slab is placed, and so is the tool.
    Body slab = Drilled(SlabWithLineOfHoles(true), Placement(2));
    slab *= Placed(Box({-1, -1, -1}, {560, 101, 11}), Placement(2));
    EXPECT_TRUE(IsSolid(slab, 560.0 * 100.0 * 10.0 - 35 * 1000.0 - 500.0, 150));
}

std::multiset<long> BridgeLengths(const Body& body)
{
    std::multiset<long> lengths;
    for (const Edge* bridge : EdgesWhere(body, &Edge::isBridge))
        lengths.insert(std::lround(bridge->vector().length()));
    return lengths;
}

/// So many bridges of each length.
std::multiset<long> Lengths(const std::vector<std::pair<long, int>>& counts)
{
    std::multiset<long> lengths;
    for (const auto& [length, count] : counts) {
        for (int bridge = 0; bridge < count; ++bridge)
            lengths.insert(length);
    }
    return lengths;
}

struct BridgeCase
{
    std::string name;
    Body slab;
    std::multiset<long> lengths;
};

TEST(Body, HolesHangOnTheShortestBridges)
{
    // Each bridge is two half-edges, on the top and the bottom face. In the line of holes each hangs on the
    // next by a bridge of 5; the first or the last reaches a corner of the slab, from (30, 45) to (0, 0),
    // 54.1 away.
    std::vector<BridgeCase> cases;
    for (unsigned seed = 0; seed < 5; ++seed)
        cases.push_back({"pierced slab, seed " + std::to_string(seed),
                         Drilled(PiercedSlab(), Placement(seed)), Lengths({{5, 4}, {30, 4}})});
    for (const bool isAcross : {false, true})
        cases.push_back({isAcross ? "holes in a line along x" : "holes in a line along y",
                         Drilled(SlabWithLineOfHoles(isAcross), Placement(2)),
                         Lengths({{5, 4 * 69}, {54, 4}})});
    for (const BridgeCase& row : cases)
        EXPECT_EQ(BridgeLengths(row.slab), row.lengths) << row.name;
}

TEST(Body, AFaceKnowsItsContours)
{
    const Body slab = Drilled(PiercedSlab(), {});
    const Face& top = *FaceAtHeight(slab, 10);
    std::vector<std::size_t> sizes;
    for (const std::vector<Edge*>& contour : top.contours())
        sizes.push_back(contour.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 8}));
    EXPECT_NEAR(top.area(), kPiercedArea, 1e-9);
    EXPECT_TRUE(top.contains({30, 14, 10}));
    EXPECT_FALSE(top.contains({50, 14, 10}));
}

TEST(Body, AnglesBetweenFacesAreMeasuredThroughTheMaterial)
{
    Body step = Box({0, 0, 0}, {2, 2, 2});
    step -= Box({1, 0, 1}, {2, 2, 2});
    const auto countAt = [&](double angle) {
        return EdgesWhere(
                   step, [&](const Edge* edge) { return std::abs(edge->angleBetweenFaces() - angle) < 1e-9; })
            .size();
    };
    EXPECT_EQ(countAt(kPi / 2), 34U);
    EXPECT_EQ(countAt(3 * kPi / 2), 2U);
}

TEST(Body, AMirroredCopyIsASolidOfItsOwn)
{
    Body slab = Drilled(PiercedSlab(), {});
    FaceAtHeight(slab, 10)->setColor(4, true);
    const Body mirrored = Placed(slab, {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, -2}});
    slab.init();

    EXPECT_TRUE(IsSolid(mirrored, 80.0 * kPiercedArea, 18));
    ExpectCurvedEdges(mirrored, 8, 16);
    const Face& top = *FaceAtHeight(mirrored, -20);
    EXPECT_EQ(top.color(), 4U);
    EXPECT_EQ(top.contours().front().size(), 4U);
    EXPECT_EQ(top.edgeLoop()->color(), 4U);
    EXPECT_EQ(top.edgeLoop()->partner()->color(), 0U);
}

TEST(Body, AShearDropsCirclesAndAFlatteningIsRefused)
{
    Body slab = Placed(Drilled(PiercedSlab(), {}), {{0, 0, 0}, {1, 0, 1}, {0, 3, 0}, {0, 0, 1}});
    ExpectCurvedEdges(slab, 8, 0);
    EXPECT_THROW(slab.transform({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), ErrorCode);
    EXPECT_TRUE(IsSolid(slab, 30.0 * kPiercedArea, 18));
}

TEST(Body, ATurnWithoutAnAxisIsRefused)
{
    Body cube = Box({0, 0, 0}, {10, 10, 10});
    EXPECT_THROW(cube.rotate({Point3d(), Vector3d()}, 1.0), ErrorCode);
    EXPECT_TRUE(IsSolid(cube, 1000, 6));
}

TEST(Body, LumpsKeepTheirCavities)
{
    Body body = Box({0, 0, 0}, {10, 10, 10});
    body -= Box({1, 1, 1}, {9, 9, 9});
    body += Box({2, 2, 2}, {8, 8, 8});
    body -= Box({3, 3, 3}, {7, 7, 7});
    std::multiset<long> volumes;
    for (const Body& lump : body.lumps()) {
        EXPECT_TRUE(lump.isValid());
        volumes.insert(std::lround(lump.volume()));
    }
    EXPECT_EQ(volumes, (std::multiset<long>{1000 - 512, 216 - 64}));
}

/// Three cubes of 10 in a row, 10 apart, the last with its top moved `drop` down: through its bottom, it
/// turns inside out.
Body CubesWithTheLastDropped(double drop)
{
    Body cubes = Box({0, 0, 0}, {10, 10, 10});
    cubes += Box({20, 0, 0}, {30, 10, 10});
    cubes += Box({40, 0, 0}, {50, 10, 10});
    std::vector<Vertex*> vertices;
    std::vector<Point3d> dropped;
    for (Vertex* vertex = cubes.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().x < 40 || vertex->point().z < 10)
            continue;
        vertices.push_back(vertex);
        dropped.push_back(vertex->point() - Vector3d(0, 0, drop));
    }
    cubes.moveVertices(vertices, dropped);
    return cubes;
}

TEST(Body, AnInsideOutShellOutsideEveryLumpOrAnOpenOneIsAFaultUnlessItIsASpeck)
{
    EXPECT_THROW(CubesWithTheLastDropped(20).lumps(), ErrorCode);
    Body profile;
    profile.addFace(Circle3d({{0, 0, 1}, {0, 0, 1}}, 1), 8);
    EXPECT_THROW(profile.lumps(), ErrorCode);

    const std::vector<Body> lumps = CubesWithTheLastDropped(10 + 1e-7).lumps();
    ASSERT_EQ(lumps.size(), 2U);
    for (const Body& lump : lumps)
        EXPECT_TRUE(IsSolid(lump, 1000, 6));
}

TEST(Body, AProfilesEdgesHaveNoAngleAndTakeMarksWithoutPartners)
{
    Body profile;
    profile.addFace(Circle3d({{0, 0, 1}, {0, 0, 1}}, 1), 8);
    Edge* edge = profile.faceList()->edgeLoop();
    EXPECT_EQ(edge->angleBetweenFaces(), 0.0);
    edge->setApproxFlag(false);
    edge->setColor(5, true);
    EXPECT_FALSE(edge->isApprox());
    EXPECT_TRUE(edge->marks().isKeptSharp);
    EXPECT_EQ(edge->color(), 5U);
}

TEST(Body, NoFaceLiesInAnInvalidPlane)
{
    const Body cube = Box({0, 0, 0}, {10, 10, 10});
    Plane doubled;
    doubled.normal = {0, 0, 2};
    doubled.constant = -20;
    Plane infinite(Point3d(0, 0, 10), Vector3d::kZDir);
    infinite.constant = std::numeric_limits<double>::infinity();
    for (const Plane& plane : {Plane(), doubled, infinite})
        EXPECT_TRUE(findFace(cube, plane).empty()) << plane.normal.z;
    EXPECT_EQ(findFace(cube, Plane(Point3d(0, 0, 10), Vector3d::kZDir)).size(), 1U);
}

TEST(Body, AnEmptyBodyStaysEmptyWhereverItIsMoved)
{
    Body empty;
    empty.translate({1, 2, 3});
    empty.transform({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, -2}});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_THROW(empty.transform({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}), ErrorCode);
}

TEST(Body, EmptyOpenAndInsideOutBodiesAreInvalid)
{
    Body body;
    EXPECT_FALSE(body.isValid());
    body.addFace(Circle3d({{0, 0, 1}, {0, 0, 1}}, 1), 8);
    EXPECT_FALSE(body.isValid());

    body = Box({0, 0, 0}, {1, 1, 1});
    std::vector<Vertex*> vertices;
    std::vector<Point3d> below;
    for (const Edge* edge : FaceAtHeight(body, 1)->edges()) {
        vertices.push_back(edge->vertex());
        below.push_back(edge->point() - Vector3d(0, 0, 2));
    }
    body.moveVertices(vertices, below);
    EXPECT_FALSE(body.isValid());
}

TEST(Body, ACopyMadeWhileAVertexIsReleasedFillsThatPlaceInItsOwnStore)
{
    // A boolean releases parts and adds others into their places. A copy made between adds its parts into
    // its own places of them, and leaves the original's alone.
    Body box = Box({0, 0, 0}, {10, 10, 10});
    Topology& topology = Topology::of(std::as_const(box));
    Vertex* vertex = topology.addVertex({20, 0, 0});
    topology.release(vertex);

    Body copy = box;
    const Vertex* added = Topology::of(std::as_const(copy)).addVertex({30, 0, 0});
    EXPECT_EQ(Topology::indexOf(added), Topology::indexOf(vertex));
    EXPECT_EQ(copy.vertexCount(), box.vertexCount());
    EXPECT_EQ(added->point().x, 30.0);
    EXPECT_EQ(vertex->point().x, 20.0);
}

TEST(Body, ACopyMadeWhileAFaceIsReleasedFillsThatPlaceInItsOwnStore)
{
    // The base released in the original, as a boolean releases a face it replaces: the face that splitting
    // the copy's top adds goes into the copy's place of the base, and leaves the original's base alone.
    Body box = Box({0, 0, 0}, {10, 10, 10});
    Face* base = FaceAtHeight(box, 0);
    const std::vector<LoopCorner> baseLoop = LoopOf(*base);
    Topology::of(std::as_const(box)).release(base);

    Body copy = box;
    const Face* top = FaceAtHeight(copy, 10);
    const Edge* diagonal = copy.addEdge(top->edgeLoop(), top->edgeLoop()->next()->next());
    const Face* added = diagonal->face() == top ? diagonal->partner()->face() : diagonal->face();
    EXPECT_EQ(Topology::indexOf(added), Topology::indexOf(base));
    EXPECT_TRUE(Topology::of(std::as_const(copy)).owns(added));
    EXPECT_EQ(LoopOf(*base), baseLoop);
}

struct FakeHostPoint
{
    FakeHostPoint(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}
    [[maybe_unused]] static const FakeHostPoint kOrigin;
    double x, y, z;
};

static_assert(std::is_convertible_v<FakeHostPoint, Point3d> && std::is_convertible_v<Point3d, FakeHostPoint>);
static_assert(!std::is_convertible_v<FakeHostPoint, Vector3d> && !std::is_convertible_v<Vector3d, Point3d>);

} // namespace
} // namespace Solids
