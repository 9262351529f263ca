#include "BridgeChecks.h"

#include "PolykernFaults.h"
#include "support/Slabs.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

// Booleans on slabs whose big faces carry many holes, with tools that come near only some of them.
namespace Solids {
namespace {

constexpr double kLength = 10000.0;
constexpr double kWidth = 3000.0;
constexpr double kThickness = 200.0;
constexpr double kSlabVolume = kLength * kWidth * kThickness;
/// How far a tool that goes through the slab reaches past its faces.
constexpr double kOverreach = 10.0;

/// The holes of these slabs are squares of `kSquareSide` or polygons of `kRoundFacets` sides round a circle
/// of `kRoundRadius`: either fits in a square of 200 about its centre.
constexpr double kSquareSide = 200.0;
constexpr double kRoundRadius = 100.0;
constexpr int kRoundFacets = 8;
constexpr int kHolesOfEachKind = 10;

ThroughHole SquareHole(double x, double y)
{
    return ThroughHole::square({x, y, 0}, kSquareSide);
}

ThroughHole RoundHole(double x, double y)
{
    return ThroughHole::round({x, y, 0}, kRoundRadius, kRoundFacets);
}

/// The prism that makes `hole`, reaching from `bottom` up to `top`.
Body ToolFor(const ThroughHole& hole, double bottom = -kOverreach, double top = kThickness + kOverreach)
{
    return HoleTool(hole, bottom, top);
}

/// Ten columns a metre apart from x = 500: square holes at y = 750, eight-sided ones at y = 2250.
std::vector<ThroughHole> GridOfHoles()
{
    std::vector<ThroughHole> holes;
    for (int column = 0; column < kHolesOfEachKind; ++column) {
        holes.push_back(SquareHole(500.0 + 1000.0 * column, 750.0));
        holes.push_back(RoundHole(500.0 + 1000.0 * column, 2250.0));
    }
    return holes;
}

/// The slab with the holes of the grid, drilled by tools that reach past its faces.
SlabLayout ManyHoledSlab()
{
    return {kLength, kWidth, kThickness, GridOfHoles(), kOverreach};
}

double DrilledVolume()
{
    double volume = kSlabVolume;
    for (const ThroughHole& hole : ManyHoledSlab().holes)
        volume -= kThickness * AreaOf(hole);
    return volume;
}

/// The box's and each hole's sides.
constexpr int kDrilledFaces = 6 + kHolesOfEachKind * (4 + kRoundFacets);
/// Each hole has its corners at the top and at the bottom.
constexpr int kDrilledVertices = 8 + kHolesOfEachKind * 2 * (4 + kRoundFacets);

/// A point of a contour to the bit.
using Corner = std::array<double, 3>;
/// The corners of a contour, from its least on.
using Contour = std::vector<Corner>;

Corner CornerAt(const Point3d& point)
{
    return {point.x, point.y, point.z};
}

/// The ends of the edge, the lesser first.
std::array<Corner, 2> EndsOf(const Edge& edge)
{
    std::array<Corner, 2> ends = {CornerAt(edge.point()), CornerAt(edge.endPoint())};
    std::sort(ends.begin(), ends.end());
    return ends;
}

Contour ContourOf(const std::vector<Edge*>& edges)
{
    Contour corners;
    for (const Edge* edge : edges)
        corners.push_back(CornerAt(edge->point()));
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    return corners;
}

/// The inner contours of the faces of `body` in `plane`, in order.
std::vector<Contour> HolesIn(const Body& body, const Plane& plane)
{
    std::vector<Contour> holes;
    for (const Face* face : findFace(body, plane)) {
        const std::vector<std::vector<Edge*>> contours = face->contours();
        for (std::size_t index = 1; index < contours.size(); ++index)
            holes.push_back(ContourOf(contours[index]));
    }
    std::sort(holes.begin(), holes.end());
    return holes;
}

using FaceTest = std::function<bool(const Face&)>;

/// Each face by its contours: the outline and then the holes in order.
std::vector<std::vector<Contour>> FacesWhere(const Body& body, const FaceTest& test)
{
    std::vector<std::vector<Contour>> faces;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (!test(*face))
            continue;
        std::vector<Contour> contours;
        for (const std::vector<Edge*>& contour : face->contours())
            contours.push_back(ContourOf(contour));
        std::sort(contours.begin() + 1, contours.end());
        faces.push_back(std::move(contours));
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

/// Whether the faces that pass `test` are the same in both bodies, to the bit, whatever their order.
testing::AssertionResult HaveTheSameFacesWhere(const Body& before, const Body& after, const FaceTest& test)
{
    const std::vector<std::vector<Contour>> old = FacesWhere(before, test);
    const std::vector<std::vector<Contour>> now = FacesWhere(after, test);
    std::vector<std::vector<Contour>> gone;
    std::vector<std::vector<Contour>> added;
    std::set_difference(old.begin(), old.end(), now.begin(), now.end(), std::back_inserter(gone));
    std::set_difference(now.begin(), now.end(), old.begin(), old.end(), std::back_inserter(added));
    if (gone.empty() && added.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << gone.size() << " of " << old.size() << " faces gone or changed, " << added.size() << " new";
}

/// A box square to the slab's axes, in the slab's own frame.
struct SlabBox
{
    Point3d low{1e300, 1e300, 1e300};
    Point3d high{-1e300, -1e300, -1e300};

    void add(const Point3d& point)
    {
        low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
    }
    SlabBox grownBy(double margin) const
    {
        const Vector3d step(margin, margin, margin);
        return {low - step, high + step};
    }
    bool overlaps(const SlabBox& other) const
    {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
               other.low.y <= high.y && low.z <= other.high.z && other.low.z <= high.z;
    }
    bool holds(const SlabBox& other) const
    {
        return low.x <= other.low.x && other.high.x <= high.x && low.y <= other.low.y &&
               other.high.y <= high.y && low.z <= other.low.z && other.high.z <= high.z;
    }
};

/// Where `point` lies in the frame that a rigid `placement` took the slab to.
Point3d InSlabFrame(const Transf3d& placement, const Point3d& point)
{
    const Vector3d offset = point - placement.origin;
    return {offset % placement.xAxis, offset % placement.yAxis, offset % placement.zAxis};
}

SlabBox BoxOf(const Transf3d& placement, const std::vector<Edge*>& edges)
{
    SlabBox box;
    for (const Edge* edge : edges)
        box.add(InSlabFrame(placement, edge->point()));
    return box;
}

SlabBox BoxOf(const Body& body)
{
    SlabBox box;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        box.add(vertex->point());
    return box;
}

Plane TopOf(const Transf3d& placement)
{
    return {placement * Point3d(0, 0, kThickness), placement * Vector3d::kZDir};
}

Plane BottomOf(const Transf3d& placement)
{
    return {placement.origin, placement * Vector3d::kZDir};
}

/// The holes that a face of `plane` has in each lump, in order.
std::vector<std::size_t> HolesByLump(const Body& body, const Plane& plane)
{
    std::vector<std::size_t> counts;
    for (const Body& lump : body.lumps())
        counts.push_back(HolesIn(lump, plane).size());
    std::sort(counts.begin(), counts.end());
    return counts;
}

struct FarCase
{
    const char* name;
    char operation;
    Body tool;
    double volume;
    int faceCount;
    int vertexCount;
    std::vector<std::size_t> topHolesByLump;
    std::size_t bottomHoles;
};

std::vector<FarCase> FarCases()
{
    const double drilledVolume = DrilledVolume();
    const double square = kSquareSide * kSquareSide;
    const double round = FacetedArea(kRoundRadius, kRoundFacets);
    const double low = -kOverreach;
    const double high = kThickness + kOverreach;
    return {
        {"a further hole far from the others",
         '-',
         ToolFor(SquareHole(5000, 1500)),
         drilledVolume - kThickness * square,
         kDrilledFaces + 4,
         kDrilledVertices + 8,
         {21},
         21},
        // Its footprint becomes a hole of the top face.
        {"a block on the top far from the holes",
         '+',
         Box({4900, 1400, kThickness}, {5100, 1600, 300}),
         drilledVolume + 100 * square,
         kDrilledFaces + 5,
         kDrilledVertices + 8,
         {21},
         20},
        // A square hole of 200 and the tool, a step of 100 along both axes away, make one opening with
        // eight corners.
        {"overlapping a square hole",
         '-',
         Box({500, 750, low}, {700, 950, high}),
         drilledVolume - kThickness * (square - 100 * 100),
         kDrilledFaces - 4 + 8,
         kDrilledVertices - 8 + 16,
         {20},
         20},
        {"swallowing a square hole",
         '-',
         Box({350, 600, low}, {650, 900, high}),
         drilledVolume - kThickness * (300 * 300 - square),
         kDrilledFaces,
         kDrilledVertices,
         {20},
         20},
        // Two box-shaped lumps, the first with one hole of each kind.
        {"sawn through between two columns",
         '-',
         Box({950, -kOverreach, low}, {1050, kWidth + kOverreach, high}),
         drilledVolume - kThickness * 100 * kWidth,
         kDrilledFaces + 6,
         kDrilledVertices + 8,
         {2, 18},
         20},
        // A rebate along the front top edge, with a floor, a back and two ends.
        {"a notch in the front edge",
         '-',
         Box({4900, -kOverreach, 100}, {5100, 100, high}),
         drilledVolume - 200 * 100 * 100,
         kDrilledFaces + 4,
         kDrilledVertices + 8,
         {20},
         20},
        // Three columns of holes are left, in a box of 2800 by 2800.
        {"intersected with a box round six holes",
         '*',
         Box({1100, 100, low}, {3900, 2900, high}),
         2800 * 2800 * kThickness - kThickness * 3 * (square + round),
         6 + 3 * 4 + 3 * kRoundFacets,
         8 + 3 * 8 + 3 * 2 * kRoundFacets,
         {6},
         6},
    };
}

/// The holes of the big faces of `body`, top and bottom, in order.
std::vector<Contour> HolesOfBigFaces(const Body& body, const Transf3d& placement)
{
    std::vector<Contour> holes = HolesIn(body, TopOf(placement));
    const std::vector<Contour> bottom = HolesIn(body, BottomOf(placement));
    holes.insert(holes.end(), bottom.begin(), bottom.end());
    std::sort(holes.begin(), holes.end());
    return holes;
}

/// Expects the holes of the big faces that the tool should leave as they are, and so the faces too, to
/// come out to the bit: in a subtraction or a union those clear of its box, in an intersection those
/// within it.
void ExpectUntouchedPartsKept(const Body& slab, const Body& result, const Transf3d& placement, char operation,
                              const SlabBox& tool)
{
    const std::vector<Contour> holesAfter = HolesOfBigFaces(result, placement);
    for (const Contour& hole : HolesOfBigFaces(slab, placement)) {
        SlabBox box;
        for (const Corner& corner : hole)
            box.add(InSlabFrame(placement, {corner[0], corner[1], corner[2]}));
        const bool isLeft = operation == '*' ? tool.holds(box) : !tool.overlaps(box);
        EXPECT_TRUE(!isLeft || std::binary_search(holesAfter.begin(), holesAfter.end(), hole))
            << "the hole from " << box.low.x << ", " << box.low.y << " is gone or changed";
    }
    if (operation == '*')
        return;
    EXPECT_TRUE(HaveTheSameFacesWhere(
        slab, result, [&](const Face& face) { return !tool.overlaps(BoxOf(placement, face.edges())); }));
}

TEST(FarFromTool, BooleansNearSomeHolesLeaveTheOthersToTheBit)
{
    const Body drilled = Drilled(ManyHoledSlab());
    ASSERT_TRUE(IsSolid(drilled, DrilledVolume(), kDrilledFaces));
    ASSERT_EQ(drilled.vertexCount(), kDrilledVertices);
    for (const FarCase& row : FarCases()) {
        for (unsigned seed = 0; seed < 3; ++seed) {
            SCOPED_TRACE(testing::Message() << row.name << ", seed " << seed);
            const Transf3d placement = Placement(seed);
            const Body slab = Placed(drilled, placement);
            const Body result = Combined(slab, row.operation, Placed(row.tool, placement));

            EXPECT_TRUE(IsSolid(result, row.volume, row.faceCount));
            EXPECT_EQ(result.vertexCount(), row.vertexCount);
            EXPECT_EQ(HolesByLump(result, TopOf(placement)), row.topHolesByLump);
            EXPECT_EQ(HolesIn(result, BottomOf(placement)).size(), row.bottomHoles);
            // Rounding in the placement may move the tool's own faces just off its box.
            ExpectUntouchedPartsKept(slab, result, placement, row.operation, BoxOf(row.tool).grownBy(1.0));
        }
    }
}

TEST(FarFromTool, RecessesAndBossesFarFromAHoleStay)
{
    // A recess 100 deep at each square hole, a boss 100 high at each eight-sided one.
    const Body recessed = Recessed(ManyHoledSlab(), 100, 100);
    // A recess has four sides and a floor, a boss its facets and a top.
    constexpr int kRecessedFaces = 6 + kHolesOfEachKind * (5 + kRoundFacets + 1);
    const double recessedVolume = kSlabVolume - kHolesOfEachKind * 100 * kSquareSide * kSquareSide +
                                  kHolesOfEachKind * 100 * FacetedArea(kRoundRadius, kRoundFacets);
    ASSERT_TRUE(IsSolid(recessed, recessedVolume, kRecessedFaces));
    ASSERT_EQ(recessed.vertexCount(), kDrilledVertices);

    const Body tool = ToolFor(SquareHole(5000, 1500));
    Body slab = recessed;
    slab -= tool;
    EXPECT_TRUE(IsSolid(slab, recessedVolume - kThickness * kSquareSide * kSquareSide, kRecessedFaces + 4));
    EXPECT_EQ(slab.vertexCount(), kDrilledVertices + 8);
    EXPECT_EQ(HolesIn(slab, TopOf({})).size(), 21U);
    EXPECT_EQ(HolesIn(slab, BottomOf({})).size(), 1U);
    const SlabBox toolBox = BoxOf(tool).grownBy(1.0);
    EXPECT_TRUE(HaveTheSameFacesWhere(
        recessed, slab, [&](const Face& face) { return !toolBox.overlaps(BoxOf({}, face.edges())); }));
}

/// The half-edge of the top face that runs along the side at y = 650 of the square hole at x = 500.
Edge* RimEdge(const Body& slab)
{
    for (const std::vector<Edge*>& contour : FaceAtHeight(slab, kThickness)->contours()) {
        for (Edge* edge : contour) {
            if (edge->point().y == 650 && edge->endPoint().y == 650 && edge->point().x < 1000)
                return edge;
        }
    }
    return nullptr;
}

/// The edge up the corner at 400, 650 of the same hole.
Edge* SideEdge(const Body& slab)
{
    const std::vector<Edge*> edges = EdgesWhere(slab, [](const Edge* edge) {
        return edge->point().x == 400 && edge->point().y == 650 && edge->endPoint().x == 400 &&
               edge->endPoint().y == 650;
    });
    return edges.empty() ? nullptr : edges[0];
}

/// A half-edge of the top face's outline.
Edge* OutlineEdge(const Body& slab)
{
    return FaceAtHeight(slab, kThickness)->contours().at(0).at(0);
}

// A boolean drops a vertex where two edges run straight on between the same two faces and have equal
// marks; a colour of its own on one of them keeps it.
TEST(FarFromTool, StraightVerticesFarFromTheToolGoUnlessTheirMarksDiffer)
{
    const struct
    {
        const char* name;
        Edge* (*edgeOf)(const Body&);
        bool isRecoloured;
        int addedVertices;
    } cases[] = {
        {"a hole's rim", RimEdge, false, 0},
        {"a hole's rim, one half coloured", RimEdge, true, 1},
        {"a hole's side", SideEdge, false, 0},
        {"a hole's side, one half coloured", SideEdge, true, 1},
        {"the slab's outline", OutlineEdge, false, 0},
    };
    const Body drilled = Drilled(ManyHoledSlab());
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Body slab = drilled;
        Edge* edge = row.edgeOf(slab);
        ASSERT_NE(edge, nullptr);
        Edge* secondHalf = slab.splitEdge(edge, edge->point() + edge->vector() / 2.0);
        if (row.isRecoloured)
            secondHalf->setColor(5, true);
        ASSERT_EQ(slab.vertexCount(), kDrilledVertices + 1);

        slab -= ToolFor(SquareHole(5000, 1500));
        EXPECT_TRUE(
            IsSolid(slab, DrilledVolume() - kThickness * kSquareSide * kSquareSide, kDrilledFaces + 4));
        EXPECT_EQ(slab.vertexCount(), kDrilledVertices + 8 + row.addedVertices);
    }
}

/// Each face with its loop, and the points of the body.
struct Snapshot
{
    LoopsOfFaces loops;
    std::vector<Corner> points;

    explicit Snapshot(const Body& body) : loops(LoopsOf(body))
    {
        for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
            points.push_back(CornerAt(vertex->point()));
    }
    bool operator==(const Snapshot&) const = default;
};

/// The body with every vertex at `height` moved 20 down.
Body WithLevelMovedDown(Body body, double height)
{
    std::vector<Vertex*> vertices;
    std::vector<Point3d> moved;
    for (Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().z == height) {
            vertices.push_back(vertex);
            moved.push_back(vertex->point() - Vector3d(0, 0, 20));
        }
    }
    body.moveVertices(vertices, moved);
    return body;
}

TEST(FarFromTool, AFailedBooleanLeavesAManyHoledSlabAsItWas)
{
    // A cube of 10 across the front face, turned inside out by moving its top through its bottom: alone it
    // is refused at once; beside a large box far off it gives the tool a positive volume, and the boolean
    // fails only when no tolerance gives a result that passes the checks.
    const Body cube = Box({5000, -5, 100}, {5010, 5, 110});
    const struct
    {
        const char* name;
        Body tool;
        ErrorCode error;
    } cases[] = {
        {"an inside-out cube", WithLevelMovedDown(cube, 110), eInvalidBody},
        {"a tool with an inside-out lump",
         WithLevelMovedDown(Combined(cube, '+', Box({20000, 0, 0}, {21000, 1000, 1000})), 110),
         eInconsistentGeometry},
    };
    const Body drilled = Drilled(ManyHoledSlab());
    for (const auto& row : cases) {
        for (const char operation : {'-', '+', '*'}) {
            SCOPED_TRACE(testing::Message() << row.name << " " << operation);
            Body slab = drilled;
            const Snapshot before(slab);
            int thrown = 0;
            try {
                Combine(slab, operation, row.tool);
            } catch (ErrorCode code) {
                thrown = code;
            }
            EXPECT_EQ(thrown, row.error);
            EXPECT_TRUE(Snapshot(slab) == before);
        }
    }
}

/// Six rows of ten eight-sided holes, a row every 500 from y = 250, each subtracted in turn.
TEST(FarFromTool, SixtyHolesOneAfterAnotherMakeTheirContours)
{
    constexpr int kRows = 6;
    constexpr int kHoles = kRows * 10;
    Body slab = Slab(kLength, kWidth, kThickness);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < 10; ++column)
            slab -= ToolFor(RoundHole(500.0 + 1000.0 * column, 250.0 + 500.0 * row));
    }
    const double volume = kSlabVolume - kHoles * kThickness * FacetedArea(kRoundRadius, kRoundFacets);
    EXPECT_TRUE(IsSolid(slab, volume, 6 + kHoles * kRoundFacets));
    EXPECT_EQ(slab.vertexCount(), 8 + kHoles * 2 * kRoundFacets);
    for (const Plane& plane : {TopOf({}), BottomOf({})}) {
        const std::vector<Contour> holes = HolesIn(slab, plane);
        EXPECT_EQ(holes.size(), static_cast<std::size_t>(kHoles));
        for (const Contour& hole : holes)
            EXPECT_EQ(hole.size(), static_cast<std::size_t>(kRoundFacets));
    }
}

