#include "BridgeChecks.h"

#include "bridging/Bridges.h"
#include "detail/FarParts.h"
#include "detail/Topology.h"
#include "support/Slabs.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

namespace Solids {
namespace {

constexpr double kPitch = 1000.0;
constexpr double kThickness = 10.0;
constexpr double kSlabSide = 9000.0;
constexpr int kGridSide = 8;

/// An eight-sided tool through the slab about the vertical through x, y, flush with its faces.
Body Pin(double x, double y, double radius)
{
    return RoundTool({x, y, 0.0}, radius, 8, 0.0, kThickness);
}

/// A slab with 8 by 8 round holes, whose big faces have enough contours to keep how they were bridged.
/// The band above the top row of holes is clear of bridges, and so is the rest of a slab wider than
/// `side`.
SlabLayout SlabWithAGridOfHoles(double side = kSlabSide)
{
    const std::vector<Point3d> centers = GridPoints({500, 500, 0}, kPitch, kGridSide, kGridSide);
    return {side, side, kThickness, RoundHoles(centers, 100, 8)};
}

/// The middle of the first bridge of the top face that joins two holes.
Point3d MiddleOfABridgeBetweenHoles(const Body& slab)
{
    const auto isOnOutline = [](const Point3d& point) {
        return point.x == 0.0 || point.y == 0.0 || point.x == kSlabSide || point.y == kSlabSide;
    };
    for (const Edge* edge : FaceAtHeight(slab, kThickness)->edges()) {
        if (edge->isBridge() && !isOnOutline(edge->point()) && !isOnOutline(edge->endPoint()))
            return edge->point() + edge->vector() / 2.0;
    }
    ADD_FAILURE() << "no bridge between holes";
    return {};
}

/// Pins at a pitch of 500 along the band above the holes, united into one tool.
Body RowOfPins(int count)
{
    Body pins;
    for (int pin = 0; pin < count; ++pin)
        pins += Pin(400 + 500.0 * pin, 8600, 20);
    return pins;
}

/// The same body, but bridged afresh and without what its last boolean kept, so that its next boolean
/// finds its far groups with a walk.
Body Forgetful(Body body)
{
    BridgeAfresh(body);
    return body;
}

/// The top face of the grid slab, placed.
const Face* TopFace(const Body& slab, const Transf3d& placement)
{
    return findFace(slab, Plane(placement * Point3d(0, 0, kThickness), placement * Vector3d::kZDir)).at(0);
}

TEST(KeptBridges, AToolKeepsTheBridgesThatItDoesNotComeNear)
{
    // Each big face has 65 contours. Whatever the tool, in a slab turned after its holes were made too,
    // the bridges between holes away from it stay, and those it comes near are made again with a clear
    // view.
    const Body slab = Drilled(SlabWithAGridOfHoles());
    const Transf3d turn =
        Transf3d::rotation({{kSlabSide / 2, kSlabSide / 2, 0}, Vector3d(1, 2, 3).normalize()}, 0.7);
    const Point3d onABridge = MiddleOfABridgeBetweenHoles(slab);
    const struct
    {
        const char* name;
        Body tool;
        Transf3d placement; ///< Of the slab and the tool alike.
    } cases[] = {
        {"a hole clear of the bridges", Pin(8600, 8600, 50), {}},
        {"a hole on a bridge", Pin(onABridge.x, onABridge.y, 5), {}},
        {"a tool across two holes", Box({500, 450, 0}, {1500, 550, kThickness}), {}},
        {"a tool that widens a hole", Box({550, 450, 0}, {700, 550, kThickness}), {}},
        {"many holes at once", RowOfPins(17), {}},
        {"a hole clear of the bridges in a turned slab", Pin(8600, 8600, 50), turn},
    };
    for (const auto& row : cases) {
        Body body = Placed(slab, row.placement);
        Body fresh = Forgetful(body);
        const Body tool = Placed(row.tool, row.placement);
        const Body before = body;
        body -= tool;
        fresh -= tool;
        EXPECT_TRUE(IsSoundlyBridgedAs(body, fresh)) << row.name;
        EXPECT_TRUE(
            KeepsBridgesAwayFrom(*TopFace(before, row.placement), *TopFace(body, row.placement), tool, 100.0))
            << row.name;
    }
}

TEST(KeptBridges, AWalkDueOnlyToGapsInTheFarGroupsKeepsTheBridgesAwayFromTheTool)
{
    // Each tool swallows the hole that the last one cut, whose far group goes and leaves gaps among the
    // numbers of the holes. Once most of them are gaps, the next boolean finds the far groups with a walk,
    // while the bridges are still those that the last boolean made, each with a clear view.
    Body slab = Drilled(SlabWithAGridOfHoles());
    bool hasWalked = false;
    for (int cut = 0; cut < 1000 && !hasWalked; ++cut) {
        hasWalked = !farGroupsOf(slab)->isContinued;
        const Body before = slab;
        const Body tool = Pin(8600, 8600, 20 + 0.25 * cut);
        slab -= tool;
        EXPECT_TRUE(KeepsBridgesAwayFrom(*TopFace(before, {}), *TopFace(slab, {}), tool, 100.0)) << cut;
    }
    EXPECT_TRUE(hasWalked);
}

TEST(KeptBridges, FacesSplitByASlotTakeTheirHolesBackMendedOrBridgedAfresh)
{
    // A slot between two columns of holes splits the top and the bottom in two, so the far holes are placed
    // hole by hole. Each half takes its holes back, mended from the bridges kept; where a piece is taken for
    // going into two faces, both are bridged afresh, and where a hole is taken for finding no face, the
    // whole body is worked on. Each way the slab is what geometry says, bridged as soundly as a slab bridged
    // afresh.
    const Body slab = Drilled(SlabWithAGridOfHoles());
    const Body slot = Box({4900, -10, -1}, {5100, kSlabSide + 10, kThickness + 1});
    Body fresh = Forgetful(slab);
    fresh -= slot;
    const double holes = kGridSide * kGridSide * FacetedArea(100, 8) * kThickness;
    const double volume = (kSlabSide - 200) * kSlabSide * kThickness - holes;
    for (const faults::Fallback fallback :
         {faults::Fallback::none, faults::Fallback::pieceInOneFace, faults::Fallback::holePlaced}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        Body cut = slab;
        if (fallback == faults::Fallback::none)
            cut -= slot;
        else
            EXPECT_TRUE(TakesFallback(fallback, [&] { cut -= slot; }));
        EXPECT_TRUE(IsSolid(cut, volume, 2 * 6 + kGridSide * kGridSide * 8));
        EXPECT_TRUE(IsSoundlyBridgedAs(cut, fresh));
    }
}

TEST(KeptBridges, AHoleFartherFromEveryContourThanTheBridgesIsJoinedToTheNearest)
{
    // In the middle of a slab four times as wide as the grid, a new hole lies nearly 15 m from the nearest
    // hole and farther from the outline's corners, where the longest bridge is 800 mm: the search about it
    // widens until it finds a contour to see.
    const double side = 4.0 * kSlabSide;
    Body slab = Drilled(SlabWithAGridOfHoles(side));
    Body fresh = Forgetful(slab);
    const Body before = slab;
    const Body hole = Pin(side / 2, side / 2, 50);
    slab -= hole;
    fresh -= hole;
    EXPECT_TRUE(IsSoundlyBridgedAs(slab, fresh));
    EXPECT_TRUE(KeepsBridgesAwayFrom(*FaceAtHeight(before, kThickness), *FaceAtHeight(slab, kThickness), hole,
                                     100.0));
}

/// The ends of the bridge of the top face whose middle is `middle`.
BridgeEnds BridgeThrough(const Body& slab, const Point3d& middle)
{
    for (const Edge* edge : FaceAtHeight(slab, kThickness)->edges()) {
        if (edge->isBridge() &&
            isSameBits((edge->point() + edge->vector() / 2.0).asVector(), middle.asVector()))
            return {edge->point(), edge->endPoint()};
    }
    ADD_FAILURE() << "no bridge through the point";
    return {};
}

TEST(KeptBridges, ANewHoleIsNotBridgedAcrossWhatKeepsItsPlace)
{
    // Something far enough from a new hole to keep its place lies between the hole and the contour
    // nearest to it: the hole's shortest way crosses it, so only it turns that way down.
    const Body grid = Drilled(SlabWithAGridOfHoles());
    const Point3d middle = MiddleOfABridgeBetweenHoles(grid);
    const BridgeEnds bridge = BridgeThrough(grid, middle);
    const Vector3d aside = Vector3d::kZDir.cross(bridge[1] - bridge[0]).normalize() * 20.0;
    const struct
    {
        const char* name;
        Body between; ///< Cut first, in a band above the holes or beside a bridge between them.
        Body hole;    ///< Cut next, with its nearest contour beyond what was cut first.
    } cases[] = {
        // The slit keeps its bridges, and its edges lie between the hole and the holes below.
        {"a slit", Box({3000, 8000, 0}, {6000, 8020, kThickness}), Pin(4500, 8300, 20)},
        // Two small holes 15 mm either side of a bridge between holes, farther from it than a far part
        // must lie from the tool: the bridge stays, between the new hole and the one cut before.
        {"a bridge kept", Pin(middle.x + aside.x, middle.y + aside.y, 5),
         Pin(middle.x - aside.x, middle.y - aside.y, 5)},
    };
    for (const auto& row : cases) {
        Body slab = grid;
        slab -= row.between;
        Body fresh = Forgetful(slab);
        const Body before = slab;
        slab -= row.hole;
        fresh -= row.hole;
        EXPECT_TRUE(IsSoundlyBridgedAs(slab, fresh)) << row.name;
        EXPECT_TRUE(KeepsBridgesAwayFrom(*FaceAtHeight(before, kThickness), *FaceAtHeight(slab, kThickness),
                                         row.hole, 10.0))
            << row.name;
    }
}

TEST(KeptBridges, ABridgeBesideANewHoleIsKept)
{
    // A small hole beside the middle of a bridge between holes is nearer to both its holes than they are
    // to each other, but does not block the bridge: the bridge stays, and the hole gets one of its own.
    Body slab = Drilled(SlabWithAGridOfHoles());
    const Point3d middle = MiddleOfABridgeBetweenHoles(slab);
    const BridgeEnds beside = BridgeThrough(slab, middle);
    const Vector3d aside = Vector3d::kZDir.cross(beside[1] - beside[0]).normalize() * 150.0;
    Body fresh = Forgetful(slab);
    const Body hole = Pin(middle.x + aside.x, middle.y + aside.y, 20);
    slab -= hole;
    fresh -= hole;
    EXPECT_TRUE(IsSoundlyBridgedAs(slab, fresh));
    const std::vector<Edge*> edges = FaceAtHeight(slab, kThickness)->edges();
    EXPECT_TRUE(std::any_of(edges.begin(), edges.end(), [&](const Edge* edge) {
        return edge->isBridge() && IsSameBridge({edge->point(), edge->endPoint()}, beside);
    }));
}

TEST(KeptBridges, SmallHolesAnywhereInATurnedSlabKeepTheBridgesTheyDoNotComeNear)
{
    // Turned in space, the grid's bridges fall otherwise than in plan. Holes of every size, on bridges,
    // beside them and across old holes, keep the bridges that they do not come near, and see clear
    // wherever they are joined.
    for (const unsigned seed : {2u, 4u, 6u}) {
        const Transf3d placement = Placement(seed);
        Body slab = Placed(Drilled(SlabWithAGridOfHoles()), placement);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(200.0, kSlabSide - 200.0);
        std::uniform_real_distribution<double> radius(5.0, 120.0);
        for (int step = 0; step < 40; ++step) {
            Body fresh = Forgetful(slab);
            const Body before = slab;
            const Body hole = Placed(Pin(place(random), place(random), radius(random)), placement);
            slab -= hole;
            fresh -= hole;
            ASSERT_TRUE(IsSoundlyBridgedAs(slab, fresh)) << "seed " << seed << ", step " << step;
            ASSERT_TRUE(
                KeepsBridgesAwayFrom(*TopFace(before, placement), *TopFace(slab, placement), hole, 100.0))
                << "seed " << seed << ", step " << step;
        }
    }
}

/// What a boolean's result is judged by: its volume, and how many faces, vertices and half-edges it has.
struct SolidCounts
{
    int faces;
    int vertices;
    std::size_t halfEdges;

