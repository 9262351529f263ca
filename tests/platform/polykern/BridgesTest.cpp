#include "BridgeChecks.h"

#include "PolykernPoint2d.h"
#include "detail/Topology.h"
#include "support/Slabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>
#include <utility>

namespace Solids {
namespace {

constexpr double kPitch = 100.0;
constexpr double kThickness = 10.0;

/// The ends of a bridge, the lower first, x, y and z of each.
using Bridge = std::array<double, 6>;

bool IsBefore(const Point3d& one, const Point3d& other)
{
    return std::tie(one.x, one.y, one.z) < std::tie(other.x, other.y, other.z);
}

/// The bridges of the top face, in the order of their ends.
std::vector<Bridge> TopBridges(const Body& slab)
{
    std::vector<Bridge> bridges;
    for (const Edge* edge : FaceAtHeight(slab, kThickness)->edges()) {
        const Point3d& from = edge->point();
        const Point3d& to = edge->endPoint();
        if (edge->isBridge() && IsBefore(from, to))
            bridges.push_back({from.x, from.y, from.z, to.x, to.y, to.z});
    }
    std::sort(bridges.begin(), bridges.end());
    return bridges;
}

/// A square tool through the slab whose base begins at its corner `firstCorner`.
Body SquareTool(int row, int column, int firstCorner)
{
    const double left = kPitch * column + 40.0;
    const double bottom = kPitch * row + 40.0;
    std::vector<Point3d> base{
        {left, bottom, 0}, {left + 20, bottom, 0}, {left + 20, bottom + 20, 0}, {left, bottom + 20, 0}};
    std::rotate(base.begin(), base.begin() + firstCorner, base.end());
    return Prism(base, {0, 0, kThickness});
}

/// A slab with `side` by `side` square holes at one pitch in both directions, drilled in an order and
/// from first corners that `seed` shuffles. Every hole has equally short bridges to its neighbours, and
/// between two neighbours there are two equally short ones. `isBridgedAfresh` bridges the faces afresh
/// after each subtraction, forgetting how they were bridged before.
Body GridOfHoles(int side, unsigned seed, bool isBridgedAfresh = false)
{
    std::vector<int> holes(side * side);
    for (int hole = 0; hole < side * side; ++hole)
        holes[hole] = hole;
    std::mt19937 random(seed);
    if (seed > 0)
        std::shuffle(holes.begin(), holes.end(), random);
    Body slab = Slab(kPitch * side, kPitch * side, kThickness);
    for (const int hole : holes) {
        slab -= SquareTool(hole / side, hole % side, seed > 0 ? static_cast<int>(random() % 4) : 0);
        if (isBridgedAfresh)
            BridgeAfresh(slab);
    }
    return slab;
}

TEST(Bridges, SearchedAfreshDependNeitherOnTheOrderOfTheContoursNorOnTheirFirstCorners)
{
    // The edges of a few holes are searched one by one; from 64 contours on, the contours are swept and
    // their edges filed in a grid. A face that gains holes one by one keeps the bridges it had, so only
    // a face bridged afresh is free of the order in which its holes came.
    for (const int side : {3, 8}) {
        const std::vector<Bridge> bridges = TopBridges(GridOfHoles(side, 0, true));
        ASSERT_EQ(bridges.size(), static_cast<std::size_t>(side * side));
        for (unsigned seed = 1; seed <= 3; ++seed) {
            EXPECT_TRUE(HasClearBridges(GridOfHoles(side, seed)))
                << side << " by " << side << ", seed " << seed;
            EXPECT_EQ(TopBridges(GridOfHoles(side, seed, true)), bridges)
                << side << " by " << side << ", seed " << seed;
        }
    }
}

/// Whether the bodies have the same faces with the same loops: half-edge for half-edge from the first,
/// the same points to the bit and bridges in the same places.
testing::AssertionResult HaveTheSameLoops(const Body& body, const Body& other)
{
    if (body.faceCount() != other.faceCount())
        return testing::AssertionFailure() << body.faceCount() << " faces for " << other.faceCount();
    int index = 0;
    for (const Face *face = body.faceList(), *otherFace = other.faceList(); face;
         face = face->next(), otherFace = otherFace->next(), ++index) {
        const std::vector<Edge*> edges = face->edges();
        const std::vector<Edge*> otherEdges = otherFace->edges();
        if (edges.size() != otherEdges.size())
            return testing::AssertionFailure()
                   << "face " << index << " has " << edges.size() << " half-edges for " << otherEdges.size();
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            const Point3d& point = edges[edge]->point();
            const Point3d& otherPoint = otherEdges[edge]->point();
            if (std::tie(point.x, point.y, point.z) != std::tie(otherPoint.x, otherPoint.y, otherPoint.z) ||
                edges[edge]->isBridge() != otherEdges[edge]->isBridge())
                return testing::AssertionFailure() << "face " << index << " differs at half-edge " << edge;
        }
    }
    return testing::AssertionSuccess();
}

constexpr double kGridPitch = 1000.0;

/// A slab that loses one hole after the other, beside a copy whose faces are bridged afresh after each.
class DrilledSlab
{
public:
    DrilledSlab(double width, double depth)
        : m_width(width), m_depth(depth), m_body(Slab(width, depth, kThickness)), m_fresh(m_body.copy())
    {}

