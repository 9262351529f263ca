#include "SolidChecks.h"

#include <functional>
#include <limits>

namespace Solids {
namespace {

class Editing : public testing::Test
{
protected:
    /// The half-edge of a top face that starts at a vertex there, which is added if need be.
    Edge* VertexAt(double x, double y) { return slab.addVertex(top, {x, y, 10}); }

    Edge* Join(const Point3d& from, const Point3d& to)
    {
        slab.addVertex(top, from);
        slab.addVertex(top, to);
        return slab.addEdge(slab.addVertex(top, from), slab.addVertex(top, to));
    }

    void Raise(const std::vector<Vertex*>& vertices, double height)
    {
        std::vector<Point3d> points;
        for (const Vertex* vertex : vertices)
            points.push_back(vertex->point() + Vector3d(0, 0, height));
        slab.moveVertices(vertices, points);
        slab.mergeCoplanarEntities();
    }

    Body slab = Slab(100, 60, 10);
    Face* top = FaceAtHeight(slab, 10);
};

TEST_F(Editing, ASplitEdgeKeepsItsColoursAndMergesOnlyWhileTheyAgree)
{
    Edge* edge = top->edgeLoop();
    edge->setColor(3);
    const Point3d middle = edge->point() + edge->vector() / 2.0;
    EXPECT_THROW(slab.splitEdge(edge, edge->point()), ErrorCode);
    const Edge* piece = slab.splitEdge(edge, middle + Vector3d(0, 0, 0.2));
    EXPECT_TRUE(piece->point().isEqual(middle));
    EXPECT_EQ(edge->next(), piece);
    EXPECT_EQ(piece->color(), 3U);
    EXPECT_TRUE(IsSolid(slab, 60000, 6));

    Body uniform = slab;
    uniform.mergeCoplanarEntities(false, false);
    EXPECT_EQ(uniform.vertexCount(), 9);
    uniform.mergeCoplanarEntities();
    EXPECT_EQ(uniform.vertexCount(), 8);
    piece->partner()->setColor(5);
    slab.mergeCoplanarEntities();
    EXPECT_EQ(slab.vertexCount(), 9);
}

TEST_F(Editing, RaisedVerticesAndRidgesMakeRoofs)
{
    const struct
    {
        const char* name;
        std::vector<Point3d> ridge; ///< A vertex, or the ends of an edge, on the top face.
        int flatFaceCount;          ///< Once the vertex or edge is in.
        double height;
        double roofVolume;
        int roofFaceCount;
    } cases[] = {
        {"a pyramid from an inner vertex", {{30, 20, 10}}, 6, 9, 18000, 9},
        {"a gable roof from a ridge from edge to edge", {{0, 30, 10}, {100, 30, 10}}, 7, 10, 30000, 7},
        {"a hipped roof from an inner ridge",
         {{20, 30, 10}, {80, 30, 10}},
         6,
         6,
         60 * 6 * (2 * 100 + 60) / 6,
         9},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        slab = Slab(100, 60, 10);
        top = FaceAtHeight(slab, 10);
        std::vector<Vertex*> raised;
        if (row.ridge.size() == 1) {
            // The vertex is named twice, and is raised once.
            raised.assign(2, VertexAt(row.ridge[0].x, row.ridge[0].y)->vertex());
        } else {
            const Edge* ridge = Join(row.ridge[0], row.ridge[1]);
            raised = {ridge->vertex(), ridge->next()->vertex()};
        }
        EXPECT_TRUE(IsSolid(slab, 60000, row.flatFaceCount));
        Raise(raised, row.height);
        EXPECT_TRUE(IsSolid(slab, 60000 + row.roofVolume, row.roofFaceCount));
    }
}

TEST_F(Editing, ALoopOfEdgesMakesAFaceThatTakesItsHoles)
{
    slab -= SquareTool({50, 30, 0}, 4, 0, 10);
    top = FaceAtHeight(slab, 10);
    Join({30, 10, 10}, {70, 10, 10});
    Join({70, 10, 10}, {50, 50, 10});
    const Edge* closing = Join({50, 50, 10}, {30, 10, 10});
    EXPECT_TRUE(IsSolid(slab, 59840, 11));
    EXPECT_NEAR(closing->face()->area(), 800 - 16, 1e-9);
    EXPECT_NEAR(closing->partner()->face()->area(), 6000 - 800, 1e-9);

    closing->face()->setColor(2);
    slab.mergeCoplanarEntities(true);
    EXPECT_TRUE(IsSolid(slab, 59840, 11));
    slab.mergeCoplanarEntities();
    EXPECT_TRUE(IsSolid(slab, 59840, 10));
}

TEST_F(Editing, AnEdgeBetweenTwoNeighboursIsTheOneThereEitherWayRound)
{
    Edge* side = top->edgeLoop();
    EXPECT_EQ(slab.addEdge(side, side->next()), side);
    EXPECT_EQ(slab.addEdge(side->next(), side), side->partner());
    EXPECT_TRUE(IsSolid(slab, 60000, 6));
}

TEST_F(Editing, AnEdgeFromTheFootOfASpikeLeavesItOnTheSideWhereItPoints)
{
    // The diagonal from (0, 0) cuts the top into two triangles; the spike from there goes to one of them.
    const struct
    {
        Point3d tip;
        Point3d inItsTriangle;
    } cases[] = {{{20, 40, 10}, {10, 40, 10}}, {{40, 10, 10}, {60, 20, 10}}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tip.x);
        slab = Slab(100, 60, 10);
        top = FaceAtHeight(slab, 10);
        const Edge* spike = Join({0, 0, 10}, row.tip);
        const Edge* diagonal = Join({0, 0, 10}, {100, 60, 10});
        EXPECT_TRUE(IsSolid(slab, 60000, 7));
        EXPECT_NEAR(diagonal->face()->area(), 3000, 1e-9);
        EXPECT_NEAR(diagonal->partner()->face()->area(), 3000, 1e-9);
        EXPECT_TRUE(spike->face()->contains(row.inItsTriangle));
    }
}

TEST_F(Editing, AMoveNeedsAPointForEachVertexAndAMoveOfNoneChangesNothing)
{
    Vertex* corner = slab.vertexList();
    Vertex* none = nullptr;
    const Point3d points[] = {corner->point() + Vector3d(0, 0, 1), corner->point()};
    EXPECT_THROW(slab.moveVertices({&corner, 1}, points), ErrorCode);
    EXPECT_THROW(slab.moveVertices({&none, 1}, {points, 1}), ErrorCode);
    const Point3d nowhere[] = {{0, 0, std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(ErrorOf([&] { slab.moveVertices({&corner, 1}, nowhere); }), eDegenerateGeometry);
    slab.moveVertices({}, {});
    EXPECT_TRUE(IsSolid(slab, 60000, 6));

    Body empty;
    empty.mergeCoplanarEntities();
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(Editing, EditsRefuseMissingPartsAnEmptyBodyAndMergingAnOpenOne)
{
    const Point3d square[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    Body lone;
    lone.addFace(square, nullptr, 4, Vector3d::kZDir);
    Body empty;
    Edge* edge = top->edgeLoop();
    const struct
    {
        const char* name;
        std::function<void()> edit;
        ErrorCode error;
    } cases[] = {
        {"a split of no edge",
         [&] {
             slab.splitEdge(nullptr, {50, 0, 10});
         },
         eBadArgument},
        {"a split in an empty body",
         [&] {
             empty.splitEdge(edge, {50, 0, 10});
         },
         eBadArgument},
        {"a vertex in no face",
         [&] {
             slab.addVertex(nullptr, {50, 30, 10});
         },
         eBadArgument},
        {"a vertex in an empty body",
         [&] {
             empty.addVertex(top, {50, 30, 10});
         },
         eBadArgument},
        {"an edge from no corner", [&] { slab.addEdge(nullptr, edge); }, eBadArgument},
        {"coplanar faces merged in a lone face", [&] { lone.mergeCoplanarEntities(); }, eInvalidBody},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.edit), c.error) << c.name;
    EXPECT_TRUE(IsSolid(slab, 60000, 6));
}

TEST_F(Editing, NothingIsInsertedOutsideTheFace)
{
    slab -= SquareTool({50, 30, 0}, 20, 0, 10);
    top = FaceAtHeight(slab, 10);
    EXPECT_THROW(VertexAt(50, 30), ErrorCode);
    EXPECT_THROW(Join({0, 0, 10}, {100, 60, 10}), ErrorCode);
    EXPECT_THROW(Join({40, 20, 10}, {60, 40, 10}), ErrorCode);
    Join({0, 0, 10}, {100, 0, 10});
    EXPECT_TRUE(IsSolid(slab, 56000, 10));
    EXPECT_EQ(slab.vertexCount(), 16);
}

TEST_F(Editing, AFaceWithNotchesAndAHoleFallsIntoTrianglesThatCoverItOnce)
{
    for (const double x : {10, 40, 70})
        slab -= Box({x, -1, -1}, {x + 10, 25, 11});
    for (const double x : {25, 55})
        slab -= Box({x, 35, -1}, {x + 10, 61, 11});
    slab -= Box({85, 40, -1}, {95, 50, 11});
    top = FaceAtHeight(slab, 10);
    Vertex* apex = VertexAt(5, 30)->vertex();
    const Point3d raised[] = {apex->point() + Vector3d(0, 0, 5)};
    slab.moveVertices({&apex, 1}, raised);

    // Seen from above, the triangles cover the top once: none is turned over, and none overlaps another.
    double area = 0.0;
    double areaOfEach = 0.0;
    for (const Face* face = slab.faceList(); face; face = face->next()) {
        if (face->plane().normal.z <= 0.5)
            continue;
        double doubled = 0.0;
        for (const Edge* edge : face->edges())
            doubled += edge->point().x * edge->endPoint().y - edge->endPoint().x * edge->point().y;
        area += doubled / 2.0;
        areaOfEach += std::abs(doubled / 2.0);
    }
    EXPECT_TRUE(slab.isValid());
    EXPECT_NEAR(area, 6000 - 3 * 250 - 2 * 250 - 100, 1e-6);
    EXPECT_NEAR(areaOfEach, area, 1e-6);
}

TEST_F(Editing, ANeedleOfAFaceFallsIntoTrianglesThatCoverIt)
{
    // A sliver 1,000 long and a ten-thousandth wide: each ear of its top is a needle, whose corners hold no
    // box round the points that may lie in it, and every corner is looked at. Raising one corner of the top
    // by 1 leaves the top two triangles, one with the corner raised and one without or both with it, and the
    // slab gains a sixth of the top's area or a third; the sides through that corner stay flat.
    constexpr double kWidth = 1e-4;
    Body sliver = Box({0, 0, 0}, {1000, kWidth, 1});
    Vertex* corner = nullptr;
    for (Vertex* vertex = sliver.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().isEqual({1000, kWidth, 1}))
            corner = vertex;
    }
    ASSERT_NE(corner, nullptr);
    const Point3d raised[] = {{1000, kWidth, 2}};
    sliver.moveVertices({&corner, 1}, raised);
    EXPECT_TRUE(sliver.isValid());
    EXPECT_EQ(sliver.faceCount(), 7);
    const double top = 1000 * kWidth;
    const double volume = sliver.volume();
    EXPECT_TRUE(std::abs(volume - top * (1 + 1.0 / 6)) < 1e-9 ||
                std::abs(volume - top * (1 + 1.0 / 3)) < 1e-9)
        << volume;
}

/// The vertex of `body` at `point`, to the bit.
Vertex* VertexAtPoint(const Body& body, const Point3d& point)
{
    for (Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().isEqual(point))
            return vertex;
    }
    return nullptr;
}

TEST_F(Editing, ACornerInANeedleEarKeepsTheEarFromBeingCut)
{
    // The top of a prism 1,000 long and a ten-thousandth wide whose far side dips to a quarter of the width
    // in the middle: the needles from either end of the near side hold that corner, with no box round the
    // points that may lie in them. Raising a corner of the top leaves triangles that cover the top once.
    constexpr double kWidth = 1e-4;
    Body prism =
        Prism({{0, 0, 0}, {1000, 0, 0}, {1000, kWidth, 0}, {500, kWidth / 4, 0}, {0, kWidth, 0}}, {0, 0, 1});
    Vertex* corner = VertexAtPoint(prism, {1000, kWidth, 1});
    ASSERT_NE(corner, nullptr);
    const Point3d raised[] = {{1000, kWidth, 2}};
    prism.moveVertices({&corner, 1}, raised);
    EXPECT_TRUE(prism.isValid());
    double area = 0.0;
    double areaOfEach = 0.0;
    // The top's triangles, steep or not, are the faces with every corner at the top.
    for (const Face* face = prism.faceList(); face; face = face->next()) {
        const std::vector<Edge*> edges = face->edges();
        if (std::any_of(edges.begin(), edges.end(), [](const Edge* edge) { return edge->point().z < 1; }))
            continue;
        double doubled = 0.0;
        for (const Edge* edge : face->edges())
            doubled += edge->point().x * edge->endPoint().y - edge->endPoint().x * edge->point().y;
        area += doubled / 2.0;
        areaOfEach += std::abs(doubled / 2.0);
    }
    // The rectangle less the triangle of the dip: 1,000 by 3/4 of the width, halved.
    EXPECT_NEAR(area, 1000 * kWidth - 375 * kWidth, 1e-9);
    EXPECT_NEAR(areaOfEach, area, 1e-12);
}

TEST_F(Editing, AFaceDrawnOntoALineRefusesToBeBentAndTheBodyStaysAsItWas)
{
    // Two corners of the side at x = 10 of a cube drawn onto its edge along z leave that side a face without
    // area, still flat; moving them off that line in two directions bends it, and it has no triangles.
    Body cube = Box({0, 0, 0}, {10, 10, 10});
    Vertex* corners[] = {VertexAtPoint(cube, {10, 10, 0}), VertexAtPoint(cube, {10, 10, 10})};
    ASSERT_TRUE(corners[0] && corners[1]);
    const Point3d onTheEdge[] = {{10, 0, 3}, {10, 0, 7}};
    cube.moveVertices(corners, onTheEdge);
    const LoopsOfFaces drawn = LoopsOf(cube);
    const Point3d offTheLine[] = {{11, 0, 3}, {10, 1, 7}};
    EXPECT_EQ(ErrorOf([&] { cube.moveVertices(corners, offTheLine); }), eDegenerateGeometry);
    EXPECT_EQ(LoopsOf(cube), drawn);
}

TEST_F(Editing, ASeamThatIsSwitchedOffStaysOff)
{
    Body cylinder = Body::cylinder({{}, {0, 0, 10}}, 5, 8);
    EdgesWhere(cylinder, &Edge::isApprox).front()->setApproxFlag(false);
    cylinder -= Plane({0, 0, 5}, {0, 0, 1});
    ExpectCurvedEdges(cylinder, 7, 16);
}

TEST_F(Editing, EditsRefusePartsOfAnotherBodyAndLeaveBothAsTheyWere)
{
    // Alike in their parts' places, so that a part of one stands where a part of the other does.
    Body other = Slab(40, 20, 10);
    Face* otherTop = FaceAtHeight(other, 10);
    Edge* otherEdge = otherTop->edgeLoop();
    Vertex* otherCorner = other.vertexList()->next();
    const Point3d raised = otherCorner->point() + Vector3d(0, 0, 5);
    const LoopsOfFaces slabBefore = LoopsOf(slab);
    const LoopsOfFaces otherBefore = LoopsOf(other);
    const struct
    {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"a move of another body's vertex",
         [&] {
             slab.moveVertices({&otherCorner, 1}, {&raised, 1});
         }},
        {"a split of another body's edge",
         [&] { slab.splitEdge(otherEdge, otherEdge->point() + otherEdge->vector() * 0.5); }},
        {"a vertex in another body's face",
         [&] {
             slab.addVertex(otherTop, {20, 10, 10});
         }},
        {"an edge between another body's corners",
         [&] { slab.addEdge(otherEdge, otherEdge->next()->next()); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.edit), eBadArgument) << c.name;
        EXPECT_EQ(LoopsOf(slab), slabBefore) << c.name;
        EXPECT_EQ(LoopsOf(other), otherBefore) << c.name;
    }
    EXPECT_TRUE(IsSolid(slab, 60000, 6));
    EXPECT_TRUE(IsSolid(other, 8000, 6));
}

} // namespace
} // namespace Solids