TEST(FarFromTool, ASeamFlagWhereNoSeamIsGoesHoweverFarTheTool)
{
    // A rim edge of a round hole, between a facet and the top or the bottom face, made a seam by a client.
    const auto isRim = [](const Edge* edge) {
        return edge->face()->surface() && edge->partner() && !edge->partner()->face()->surface();
    };
    Body slab = Drilled(ManyHoledSlab());
    const std::vector<Edge*> rims = EdgesWhere(slab, isRim);
    ASSERT_FALSE(rims.empty());
    rims.front()->setApproxFlag(true);

    slab -= ToolFor(SquareHole(5000, 1500));
    EXPECT_TRUE(EdgesWhere(slab, [&](const Edge* edge) { return isRim(edge) && edge->isApprox(); }).empty());
    EXPECT_EQ(EdgesWhere(slab, isRim).size(), rims.size());
}

TEST(FarFromTool, FarHolesKeepTheirColours)
{
    constexpr Color kSlabColour = 1;
    constexpr Color kToolColour = 3;
    constexpr Color kHoleColour = 4;
    constexpr Color kEdgeColour = 7;
    Body slab = Drilled(ManyHoledSlab());
    slab.setColor(kSlabColour);
    // The facets of the eight-sided hole at x = 1500, and one edge between two of them.
    const auto isOfTheHole = [](const Face& face) {
        const SlabBox box = BoxOf({}, face.edges());
        return box.low.x > 1300 && box.high.x < 1700 && box.low.y > 2100;
    };
    for (Face* face = slab.faceList(); face; face = face->next()) {
        if (isOfTheHole(*face))
            face->setColor(kHoleColour);
    }
    const std::vector<Edge*> upright = EdgesWhere(
        slab, [&](const Edge* edge) { return isOfTheHole(*edge->face()) && edge->vector().z > 0.0; });
    ASSERT_FALSE(upright.empty());
    upright[0]->setColor(kEdgeColour, true);
    const std::array<Corner, 2> colouredEnds = EndsOf(*upright[0]);
    Body tool = ToolFor(SquareHole(5000, 1500));
    tool.setColor(kToolColour);

    const Body before = slab;
    slab -= tool;
    const auto isColoured = [](Color colour) {
        return [colour](const Face& face) { return face.color() == colour; };
    };
    EXPECT_EQ(FacesWhere(slab, isColoured(kHoleColour)).size(), static_cast<std::size_t>(kRoundFacets));
    EXPECT_TRUE(HaveTheSameFacesWhere(before, slab, isColoured(kHoleColour)));
    EXPECT_EQ(FacesWhere(slab, isColoured(kToolColour)).size(), 4U);
    EXPECT_EQ(FacesWhere(slab, isColoured(kSlabColour)).size(),
              static_cast<std::size_t>(kDrilledFaces - kRoundFacets));
    const std::vector<Edge*> coloured =
        EdgesWhere(slab, [](const Edge* edge) { return edge->color() == kEdgeColour; });
    ASSERT_EQ(coloured.size(), 2U);
    EXPECT_EQ(coloured[0]->partner(), coloured[1]);
    EXPECT_EQ(EndsOf(*coloured[0]), colouredEnds);
}