    void drill(const Body& tool)
    {
        m_body -= tool;
        m_fresh -= tool;
        BridgeAfresh(m_fresh);
    }

    /// The ends of the first bridge of the top face between two holes.
    std::pair<Point3d, Point3d> bridgeBetweenHoles() const
    {
        for (const Edge* edge : FaceAtHeight(m_body, kThickness)->edges()) {
            if (edge->isBridge() && !isOnOutline(edge->point()) && !isOnOutline(edge->endPoint()))
                return {edge->point(), edge->endPoint()};
        }
        return {};
    }

    /// Moves the edge of the hole about `center` that lies farthest along x, down through the slab, to
    /// `place`, in the slab and in the copy alike. The hole's sides stay flat.
    void pullOutAHole(const Point3d& center, const Point2d& place)
    {
        for (Body* body : {&m_body, &m_fresh}) {
            std::vector<Vertex*> pulled;
            for (Vertex* vertex = body->vertexList(); vertex; vertex = vertex->next()) {
                const Point3d& point = vertex->point();
                if (std::abs(point.y - center.y) >= kGridPitch / 2 ||
                    std::abs(point.x - center.x) >= kGridPitch / 2)
                    continue;
                if (!pulled.empty() && point.x > pulled.front()->point().x)
                    pulled.clear();
                if (pulled.empty() || point.x == pulled.front()->point().x)
                    pulled.push_back(vertex);
            }
            std::vector<Point3d> places;
            for (const Vertex* vertex : pulled)
                places.emplace_back(place.x, place.y, vertex->point().z);
            body->moveVertices(pulled, places);
        }
    }

    const Body& body() const { return m_body; }
    const Body& fresh() const { return m_fresh; }

private:
    bool isOnOutline(const Point3d& point) const
    {
        return point.x == 0.0 || point.y == 0.0 || point.x == m_width || point.y == m_depth;
    }