    bool operator==(const SolidCounts&) const = default;
};

SolidCounts CountsOf(const Body& body)
{
    SolidCounts counts{body.faceCount(), body.vertexCount(), 0};
    for (const Face* face = body.faceList(); face; face = face->next())
        counts.halfEdges += face->edges().size();
    return counts;
}

TEST(KeptBridges, AMovedSlabThenCutIsTheSlabCutThenMoved)
{
    // A move takes the bridges along, a mirror too, which turns every loop the other way round: the next
    // hole gives what it gives in the slab cut before the move.
    const Body slab = Drilled(SlabWithAGridOfHoles());
    const Body pin = Pin(8600, 8600, 50);
    const struct
    {
        const char* name;
        Transf3d placement;
    } cases[] = {
        {"moved far from the origin", Transf3d::translation({3e5, -4e5, 7e5})},
        {"turned about z", Transf3d::rotation({{kSlabSide / 2, 0, 0}, Vector3d::kZDir}, 0.4)},
        {"turned about a slanted axis and moved", Placement(2)},
        {"mirrored", Transf3d({kSlabSide, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1})},
        {"mirrored in a slanted plane far off", Mirror({4e5, -3e5, 2e5}, {1, 2, 3})},
    };
    Body cut = slab;
    cut -= pin;
    for (const auto& row : cases) {
        Body body = Placed(slab, row.placement);
        body -= Placed(pin, row.placement);
        const Body cutThenMoved = Placed(cut, row.placement);
        EXPECT_TRUE(body.isValid()) << row.name;
        EXPECT_EQ(CountsOf(body), CountsOf(cutThenMoved)) << row.name;
        EXPECT_NEAR(body.volume(), cutThenMoved.volume(), 1e-9 * cutThenMoved.volume()) << row.name;
        EXPECT_TRUE(HasClearBridges(body)) << row.name;
    }
}

} // namespace
} // namespace Solids