/// Every face's half-edges name it, pair up and start at vertices of the body's own list, which holds as
/// many as it counts, as the face list does.
void ExpectSoundlyLinked(const Body& body)
{
    std::set<const Vertex*> vertices;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        vertices.insert(vertex);
    EXPECT_EQ(std::ssize(vertices), body.vertexCount());
    int faceCount = 0;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        ++faceCount;
        for (const Edge* edge : face->edges()) {
            ASSERT_EQ(edge->face(), face);
            ASSERT_EQ(edge->partner()->partner(), edge);
            ASSERT_TRUE(vertices.contains(edge->vertex()));
        }
    }
    EXPECT_EQ(faceCount, body.faceCount());
}

/// A slab of 1000 x 100 x 10 with square holes of 10 at `starts` along x, from y 45 to 55.
SlabLayout SmallSlabWithSquareHoles(const std::vector<double>& starts)
{
    SlabLayout slab{1000, 100, 10, {}};
    for (const double start : starts)
        slab.holes.push_back(ThroughHole::square({start + 5, 50, 0}, 10));
    return slab;
}

TEST(FarFromTool, ABooleanThatLeavesFewerPartsNearTheToolClosesTheGapsInTheStores)
{
    // The tool takes two holes into one larger opening; the three holes far from it stay. Fewer faces and
    // vertices come back than were taken away, so the parts at the end of the stores fill the gaps; the
    // faces are walked for the half-edges of a vertex moved where the walk round it gives up.
    Body walked = Drilled(SmallSlabWithSquareHoles({100, 200, 700, 800, 900}));
    EXPECT_TRUE(TakesFallback(faults::Fallback::stepsRoundVertex, [&] {
        walked -= Box({50, 20, 0}, {300, 80, 10});
    }));
    Body slab = Drilled(SmallSlabWithSquareHoles({100, 200, 700, 800, 900}));
    slab -= Box({50, 20, 0}, {300, 80, 10});
    EXPECT_EQ(LoopsOf(walked).size(), LoopsOf(slab).size());
    for (std::size_t face = 0; face < LoopsOf(slab).size(); ++face)
        EXPECT_EQ(LoopsOf(walked)[face].second, LoopsOf(slab)[face].second) << face;
    const double volume = 1000.0 * 100 * 10 - 250.0 * 60 * 10 - 3 * 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(slab, volume, 6 + 4 + 3 * 4));
    EXPECT_EQ(slab.vertexCount(), 8 + 8 + 3 * 8);
    EXPECT_EQ(FaceAtHeight(slab, 10)->contours().size(), 5U);
    ExpectSoundlyLinked(slab);

    // The body, and a copy of it, go on working.
    Body copy = slab;
    copy -= Box({500, 45, 0}, {510, 55, 10});
    EXPECT_TRUE(IsSolid(copy, volume - 1000.0, 6 + 4 + 4 * 4));
    ExpectSoundlyLinked(copy);
    // An island in the opening, apart from the slab.
    slab += Box({60, 30, 0}, {290, 70, 10});
    EXPECT_TRUE(IsSolid(slab, volume + 230.0 * 40 * 10, 6 + 4 + 3 * 4 + 6));
    ExpectSoundlyLinked(slab);
}

