#include "SolidChecks.h"

#include "detail/EdgeLoop.h"
#include "detail/Mesh.h"
#include "detail/Stitching.h"
#include "detail/Topology.h"

#include <optional>
#include <vector>

namespace Solids {
namespace {

/// The mesh of a square face of 10 alone: every half-edge is left open, and its loop is a gap in its plane.
Mesh LoneSquare(bool isFrame)
{
    Mesh mesh;
    mesh.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int corner = 0; corner < 4; ++corner)
        mesh.edges.push_back({corner, (corner + 1) % 4, (corner + 3) % 4, 0, nullptr});
    mesh.faces.push_back({Plane(Point3d(0, 0, 0), Vector3d::kZDir), gDefaultColor, nullptr, isFrame});
    return mesh;
}

TEST(Stitching, HalfEdgesWithoutOppositesArePairedWithNone)
{
    EXPECT_THROW(pairEdges(LoneSquare(false)), ErrorCode);
}

TEST(Stitching, AGapIsClosedByItsNeighbourButNeverByAFrame)
{
    Mesh square = LoneSquare(false);
    absorbFlatGaps(square, kFlushTolerance);
    EXPECT_GT(square.edgeCount(), 4);

    Mesh frame = LoneSquare(true);
    absorbFlatGaps(frame, kFlushTolerance);
    EXPECT_EQ(frame.edgeCount(), 4);
}

/// The corners of a cube of 10 from the origin, by bit: 1 for x, 2 for y, 4 for z.
Point3d CubeCorner(int corner)
{
    return {corner & 1 ? 10.0 : 0.0, corner & 2 ? 10.0 : 0.0, corner & 4 ? 10.0 : 0.0};
}

/// How a cube's mesh departs from its plain form.
struct CubeChanges
{
    std::vector<Point3d> frontCorners; ///< More corners of the front, after its first, in its order.
    bool isBottomSplit = false;        ///< Whether the bottom passes through them too.
    double topCornerLift = 0.0;        ///< How far the top's first corner lies above the others' one there.
};

/// The mesh of a cube of 10, its faces in the order bottom, top, front, back, left, right, of which those
/// that `isFrame` names frame the others.
Mesh FramedCube(const std::vector<bool>& isFrame, const CubeChanges& changes = {})
{
    const std::vector<std::vector<int>> cubeLoops = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                                     {3, 2, 6, 7}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<std::vector<int>> loops = cubeLoops;
    const Vector3d normals[] = {-Vector3d::kZDir, Vector3d::kZDir,  -Vector3d::kYDir,
                                Vector3d::kYDir,  -Vector3d::kXDir, Vector3d::kXDir};
    Mesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.points.push_back(CubeCorner(corner));
    for (const Point3d& corner : changes.frontCorners) {
        const auto point = static_cast<int>(mesh.points.size());
        mesh.points.push_back(corner);
        loops[2].insert(loops[2].end() - 3, point);
        if (changes.isBottomSplit)
            loops[0].insert(loops[0].begin() + 4, point);
    }
    if (changes.topCornerLift != 0.0) {
        loops[1][0] = static_cast<int>(mesh.points.size());
        mesh.points.push_back(CubeCorner(4) + Vector3d(0, 0, changes.topCornerLift));
    }
    for (std::size_t face = 0; face < loops.size(); ++face) {
        const int first = mesh.edgeCount();
        const auto size = static_cast<int>(loops[face].size());
        for (int corner = 0; corner < size; ++corner) {
            mesh.edges.push_back({loops[face][corner], first + (corner + 1) % size,
                                  first + (corner + size - 1) % size, static_cast<int>(face), nullptr});
        }
        mesh.faces.push_back(
            {Plane(CubeCorner(cubeLoops[face][0]), normals[face]), gDefaultColor, nullptr, isFrame[face]});
    }
    return mesh;
}

TEST(Stitching, AFrameMustComeOutBetweenTheSamePointsAndPairedWithTheOtherFaces)
{
    // The bottom of a cube frames the rest. A corner of the front on the bottom's edge splits that edge,
    // and a frame beside another frame is paired with it, with the runs along the front kept as chords or
    // not: the stitching refuses each.
    const std::vector<bool> bottom = {true, false, false, false, false, false};
    const std::vector<bool> bottomAndLeft = {true, false, false, false, true, false};
    const std::vector<Point3d> alongFront = {{2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}};
    struct
    {
        const char* name;
        Mesh mesh;
        bool isRefused;
    } cases[] = {
        {"the bottom, as it went in", FramedCube(bottom), false},
        {"the bottom, split by a corner of the front", FramedCube(bottom, {{{5, 0, 0}}}), true},
        {"the bottom and the left, paired with each other", FramedCube(bottomAndLeft), true},
        {"the same, with runs along the front", FramedCube(bottomAndLeft, {alongFront, true}), true},
    };
    const IsClearOfChanges isClear = [](const Point3d&) { return true; };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ErrorCode> error = ErrorOf([&] {
            const FramedBody framed = stitchFramed(c.mesh, kFlushTolerance, isClear);
            EXPECT_TRUE(IsSolid(framed.body, 1000.0, 6));
            EXPECT_EQ(framed.frame.size(), 4U);
        });
        EXPECT_EQ(error, c.isRefused ? std::optional(eInconsistentGeometry) : std::nullopt);
    }
}

