#include "BridgeChecks.h"

#include "bridging/Bridges.h"
#include "detail/Topology.h"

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

Body Pin(double x, double y, double radius)
{
    return Body::cylinder({{x, y, 0.0}, {0, 0, kThickness}}, radius, 8);
}

/// A slab with 8 by 8 round holes, whose big faces have enough contours to keep how they were bridged.
/// The band above the top row of holes is clear of bridges, and so is the rest of a slab wider than
/// `side`.
Body SlabWithAGridOfHoles(double side = kSlabSide)
{
    Body slab = Box({0, 0, 0}, {side, side, kThickness});
    for (int row = 0; row < kGridSide; ++row) {
        for (int column = 0; column < kGridSide; ++column)
            slab -= Pin(500 + kPitch * column, 500 + kPitch * row, 100);
    }
    return slab;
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

/// The same body, but that it has forgotten how its faces were bridged and what its last boolean kept,
/// so that its next boolean searches all their bridges and finds its far groups with a walk.
Body Forgetful(Body body)
{
    for (Face& face : Topology::of(std::as_const(body)).faces())
        Topology::setBridgeRecord(&face, nullptr);
    Topology::forgetFarGroups(body);
    return body;
}

/// The loop of each face, in the order of the faces.
std::vector<std::vector<LoopCorner>> AllLoops(const Body& body)
{
    std::vector<std::vector<LoopCorner>> loops;
    for (const Face* face = body.faceList(); face; face = face->next())
        loops.push_back(LoopOf(*face));
    return loops;
}

/// The top face of the grid slab, placed.
const Face* TopFace(const Body& slab, const Transf3d& placement)
{
    return findFace(slab, Plane(placement * Point3d(0, 0, kThickness), placement * Vector3d::kZDir)).at(0);
}

/// A bridge by the coordinates of the corners that it joins, the lesser corner first.
using Bridge = std::array<double, 6>;

/// The bridges of a record, in the order made.
std::vector<Bridge> BridgesOf(const BridgeRecord& record)
{
    std::vector<Bridge> bridges;
    for (const auto& [from, to] : record.bridges) {
        const Point3d& one = record.corners[from];
        const Point3d& other = record.corners[to];
        const Bridge forth = {one.x, one.y, one.z, other.x, other.y, other.z};
        const Bridge back = {other.x, other.y, other.z, one.x, one.y, one.z};
        bridges.push_back(std::min(forth, back));
    }
    return bridges;
}

/// Whether a recorded bridge that came up before others was made no more, where those others were:
/// a bridge left out in the middle of the record, not one of the last that the bridging no longer
/// reached.
bool LeavesOutABridgeBeforeOthers(const std::vector<Bridge>& recorded, const BridgeRecord& now)
{
    const std::vector<Bridge> made = BridgesOf(now);
    const auto isMade = [&](const Bridge& bridge) {
        return std::find(made.begin(), made.end(), bridge) != made.end();
    };
    const auto firstLeftOut = std::find_if_not(recorded.begin(), recorded.end(), isMade);
    return std::any_of(firstLeftOut, recorded.end(), isMade);
}

/// For each face with holes, how many bridges it took over; none where it keeps no record.
std::vector<std::size_t> TakenOverCounts(const Body& body)
{
    std::vector<std::size_t> counts;
    for (const Face* face = body.faceList(); face; face = face->next()) {
        if (face->contours().size() > 1) {
            const BridgeRecord* record = Topology::bridgeRecordOf(face);
            counts.push_back(record ? record->takenOverCount : 0);
        }
    }
    return counts;
}

TEST(BridgeRecord, WhereTheBridgesCannotBeTakenOverAllAreSearchedAndNoneCountsAsTakenOver)
{
    // Each big face has 65 contours. A new hole clear of their bridges takes over the 64 bridges, in a
    // slab turned after its holes were made too, and one on a bridge all but the one that it makes
    // needless; every other change makes the face search them all, and the bridges come out as where it
    // does so anyway.
    const Body slab = SlabWithAGridOfHoles();
    const Transf3d turn =
        Transf3d::rotation({{kSlabSide / 2, kSlabSide / 2, 0}, Vector3d(1, 2, 3).normalize()}, 0.7);
    const Point3d onABridge = MiddleOfABridgeBetweenHoles(slab);
    const struct
    {
        const char* name;
        Body tool;
        Transf3d placement; ///< Of the slab and the tool alike.
        std::size_t takenOverCount;
    } cases[] = {
        {"a hole clear of the bridges", Pin(8600, 8600, 50), {}, 64},
        {"a hole on a bridge", Pin(onABridge.x, onABridge.y, 5), {}, 63},
        {"a tool across two holes", Box({500, 450, 0}, {1500, 550, kThickness}), {}, 0},
        {"a tool that widens a hole", Box({550, 450, 0}, {700, 550, kThickness}), {}, 0},
        {"many holes at once", RowOfPins(17), {}, 0},
        {"a hole clear of the bridges in a turned slab", Pin(8600, 8600, 50), turn, 64},
    };
    for (const auto& row : cases) {
        Body body = Placed(slab, row.placement);
        Body fresh = Forgetful(body);
        const Body tool = Placed(row.tool, row.placement);
        body -= tool;
        fresh -= tool;
        EXPECT_EQ(AllLoops(body), AllLoops(fresh)) << row.name;
        EXPECT_EQ(TakenOverCounts(body), std::vector<std::size_t>(2, row.takenOverCount)) << row.name;
    }
}

TEST(BridgeRecord, AHoleFartherFromEveryContourThanTheBridgesTakesThemOver)
{
    // In the middle of a slab four times as wide as the grid, a new hole lies nearly 15 m from the nearest
    // hole and farther from the outline's corners, where the longest bridge is 800 mm: its own bridge comes
    // up long after the recorded ones.
    const double side = 4.0 * kSlabSide;
    Body slab = SlabWithAGridOfHoles(side);
    Body fresh = Forgetful(slab);
    const Body hole = Pin(side / 2, side / 2, 50);
    slab -= hole;
    fresh -= hole;
    EXPECT_EQ(AllLoops(slab), AllLoops(fresh));
    EXPECT_EQ(TakenOverCounts(slab), std::vector<std::size_t>(2, 64));
}

TEST(BridgeRecord, ANewHoleIsNotBridgedAcrossAKeptContour)
{
    // A slit in the band above the holes lies between a new hole and the holes below: the new hole's
    // shortest ways to them cross the slit, whose corners are far and whose bridges are taken over, so
    // that only the slit's edges, which the takeover looks at only when a way comes near, turn them down.
    Body slab = SlabWithAGridOfHoles();
    slab -= Box({3000, 8000, 0}, {6000, 8020, kThickness});
    Body fresh = Forgetful(slab);
    const Body hole = Pin(4500, 8300, 20);
    slab -= hole;
    fresh -= hole;
    EXPECT_TRUE(IsSoundlyBridgedAs(slab, fresh));
    EXPECT_EQ(TakenOverCounts(slab), std::vector<std::size_t>(2, 65));
}

TEST(BridgeRecord, ABridgeBesideANewHoleIsKept)
{
    // A small hole beside the middle of the last bridge between holes is nearer to both its holes than
    // they are to each other, but does not block the bridge: the bridge stays, and the hole hangs on one
    // of its own.
    Body slab = SlabWithAGridOfHoles();
    const BridgeRecord& record = *Topology::bridgeRecordOf(FaceAtHeight(slab, kThickness));
    const auto [from, to] = record.bridges.back();
    const Point3d& fromPoint = record.corners[from];
    const Point3d& toPoint = record.corners[to];
    const Point3d middle = fromPoint + (toPoint - fromPoint) / 2.0;
    const Vector3d aside = Vector3d::kZDir.cross(toPoint - fromPoint).normalize() * 150.0;
    Body fresh = Forgetful(slab);
    const Body hole = Pin(middle.x + aside.x, middle.y + aside.y, 20);
    slab -= hole;
    fresh -= hole;
    EXPECT_TRUE(IsSoundlyBridgedAs(slab, fresh));
    EXPECT_EQ(TakenOverCounts(slab), std::vector<std::size_t>(2, 64));
}

TEST(BridgeRecord, SmallHolesAnywhereInATurnedSlabKeepTheBridgesTheyDoNotBlock)
{
    // Turned in space, the grid's bridges fall otherwise than in plan. Holes of every size, on bridges,
    // beside them and across old holes, leave out the bridges that they block, keep the others, and see
    // clear wherever they are joined.
    int takeoversLeavingOutABridge = 0;
    for (const unsigned seed : {2u, 4u, 6u}) {
        const Transf3d placement = Placement(seed);
        Body slab = Placed(SlabWithAGridOfHoles(), placement);
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> place(200.0, kSlabSide - 200.0);
        std::uniform_real_distribution<double> radius(5.0, 120.0);
        for (int step = 0; step < 40; ++step) {
            Body fresh = Forgetful(slab);
            const Body hole = Placed(Pin(place(random), place(random), radius(random)), placement);
            const BridgeRecord* before = Topology::bridgeRecordOf(TopFace(slab, placement));
            const std::vector<Bridge> recorded = before ? BridgesOf(*before) : std::vector<Bridge>();
            slab -= hole;
            fresh -= hole;
            ASSERT_TRUE(IsSoundlyBridgedAs(slab, fresh)) << "seed " << seed << ", step " << step;
            const BridgeRecord* after = Topology::bridgeRecordOf(TopFace(slab, placement));
            if (after && after->takenOverCount > 0 && LeavesOutABridgeBeforeOthers(recorded, *after))
                ++takeoversLeavingOutABridge;
        }
    }
    EXPECT_GT(takeoversLeavingOutABridge, 0);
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

TEST(BridgeRecord, AMovedSlabThenCutIsTheSlabCutThenMoved)
{
    // A rigid move takes the bridges along, so the next hole takes them over; a mirror turns the faces
    // inside out, and the next hole searches them all.
    const Body slab = SlabWithAGridOfHoles();
    const Body pin = Pin(8600, 8600, 50);
    const struct
    {
        const char* name;
        Transf3d placement;
        std::size_t takenOverCount;
    } cases[] = {
        {"moved far from the origin", Transf3d::translation({3e5, -4e5, 7e5}), 64},
        {"turned about z", Transf3d::rotation({{kSlabSide / 2, 0, 0}, Vector3d::kZDir}, 0.4), 64},
        {"turned about a slanted axis and moved", Placement(2), 64},
        {"mirrored", Transf3d({kSlabSide, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0},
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
        EXPECT_EQ(TakenOverCounts(body), std::vector<std::size_t>(2, row.takenOverCount)) << row.name;
    }
}

} // namespace
} // namespace Solids