    double m_width;
    double m_depth;
    Body m_body;
    Body m_fresh;
};

/// Drills round holes on a grid of `side` by `side` from `corner` on, checking the bridges on the way.
void DrillGrid(DrilledSlab& slab, const Point3d& corner, int side)
{
    const std::vector<Point3d> centers = GridPoints(corner, kGridPitch, side, side);
    for (std::size_t hole = 0; hole < centers.size(); ++hole) {
        slab.drill(RoundTool(centers[hole], 100.0, 8, 0.0, kThickness));
        ASSERT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "hole " << hole;
    }
}

TEST(Bridges, OfAFaceThatGainsHolesOnAndBesideItsBridgesHaveAClearView)
{
    DrilledSlab slab(9 * kGridPitch, 9 * kGridPitch);
    DrillGrid(slab, {0.5 * kGridPitch, 0.5 * kGridPitch, 0}, 9);

    // A hole on an old bridge blocks it, one beside it does not; one across two holes merges them.
    const auto besideABridge = [&](double offset) {
        const auto [from, to] = slab.bridgeBetweenHoles();
        const Vector3d side = Vector3d(-(to - from).y, (to - from).x, 0.0).normalize();
        return from + (to - from) * 0.5 + side * offset;
    };
    slab.drill(RoundTool(besideABridge(0.0), 5.0, 8, 0.0, kThickness));
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "on a bridge";
    slab.drill(RoundTool(besideABridge(60.0), 20.0, 8, 0.0, kThickness));
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "beside a bridge";
    slab.drill(RoundTool({kGridPitch, 0.5 * kGridPitch, 0.0}, 0.55 * kGridPitch, 24, 0.0, kThickness));
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "across two holes";
}

TEST(Bridges, OfAFaceThatGainsHolesAreJoinedAgainWhereANewOneBlocksAnOldOne)
{
    // A hole whose centre lies 3200 from the nearest of a grid of 64 hangs on it by a long bridge. A slit
    // across that bridge blocks it, and the hole is joined to the grid again past the slit.
    DrilledSlab slab(40 * kGridPitch, 40 * kGridPitch);
    DrillGrid(slab, {16.5 * kGridPitch, 16.5 * kGridPitch, 0}, 8);
    slab.drill(RoundTool({26.7 * kGridPitch, 20.5 * kGridPitch, 0}, 100.0, 8, 0.0, kThickness));
    ASSERT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh()));
    slab.drill(
        Box({25.2 * kGridPitch, 15.5 * kGridPitch, 0}, {25.22 * kGridPitch, 25.5 * kGridPitch, kThickness}));
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh()));
}

TEST(Bridges, OfAFaceWhoseHoleWasMovedSinceTheLastBooleanAreThoseOfBridgingItAfresh)
{
    // After the last boolean, an edge of a hole of the grid is pulled out to within 200 of the hole
    // beyond it along the diagonal, which the grid's bridges never join it to. The hole keeps its
    // half-edges, and stays clear of the next tool, but the bridging must see its corners where they are.
    DrilledSlab slab(9 * kGridPitch, 9 * kGridPitch);
    DrillGrid(slab, {0.5 * kGridPitch, 0.5 * kGridPitch, 0}, 8);
    slab.pullOutAHole({3.5 * kGridPitch, 3.5 * kGridPitch, 0}, {4.3 * kGridPitch, 4.3 * kGridPitch});
    slab.drill(RoundTool({8.5 * kGridPitch, 8.5 * kGridPitch, 0}, 100.0, 8, 0.0, kThickness));
    EXPECT_TRUE(HaveTheSameLoops(slab.body(), slab.fresh()));
}

TEST(Bridges, OfAFaceThatGainsAHoleStayWhereTheHoleDoesNotComeNear)
{
    // The last hole of the grid comes to faces of the outline and 63 holes; the bridges between the
    // holes that lie away from it stay as they were, on both faces.
    DrilledSlab slab(9 * kGridPitch, 9 * kGridPitch);
    DrillGrid(slab, {0.5 * kGridPitch, 0.5 * kGridPitch, 0}, 7);
    const Body before = slab.body();
    const Body tool = RoundTool({7.5 * kGridPitch, 7.5 * kGridPitch, 0}, 100.0, 8, 0.0, kThickness);
    slab.drill(tool);
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh()));
    for (const double height : {0.0, kThickness}) {
        EXPECT_TRUE(KeepsBridgesAwayFrom(*FaceAtHeight(before, height), *FaceAtHeight(slab.body(), height),
                                         tool, 100.0))
            << "at " << height;
    }
}

/// Drills a grid of 8 by 8 round holes, and two square holes, 400 wide, that touch at `corner`, the one
/// below and to the left of it, the other above and to the right.
void DrillGridAndTouchingSquares(DrilledSlab& slab, const Point3d& corner)
{
    DrillGrid(slab, {0.5 * kGridPitch, 0.5 * kGridPitch, 0}, 8);
    slab.drill(Box(corner + Vector3d(-400, -400, 0), corner + Vector3d(0, 0, kThickness)));
    slab.drill(Box(corner, corner + Vector3d(400, 400, kThickness)));
}