TEST(Stitching, RunsAlongAFrameAreKeptAsChordsUnlessTheWeldMustReachFarther)
{
    // The front runs back to back with the bottom, the frame, through three points that no other face uses.
    // Where the top's corner lies off the others' by more than the weld's first reach, every half-edge is
    // stitched and no chord is kept.
    const std::vector<bool> bottom = {true, false, false, false, false, false};
    const std::vector<Point3d> alongFront = {{2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}};
    const struct
    {
        const char* name;
        double lift;
        bool hasChords;
    } cases[] = {
        {"the top's corner on the others'", 0.0, true},
        {"the top's corner within the weld's first reach", kFlushTolerance, true},
        {"the top's corner beyond the weld's first reach", 5.0 * kFlushTolerance, false},
    };
    const IsClearOfChanges isClear = [](const Point3d&) { return true; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh = FramedCube(bottom, {alongFront, true, c.lift});
        const FramedBody framed = stitchFramed(mesh, kFlushTolerance, isClear);
        EXPECT_NEAR(framed.body.volume(), 1000.0, 1e-2);
        EXPECT_EQ(framed.frame.size(), 7U);
        EXPECT_EQ(framed.chords.empty(), !c.hasChords);
    }
}

TEST(Stitching, AMeshKeepsOnlyThePointsThatItsHalfEdgesStartFromInTheirOrder)
{
    const std::vector<Point3d> source = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const struct
    {
        const char* name;
        std::vector<int> starts;
        std::vector<int> keptStarts;
        std::vector<double> keptX;
    } cases[] = {
        {"every point, in order", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
        {"some, met out of order and again", {4, 1, 4, 3}, {2, 0, 2, 1}, {1, 3, 4}},
        {"one", {2}, {0}, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        for (const int start : c.starts)
            mesh.edges.push_back({start, 0, 0, 0, nullptr});
        takePointsInUse(mesh, source);
        std::vector<int> starts;
        for (const Mesh::HalfEdge& edge : mesh.edges)
            starts.push_back(edge.from);
        std::vector<double> xs;
        for (const Point3d& point : mesh.points)
            xs.push_back(point.x);
        EXPECT_EQ(starts, c.keptStarts);
        EXPECT_EQ(xs, c.keptX);
    }
}

TEST(Stitching, PointsThatNoHalfEdgeStartsFromChangeNothingThatIsStitched)
{
    // The cube with runs along the front kept as chords, and the same with a point that no half-edge
    // starts from before each of its own: one on a corner, one within the weld's reach of another, the
    // rest far off. Neither joins a corner, and the bodies come out alike, vertex for vertex.
    const std::vector<bool> bottom = {true, false, false, false, false, false};
    Mesh plain = FramedCube(bottom, {{{2.5, 0, 0}, {5, 0, 0}, {7.5, 0, 0}}, true});
    Mesh padded = plain;
    padded.points.clear();
    for (std::size_t point = 0; point < plain.points.size(); ++point) {
        const Point3d unused = point == 0   ? plain.points[0]
                               : point == 5 ? plain.points[5] + Vector3d(0, 0, kFlushTolerance / 2.0)
                                            : Point3d(100.0 + static_cast<double>(point), 0, 0);
        padded.points.push_back(unused);
        padded.points.push_back(plain.points[point]);
    }
    for (Mesh::HalfEdge& edge : padded.edges)
        edge.from = 2 * edge.from + 1;
    const IsClearOfChanges isClear = [](const Point3d&) { return true; };
    const FramedBody fromPlain = stitchFramed(plain, kFlushTolerance, isClear);
    const FramedBody fromPadded = stitchFramed(padded, kFlushTolerance, isClear);
    EXPECT_FALSE(fromPlain.chords.empty());
    EXPECT_EQ(fromPadded.chords.size(), fromPlain.chords.size());
    std::vector<Point3d> plainVertices;
    for (const Vertex* vertex = fromPlain.body.vertexList(); vertex; vertex = vertex->next())
        plainVertices.push_back(vertex->point());
    std::vector<Point3d> paddedVertices;
    for (const Vertex* vertex = fromPadded.body.vertexList(); vertex; vertex = vertex->next())
        paddedVertices.push_back(vertex->point());
    ASSERT_EQ(paddedVertices.size(), plainVertices.size());
    for (std::size_t vertex = 0; vertex < plainVertices.size(); ++vertex) {
        EXPECT_EQ(paddedVertices[vertex].x, plainVertices[vertex].x) << vertex;
        EXPECT_EQ(paddedVertices[vertex].y, plainVertices[vertex].y) << vertex;
        EXPECT_EQ(paddedVertices[vertex].z, plainVertices[vertex].z) << vertex;
    }
    EXPECT_EQ(fromPadded.body.volume(), fromPlain.body.volume());
}

/// The half-edges of the loop of `face`, bridges too.
int LoopLength(const Face& face)
{
    int count = 0;
    const Edge* edge = face.edgeLoop();
    do {
        ++count;
        edge = edge->next();
    } while (edge != face.edgeLoop());
    return count;
}

/// The numbers of the points of `body`'s vertices, kept in a table of every vertex or in open places.
Mesh::PointsOfVertices NumbersOfPoints(const Body& body, bool inTable)
{
    const std::size_t vertices = Topology::of(body).vertices().size();
    Mesh::PointsOfVertices pointOf =
        inTable ? Mesh::PointsOfVertices(vertices, vertices) : Mesh::PointsOfVertices(16);
    EXPECT_EQ(pointOf.table() != nullptr, inTable);
    return pointOf;
}

/// Copies two faces of a box that meet in one walk each, the numbers of their points kept as `inTable` says.
void CheckLoopsCopiedInOneWalk(bool inTable)
{
    const Body box = Box({0, 0, 0}, {1, 2, 3});
    const Face& first = *box.faceList();
    const Face* side = first.next();
    const auto touchesFirst = [&](const Face& face) {
        for (const Edge* edge : EdgeLoop(face)) {
            for (const Edge* other : EdgeLoop(first)) {
                if (other->vertex() == edge->vertex())
                    return true;
            }
        }
        return false;
    };
    while (!touchesFirst(*side))
        side = side->next();
    Mesh mesh;
    Mesh::PointsOfVertices pointOf = NumbersOfPoints(box, inTable);
    std::vector<int> metAgain;
    ASSERT_TRUE(mesh.addNumberedLoop(first, 4, pointOf, metAgain));
    ASSERT_TRUE(mesh.addNumberedLoop(*side, 4, pointOf, metAgain));

    // Two faces of a box that meet share the two vertices of their edge.
    EXPECT_EQ(metAgain.size(), 2U);
    EXPECT_EQ(mesh.points.size(), 6U);
    ASSERT_EQ(mesh.edges.size(), 8U);
    int edgeIndex = 0;
    for (const Face* face : {&first, side}) {
        const int firstEdge = edgeIndex;
        for (const Edge* edge : EdgeLoop(*face)) {
            const Mesh::HalfEdge& copied = mesh.edges[edgeIndex];
            EXPECT_EQ((mesh.points[copied.from] - edge->point()).length(), 0.0);
            EXPECT_EQ(copied.next, edgeIndex == firstEdge + 3 ? firstEdge : edgeIndex + 1);
            ++edgeIndex;
        }
    }
    for (int point = 0; point < 4; ++point)
        EXPECT_EQ(mesh.edges[point].from, point) << "the first face's points come in its loop's order";
    for (const int point : metAgain)
        EXPECT_LT(point, 4);
}

TEST(MeshOfBodyFaces, ALoopCopiedInOneWalkNumbersThePointsAsFirstMetAndNotesThoseMetAgain)
{
    for (const bool inTable : {false, true}) {
        SCOPED_TRACE(inTable ? "numbers in a table" : "numbers in open places");
        CheckLoopsCopiedInOneWalk(inTable);
    }
}

TEST(MeshOfBodyFaces, ALoopOfAnotherLengthOrWithABridgeLeavesTheMeshAndTheNumbersAsTheyWere)
{
    const Body box = Box({0, 0, 0}, {10, 10, 2});
    const Body drilled = Combined(box, '-', RoundTool({5, 5, 0}, 2, 8, 0, 2));
    const auto firstWhere = [](const Body& body, bool withBridge) {
        const Face* face = body.faceList();
        const auto hasBridge = [](const Face& some) {
            for (const Edge* edge : EdgeLoop(some)) {
                if (edge->isBridge())
                    return true;
            }
            return false;
        };
        while (face && hasBridge(*face) != withBridge)
            face = face->next();
        return face;
    };
    const Face* bridged = firstWhere(drilled, true);
    ASSERT_NE(bridged, nullptr);
    const Face* boxSide = box.faceList()->next();
    const struct
    {
        const Body* body;
        const Face* face;
        int loopEdges;
    } cases[] = {
        {&box, boxSide, 3},
        {&box, boxSide, 5},
        {&drilled, bridged, LoopLength(*bridged)},
    };
    for (const auto& c : cases) {
        for (const bool inTable : {false, true}) {
            SCOPED_TRACE(inTable ? "numbers in a table" : "numbers in open places");
            // Another face, copied first, sets the numbers of some of the vertices.
            const Face& before = *firstWhere(*c.body, false);
            Mesh mesh;
            Mesh::PointsOfVertices pointOf = NumbersOfPoints(*c.body, inTable);
            std::vector<int> metAgain;
            ASSERT_TRUE(mesh.addNumberedLoop(before, LoopLength(before), pointOf, metAgain));
            const Mesh copied = mesh;
            const std::vector<int> metBefore = metAgain;
            std::vector<int> numbers;
            for (const Edge* edge : EdgeLoop(*c.face))
                numbers.push_back(pointOf.find(Topology::indexOf(edge->vertex())));

            EXPECT_FALSE(mesh.addNumberedLoop(*c.face, c.loopEdges, pointOf, metAgain)) << c.loopEdges;
            EXPECT_EQ(mesh.points.size(), copied.points.size());
            EXPECT_EQ(mesh.edges.size(), copied.edges.size());
            EXPECT_EQ(mesh.faces.size(), copied.faces.size());
            EXPECT_EQ(metAgain, metBefore);
            std::size_t at = 0;
            for (const Edge* edge : EdgeLoop(*c.face))
                EXPECT_EQ(pointOf.find(Topology::indexOf(edge->vertex())), numbers[at++]);
        }
    }
}

} // namespace
} // namespace Solids