TEST(FarFromTool, ABodyWhoseLastPartsWentWithTheToolCanBeCopiedAndCutAgain)
{
    // The holes that the tool takes were made last, so their parts lay at the ends of the stores, which
    // shrink; the half-edges left over from them must not point there.
    Body slab = Drilled(SmallSlabWithSquareHoles({700, 800, 900, 100, 200}));
    slab -= Box({50, 20, 0}, {300, 80, 10});
    const Body copy = slab;
    Body cut = copy;
    cut -= Box({500, 45, 0}, {510, 55, 10});
    const double volume = 1000.0 * 100 * 10 - 250.0 * 60 * 10 - 3 * 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(copy, volume, 6 + 4 + 3 * 4));
    EXPECT_TRUE(IsSolid(cut, volume - 1000.0, 6 + 4 + 4 * 4));
    ExpectSoundlyLinked(cut);
}

TEST(FarFromTool, AMirroredSlabClosesTheGapsOfCutsThatJoinHoles)
{
    // A mirror turns every loop, so that the vertices no longer know the half-edges that leave them: those
    // of the parts that move into the gaps at the second cut are found by walking the faces.
    const Transf3d mirror({0, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    Body slab = Drilled(SmallSlabWithSquareHoles({100, 200, 700, 800, 400, 900}));
    slab -= Box({50, 20, 0}, {300, 80, 10});
    slab.transform(mirror);
    slab -= Placed(Box({650, 20, 0}, {850, 80, 10}), mirror);
    const double volume = 1000.0 * 100 * 10 - (250.0 + 200.0) * 60 * 10 - 2 * 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(slab, volume, 6 + 2 * 4 + 2 * 4));
    EXPECT_EQ(slab.vertexCount(), 8 + 2 * 8 + 2 * 8);
    ExpectSoundlyLinked(slab);
    slab -= Placed(Box({500, 45, 0}, {510, 55, 10}), mirror);
    EXPECT_TRUE(IsSolid(slab, volume - 1000.0, 6 + 2 * 4 + 3 * 4));
    ExpectSoundlyLinked(slab);
}

TEST(FarFromTool, APinStandingFreeInAHoleKeepsItsPlaceWhenAHoleIsCutFarAway)
{
    // The pin is a lump of its own, as high as the slab, in a hole that it does not touch.
    Body slab = Drilled(SmallSlabWithSquareHoles({}));
    slab -= Box({100, 30, 0}, {140, 70, 10});
    slab += Box({110, 40, 0}, {130, 60, 10});
    slab -= Box({700, 45, 0}, {710, 55, 10});
    const double volume = 1000.0 * 100 * 10 - 40.0 * 40 * 10 + 20.0 * 20 * 10 - 10.0 * 10 * 10;
    EXPECT_TRUE(IsSolid(slab, volume, 6 + 4 + 6 + 4));
    EXPECT_EQ(slab.lumps().size(), 2U);
    ExpectSoundlyLinked(slab);
}

TEST(FarFromTool, APinThroughAHoleIsCutWhereTheToolReachesIt)
{
    // The pin stands through a hole that it does not touch, and out of it above and below, so that its
    // faces reach out of the hole's box. The tool meets the pin well clear of the slab and its hole.
    struct Case
    {
        const char* name;
        Body tool;
        char operation;
        double pinBottom;
        double pinTop;
    };
    const Case cases[] = {
        {"its top cut off", Box({105, 35, 40}, {135, 65, 70}), '-', -50, 40},
        {"its foot cut off", Box({105, 35, -70}, {135, 65, -30}), '-', -30, 60},
        {"a block set on it", Box({110, 40, 60}, {130, 60, 80}), '+', -50, 80},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Body slab = Drilled(SmallSlabWithSquareHoles({}));
        slab -= Box({100, 30, 0}, {140, 70, 10});
        slab += Box({110, 40, -50}, {130, 60, 60});
        ASSERT_EQ(slab.lumps().size(), 2U);
        Combine(slab, test.operation, test.tool);
        const double volume = 1000.0 * 100 * 10 - 40.0 * 40 * 10 + 20.0 * 20 * (test.pinTop - test.pinBottom);
        EXPECT_TRUE(IsSolid(slab, volume, 6 + 4 + 6));
        EXPECT_EQ(slab.lumps().size(), 2U);
        ExpectSoundlyLinked(slab);
    }
}

TEST(FarFromTool, EachFallbackComesToTheSameSolid)
{
    // A square hole cut into the drilled slab, where each quicker way is given up once on purpose: the
    // copy of what lies near the tool, the boolean on it, the far holes' return into the result, bridging
    // with a clear view, and mending the loop of a face that takes far holes back. The slab and its holes
    // come out the same, a bridge joins each hole, and the stores hold no more half-edges.
    using faults::Fallback;
    const Body tool = ToolFor(SquareHole(5000, 1500));
    const Body quick = Combined(Drilled(ManyHoledSlab()), '-', tool);
    for (const Fallback fallback : {Fallback::nearPartsPaired, Fallback::nearTool, Fallback::farHolesPlaced,
                                    Fallback::clearView, Fallback::mendedLoop}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        Body slab = Drilled(ManyHoledSlab());
        EXPECT_TRUE(TakesFallback(fallback, [&] { slab -= tool; }));
        EXPECT_TRUE(
            IsSolid(slab, DrilledVolume() - kThickness * kSquareSide * kSquareSide, kDrilledFaces + 4));
        EXPECT_EQ(slab.vertexCount(), kDrilledVertices + 8);
        EXPECT_TRUE(HaveTheSameContours(slab, quick));
        // As many contours, joined by as many bridges: the half-edges of the bridges given up are used again.
        EXPECT_EQ(Topology::of(std::as_const(slab)).storedEdgeCount(), Topology::of(quick).storedEdgeCount());
        if (fallback != Fallback::clearView) {
            EXPECT_TRUE(HasClearBridges(slab));
        }
        ExpectSoundlyLinked(slab);
    }
}

TEST(FarFromTool, FarHolesBridgedWithoutAClearViewComeBackWhole)
{
    // A block set on the end of a drilled slab that keeps no record, so that the top and the bottom face,
    // which hold every hole and cover them all in the copy of what lies near the block, are bridged afresh
    // as the holes come back. Bridging with a clear view is given up there, and bridging without one joins
    // every hole all the same: the slab comes out whole, with the contours that a clear view gives.
    const Body block = Box({kLength, 1000, 0}, {kLength + 500, 2000, kThickness});
    Body slab = Drilled(ManyHoledSlab());
    Topology::of(std::as_const(slab)).caches().farGroupsChanged();
    const Body quick = Combined(slab, '+', block);
    EXPECT_TRUE(TakesFallback(faults::Fallback::clearView, [&] { slab += block; }));
    EXPECT_TRUE(IsSolid(slab, DrilledVolume() + 500.0 * 1000 * kThickness, kDrilledFaces + 4));
    EXPECT_EQ(slab.vertexCount(), kDrilledVertices + 8);
    EXPECT_TRUE(HaveTheSameContours(slab, quick));
    ExpectSoundlyLinked(slab);
}

} // namespace
} // namespace Solids