TEST(Bridges, OfAFaceThatGainsAHoleBesideACornerPassedTwiceHaveAClearView)
{
    // Two square holes that touch at a corner make one contour, which passes the corner twice, each time
    // opening to one side. A small hole beside the corner has its shortest bridge from there; on one of
    // the big faces, which see the corner mirrored, the first passage opens away from the new hole, and
    // the bridge must leave from the other. So it must where a small hole beside the far corner of the
    // upper square came first, and hangs on it by a shorter bridge made before.
    const Point3d corner{9 * kGridPitch, 5 * kGridPitch, 0};
    const struct
    {
        const char* name;
        bool isAfterAHoleBesideTheFarCorner;
    } cases[] = {{"alone", false}, {"after a hole beside the far corner", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Vector3d& side : {Vector3d(-100, 100, 0), Vector3d(100, -100, 0)}) {
            DrilledSlab slab(10 * kGridPitch, 10 * kGridPitch);
            DrillGridAndTouchingSquares(slab, corner);
            ASSERT_EQ(FaceAtHeight(slab.body(), kThickness)->contours().size(), 66u);
            if (c.isAfterAHoleBesideTheFarCorner) {
                slab.drill(RoundTool(corner + Vector3d(450, 450, 0), 20.0, 8, 0.0, kThickness));
                ASSERT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "beside the far corner";
            }

            slab.drill(RoundTool(corner + side, 30.0, 8, 0.0, kThickness));
            EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh())) << "beside " << side.x;
        }
    }
}

/// The length of a bridge.
double LengthOf(const Bridge& bridge)
{
    return std::hypot(bridge[3] - bridge[0], bridge[4] - bridge[1], bridge[5] - bridge[2]);
}

/// Drills 8 by 8 square holes, 200 wide at a pitch of 1000, from `corner` on.
void DrillSquares(DrilledSlab& slab, const Point3d& corner)
{
    for (const Point3d& low : GridPoints(corner, kGridPitch, 8, 8))
        slab.drill(Box(low, low + Vector3d(200, 200, kThickness)));
}

constexpr double kWideSlab = 40 * kGridPitch;

/// Whether the top face of `body` has the bridges of `gridCount` grids of squares that `DrillSquares`
/// drilled: 63 of 800 in each grid, and `others`, which join the grids to each other and to the outline.
testing::AssertionResult HasTheBridgesOfGrids(const Body& body, int gridCount,
                                              const std::vector<Bridge>& others)
{
    const std::vector<Bridge> bridges = TopBridges(body);
    if (bridges.size() != 63 * gridCount + others.size())
        return testing::AssertionFailure() << bridges.size() << " bridges";
    const auto shortCount = std::count_if(bridges.begin(), bridges.end(),
                                          [](const Bridge& bridge) { return LengthOf(bridge) == 800.0; });
    if (shortCount != 63 * gridCount)
        return testing::AssertionFailure() << shortCount << " bridges of 800";
    for (const Bridge& expected : others) {
        if (std::find(bridges.begin(), bridges.end(), expected) == bridges.end())
            return testing::AssertionFailure()
                   << "no bridge from x " << expected[0] << " to x " << expected[3];
    }
    return testing::AssertionSuccess();
}

/// Whether the top face of `body` has the bridges of the grids of squares that
/// `JoinGroupsOfHolesFarApartByTheShortestBridgeBetweenThem` drills.
testing::AssertionResult HasTheBridgesOfTwoGrids(const Body& body)
{
    const Bridge betweenGrids{17200, 16000, kThickness, 23200, 16000, kThickness};
    const Bridge toOutline{30400, 16000, kThickness, kWideSlab, 0, kThickness};
    return HasTheBridgesOfGrids(body, 2, {betweenGrids, toOutline});
}

TEST(Bridges, JoinGroupsOfHolesFarApartByTheShortestBridgeBetweenThem)
{
    // Two grids of 8 by 8 square holes lie 6000 apart in the middle of a slab 40000 wide, much farther
    // apart than neighbouring holes. The holes of each grid are joined by 63 bridges of 800; the grids by
    // one of 6000, the lowest of 16 as short; the outline by the shortest way from one of its corners to a
    // hole. The copy bridged afresh searches the pairs of far contours; the slab, which keeps its bridges
    // as the second grid comes, need only see clear.
    DrilledSlab slab(kWideSlab, kWideSlab);
    DrillSquares(slab, {10000, 16000, 0});
    DrillSquares(slab, {23200, 16000, 0});
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh()));
    EXPECT_TRUE(HasTheBridgesOfTwoGrids(slab.fresh()));
}

TEST(Bridges, JoinGroupsOfHolesAtDifferentGapsByTheShortestBridgeAcrossEach)
{
    // Three grids of 8 by 8 square holes: the second 4000 to the right of the first, the third 6000 above
    // the second, both gaps much wider than the holes' spacing. Across each gap, one bridge joins the
    // grids, the lowest of 16 as short; the pairs across the wider gap only come up after the first two
    // grids are joined. The outline hangs on the nearest hole by the shortest way from one of its corners.
    // No bridge is blocked, so the copy bridged afresh finds them all with a clear view. The slab, which
    // keeps its bridges as each grid comes, need only see clear.
    DrilledSlab slab(kWideSlab, kWideSlab);
    for (const Point3d& corner :
         {Point3d(4000, 16000, 0), Point3d(15200, 16000, 0), Point3d(15200, 29200, 0)})
        DrillSquares(slab, corner);
    const Bridge acrossNarrowGap{11200, 16000, kThickness, 15200, 16000, kThickness};
    const Bridge acrossWideGap{15200, 23200, kThickness, 15200, 29200, kThickness};
    const Bridge toOutline{0, kWideSlab, kThickness, 15200, 36400, kThickness};
    EXPECT_TRUE(HasTheBridgesOfGrids(slab.fresh(), 3, {acrossNarrowGap, acrossWideGap, toOutline}));
    EXPECT_TRUE(IsSoundlyBridgedAs(slab.body(), slab.fresh()));
}

TEST(Bridges, JoinWideHolesFarBeyondTheOthersByTheShortestBridgeToThem)
{
    // Two holes of 2000 by 1900, 1000 apart, lie 14800 to the right of a grid of 8 by 8 square holes,
    // farther than the grid is wide, and nearer to it than to any corner of the outline. Their shortest
    // bridge to the grid runs from the lower left corner of the nearer one to the nearest corner of the
    // grid's right column.
    DrilledSlab slab(kWideSlab, kWideSlab);
    DrillSquares(slab, {10000, 16000, 0});
    slab.drill(Box({32000, 18750, 0}, {34000, 20650, kThickness}));
    slab.drill(Box({35000, 18750, 0}, {37000, 20650, kThickness}));
    const Bridge toGrid{17200, 19000, kThickness, 32000, 18750, kThickness};
    for (const Body* body : {&slab.body(), &slab.fresh()}) {
        const std::vector<Bridge> bridges = TopBridges(*body);
        EXPECT_NE(std::find(bridges.begin(), bridges.end(), toGrid), bridges.end());
    }
}

/// The half-edge that stands for the vertex lying alone in `face`, once its bridges are taken out.
Edge* LoneVertexOf(Topology& topology, const Face* face)
{
    for (Edge* contour : bridging::unbridge(topology, face)) {
        if (contour->next() == contour)
            return contour;
    }
    return nullptr;
}

TEST(Bridges, AreRefusedBetweenContoursThatNoBridgeJoins)
{
    // Lone vertices above each other in the top and the bottom of a slab, given to the top as its only
    // contours, lie at one point of its plane: neither holds the other, and no bridge of any length joins
    // them.
    Body slab = Slab(kPitch, kPitch, kThickness);
    Face* top = FaceAtHeight(slab, kThickness);
    Face* bottom = FaceAtHeight(slab, 0.0);
    slab.addVertex(top, {50, 50, kThickness});
    slab.addVertex(bottom, {50, 50, 0});
    Topology& topology = Topology::of(std::as_const(slab));
    const std::vector<Edge*> contours{LoneVertexOf(topology, top), LoneVertexOf(topology, bottom)};
    ASSERT_TRUE(contours[0] && contours[1]);
    EXPECT_EQ(ErrorOf([&] { bridging::bridgeContours(topology, top, contours); }), eInconsistentGeometry);
}

} // namespace
} // namespace Solids
