#include "SolidChecks.h"

#include "detail/EdgeLoop.h"
#include "detail/FarGroupsRecord.h"
#include "detail/FarParts.h"
#include "detail/NearPartsCopy.h"
#include "detail/Topology.h"
#include "detail/VerticesByIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

// The far groups that a union or a subtraction keeps with its result, for the next one to pick the far
// parts from without walking the body.
namespace Solids {
namespace {

constexpr double kLength = 2000.0;
constexpr double kWidth = 600.0;
constexpr double kThickness = 20.0;

/// A hole by the lowest index of its half-edges, which stands whichever of them the hole starts at.
int KeyOf(const FarParts::Hole& hole)
{
    int lowest = Topology::indexOf(hole.first);
    forEachEdgeOfContour(hole.first,
                         [&](const Edge* edge) { lowest = std::min(lowest, Topology::indexOf(edge)); });
    return lowest;
}

std::vector<double> CoordinatesOf(const OrientedBox& box)
{
    return {box.low.x, box.low.y, box.low.z, box.high.x, box.high.y, box.high.z};
}

/// A far group by the indices of its parts, which a copy of the body shares, in order.
struct GroupByIndex
{
    std::vector<int> holes; ///< By key.
    std::vector<int> faces;
    std::vector<double> box;
    bool isLeftAsItStands;

    auto operator<=>(const GroupByIndex&) const = default;
};

/// A hole by its key: its face, its box, the bridge into it and the hole that the bridge leaves, by key.
using HoleByIndex = std::tuple<int, int, std::vector<double>, int, FarGroups::Source::Kind, int>;

/// The far groups as sets of parts by index, whatever numbers they were given: a walk numbers them in the
/// order it meets them, and far groups continued keep the numbers that they had.
struct GroupsByIndex
{
    std::vector<HoleByIndex> holes;
    std::vector<GroupByIndex> groups;
    std::vector<std::pair<FarGroups::FaceGroup::Kind, int>> groupOfFace; ///< With the key of the group.
    std::vector<int> otherFaces;

    bool operator==(const GroupsByIndex&) const = default;
};

/// The key of each hole by number, and of each group by number: the key of its first hole.
struct Keys
{
    std::vector<int> ofHole;
    std::vector<int> ofGroup;
};

Keys KeysOf(const FarGroups& groups)
{
    Keys keys{std::vector<int>(groups.holes.size(), -1), std::vector<int>(groups.groups.size(), -1)};
    for (std::size_t hole = 0; hole < groups.holes.size(); ++hole) {
        if (!groups.holes[hole].isGone())
            keys.ofHole[hole] = KeyOf(groups.holes[hole].hole);
    }
    for (std::size_t group = 0; group < groups.groups.size(); ++group) {
        for (const int hole : groups.holesOf(groups.groups[group])) {
            const int key = keys.ofHole[hole];
            keys.ofGroup[group] = keys.ofGroup[group] < 0 ? key : std::min(keys.ofGroup[group], key);
        }
    }
    return keys;
}

GroupsByIndex ByIndex(const FarGroups& groups)
{
    const Keys keys = KeysOf(groups);
    GroupsByIndex byIndex;
    for (std::size_t number = 0; number < groups.holes.size(); ++number) {
        const FarGroups::Hole& hole = groups.holes[number];
        if (hole.isGone())
            continue;
        const bool isFromHole = hole.from.kind == FarGroups::Source::Kind::hole;
        byIndex.holes.emplace_back(keys.ofHole[number], Topology::indexOf(hole.hole.face),
                                   CoordinatesOf(hole.box), Topology::indexOf(hole.entry), hole.from.kind,
                                   isFromHole ? keys.ofHole[hole.from.hole] : 0);
    }
    std::sort(byIndex.holes.begin(), byIndex.holes.end());
    for (const FarGroups::Group& group : groups.groups) {
        if (group.isGone)
            continue;
        GroupByIndex& entry = byIndex.groups.emplace_back();
        for (const Face* face : groups.facesOf(group))
            entry.faces.push_back(Topology::indexOf(face));
        for (const int hole : groups.holesOf(group))
            entry.holes.push_back(keys.ofHole[hole]);
        std::sort(entry.faces.begin(), entry.faces.end());
        std::sort(entry.holes.begin(), entry.holes.end());
        entry.box = CoordinatesOf(group.box);
        entry.isLeftAsItStands = group.isLeftAsItStands;
    }
    std::sort(byIndex.groups.begin(), byIndex.groups.end());
    for (const FarGroups::FaceGroup& group : groups.groupOfFace) {
        const bool isInGroup = group.kind == FarGroups::FaceGroup::Kind::inGroup;
        byIndex.groupOfFace.emplace_back(group.kind, isInGroup ? keys.ofGroup[group.group] : 0);
    }
    for (const Face* face : groups.otherFaces)
        byIndex.otherFaces.push_back(Topology::indexOf(face));
    std::sort(byIndex.otherFaces.begin(), byIndex.otherFaces.end());
    return byIndex;
}

/// Far parts by index, as the far groups above.
struct FarByIndex
{
    std::vector<std::pair<int, int>> holes; ///< Their faces and keys.
    std::vector<int> farHoles;              ///< By key.
    std::vector<int> groups;                ///< By key.
    std::vector<int> nearHoles;             ///< By key.
    std::vector<int> nearFaces;

    bool operator==(const FarByIndex&) const = default;
};

FarByIndex ByIndex(const FarParts& far)
{
    const Keys keys = KeysOf(*far.pickedFrom);
    FarByIndex byIndex;
    for (const FarParts::NearHole& hole : far.nearHoles)
        byIndex.nearHoles.push_back(keys.ofHole[hole.number]);
    std::sort(byIndex.nearHoles.begin(), byIndex.nearHoles.end());
    far.forEachHole([&](int number) {
        const FarParts::Hole& hole = far.pickedFrom->holes[number].hole;
        byIndex.holes.emplace_back(Topology::indexOf(hole.face), KeyOf(hole));
    });
    std::sort(byIndex.holes.begin(), byIndex.holes.end());
    for (std::size_t hole = 0; hole < far.isFarHole.size(); ++hole) {
        if (far.isFarHole[hole])
            byIndex.farHoles.push_back(keys.ofHole[hole]);
    }
    std::sort(byIndex.farHoles.begin(), byIndex.farHoles.end());
    far.forEachGroup([&](int group) { byIndex.groups.push_back(keys.ofGroup[group]); });
    std::sort(byIndex.groups.begin(), byIndex.groups.end());
    for (const Face* face : far.nearFaces)
        byIndex.nearFaces.push_back(Topology::indexOf(face));
    return byIndex;
}

bool HasFarGroups(const Body& body)
{
    return !body.isEmpty() && Topology::of(body).caches().farGroupsRecord() != nullptr;
}

/// One step of a series: a tool and what to do with it.
struct Step
{
    char operation;
    Body tool;
};

/// Through holes, round or square, blind recesses, bosses on the top and pins in holes, now and then
/// where an earlier tool was, so that groups meet, grow and go.
Step RandomStep(std::mt19937& random)
{
    const auto between = [&](int low, int high) {
        return low + static_cast<int>(random() % (high - low + 1));
    };
    const double x = 20.0 * between(2, 98);
    const double y = 20.0 * between(2, 28);
    switch (between(0, 5)) {
    case 0:
        return {'-', Body::cylinder({{x, y, -5.0}, {0, 0, kThickness + 10.0}}, 15.0 + between(0, 10), 8)};
    case 1:
        return {'-', Box({x - 12, y - 12, -5}, {x + 12, y + 12, kThickness + 5})};
    case 2:
        return {'-', Box({x - 15, y - 10, kThickness - 8}, {x + 15, y + 10, kThickness + 5})};
    case 3:
        return {'+', Body::cylinder({{x, y, kThickness - 5}, {0, 0, 15.0}}, 12.0, 6)};
    case 4:
        return {'+', Box({x - 3, y - 3, 0}, {x + 3, y + 3, kThickness})};
    default:
        return {'-', Body::cylinder({{x, y, -5.0}, {0, 0, kThickness + 10.0}}, 40.0, 12)};
    }
}

/// Whether the far groups of `body` found from what it keeps, and the far parts picked from them for
/// `probe`, are those of a fresh walk, which a copy that forgets them makes.
testing::AssertionResult AreThoseOfAFreshWalk(const Body& body, const Body& probe)
{
    Body copy = body.copy();
    Topology::of(std::as_const(copy)).caches().farGroupsChanged();
    const std::shared_ptr<const FarGroups> kept = farGroupsOf(body);
    const std::shared_ptr<const FarGroups> fresh = farGroupsOf(copy);
    if (!(ByIndex(*kept) == ByIndex(*fresh)))
        return testing::AssertionFailure() << "the groups differ";
    if (!(ByIndex(farPartsFor(kept, body, probe)) == ByIndex(farPartsFor(fresh, copy, probe))))
        return testing::AssertionFailure() << "the far parts differ";
    return testing::AssertionSuccess();
}

// The vertices that the far parts' copy and return gather, each once for every half-edge from it and in the
// order of the faces, come out by index and each once, whether they are sorted or marked in a table of the
// whole store: few of a large store, some over several words of the table, most of it, and all of it.
TEST(FarGroups, AHoleBridgedFromALoneVertexIsFiledAsEnteredFromIt)
{
    // A vertex added to the top to the left of its square hole takes the bridge into the hole: the far groups
    // file the hole as entered from that vertex, and a square hole cut far off comes out as geometry says.
    Body slab = Slab(kLength, kWidth, kThickness);
    slab -= SquareTool({1000, 300, 0}, 100, -1, kThickness + 1);
    const Point3d lone{900, 250, kThickness};
    slab.addVertex(FaceAtHeight(slab, kThickness), lone);
    const std::shared_ptr<const FarGroups> groups = farGroupsOf(slab);
    const auto isInTop = [](const FarGroups::Hole& hole) { return hole.hole.face->plane().normal.z > 0; };
    const auto hole = std::find_if(groups->holes.begin(), groups->holes.end(), isInTop);
    ASSERT_NE(hole, groups->holes.end());
    EXPECT_EQ(hole->from.kind, FarGroups::Source::Kind::loneVertex);
    EXPECT_TRUE(hole->entry->point().isEqual(lone));

    slab -= SquareTool({1800, 300, 0}, 50, -1, kThickness + 1);
    EXPECT_TRUE(IsSolid(slab, (kLength * kWidth - 100.0 * 100 - 50.0 * 50) * kThickness, 6 + 4 + 4));
}

TEST(FarGroups, TheVerticesGatheredComeOutOnceEachByIndex)
{
    const Body body = Slab(kLength, kWidth, kThickness);
    Topology& topology = Topology::of(body);
    constexpr int kPlaces = 300;
    for (auto place = static_cast<int>(topology.vertices().size()); place < kPlaces; ++place)
        topology.addVertex({static_cast<double>(place), 0.0, 0.0});
    std::vector<const Vertex*> all;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        all.push_back(vertex);
    ASSERT_EQ(all.size(), std::size_t{kPlaces});
    std::mt19937 random(7);
    for (const std::size_t kept : {1, 2, 3, 150, kPlaces - 1, kPlaces}) {
        SCOPED_TRACE(kept);
        std::vector<const Vertex*> gathered;
        for (int time = 0; time < 3; ++time)
            gathered.insert(gathered.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept));
        std::shuffle(gathered.begin(), gathered.end(), random);
        sortOnceByIndex(gathered, std::as_const(topology.vertices()));
        EXPECT_EQ(gathered, std::vector(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(kept)));
    }
}

TEST(FarGroups, TheGroupsKeptOverALongSeriesAreThoseOfAFreshWalk)
{
    std::mt19937 random(20);
    Body slab = Slab(kLength, kWidth, kThickness);
    int keptSteps = 0;
    constexpr int kSteps = 160;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        const Step next = RandomStep(random);
        Combine(slab, next.operation, next.tool);
        if (!HasFarGroups(slab))
            continue;
        ++keptSteps;
        EXPECT_TRUE(AreThoseOfAFreshWalk(slab, RandomStep(random).tool));
    }
    EXPECT_GT(keptSteps, kSteps / 2);
}

TEST(FarGroups, TheLumpsLeftBetweenSquaresMeetingAtTheirCornersAreThoseOfAFreshWalk)
{
    // Square holes on the black fields of a checkerboard, cut in a shuffled order: each white field that
    // four holes enclose stands as a lump of its own, which meets the rest only along its corners' edges.
    constexpr double kSide = 40.0;
    constexpr int kRows = 6;
    constexpr int kFields = 10;
    std::vector<Point3d> centers;
    for (int row = 0; row < kRows; ++row) {
        for (int field = row % 2; field < kFields; field += 2)
            centers.emplace_back(100.0 + kSide * field, 100.0 + kSide * row, 0.0);
    }
    std::mt19937 random(7);
    for (std::size_t last = centers.size(); last > 1; --last)
        std::swap(centers[last - 1], centers[random() % last]);
    Body slab = Slab(kLength, kWidth, kThickness);
    for (const Point3d& center : centers) {
        slab -= SquareTool(center, kSide, 0.0, kThickness);
        const Point3d& probe = centers[random() % centers.size()];
        if (HasFarGroups(slab)) {
            EXPECT_TRUE(AreThoseOfAFreshWalk(slab, SquareTool(probe, kSide / 2.0, -1.0, kThickness + 1.0)));
        }
    }
    // The white fields of the rows and columns within the board's edge.
    constexpr int kEnclosedFields = (kRows - 2) * (kFields - 2) / 2;
    EXPECT_EQ(slab.lumps().size(), std::size_t{1 + kEnclosedFields});
    EXPECT_NEAR(slab.volume(),
                (kLength * kWidth - kSide * kSide * static_cast<double>(centers.size())) * kThickness, 1e-3);
}

TEST(FarGroups, ABooleanThatLeavesFewerPartsKeepsThemAsAFreshWalkFindsThem)
{
    // Each tool takes more faces and corners than it gives back. The features near it are made first and
    // two holes far from it last, so that the far holes' parts, at the ends of the stores, move into the
    // gaps, and the far groups must follow them.
    const double slabVolume = kLength * kWidth * kThickness;
    const double farHoles = 2 * 20.0 * 20 * kThickness;
    const auto hole = [](double x) { return Box({x - 10, 290, -5}, {x + 10, 310, kThickness + 5}); };
    const auto boss = [](double x) { return Box({x - 20, 300, kThickness}, {x + 20, 340, 40}); };
    const struct
    {
        const char* name;
        std::vector<std::pair<char, Body>> near;
        char operation;
        Body tool;
        double volume;
        int faces;
    } cases[] = {
        {"two holes joined in one opening",
         {{'-', hole(500)}, {'-', hole(540)}},
         '-',
         Box({480, 280, -5}, {580, 320, kThickness + 5}),
         slabVolume - farHoles - 100.0 * 40 * kThickness,
         6 + 3 * 4},
        {"a hole swallowed by a larger one",
         {{'-', Body::cylinder({{1000, 300, -5}, {0, 0, kThickness + 10}}, 15, 8)}},
         '-',
         Box({980, 280, -5}, {1020, 320, kThickness + 5}),
         slabVolume - farHoles - 40.0 * 40 * kThickness,
         6 + 3 * 4},
        {"a boss cut away",
         {{'+', boss(1000)}},
         '-',
         Box({970, 290, kThickness}, {1030, 350, 60}),
         slabVolume - farHoles,
         6 + 2 * 4},
        {"two bosses joined",
         {{'+', boss(800)}, {'+', boss(900)}},
         '+',
         Box({800, 300, kThickness}, {900, 340, 40}),
         slabVolume - farHoles + 140.0 * 40 * 20,
         6 + 2 * 4 + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body slab = Slab(kLength, kWidth, kThickness);
        for (const auto& [operation, feature] : c.near)
            Combine(slab, operation, feature);
        slab -= hole(100);
        slab -= hole(1900);
        const int facesBefore = slab.faceCount();
        Combine(slab, c.operation, c.tool);
        EXPECT_TRUE(IsSolid(slab, c.volume, c.faces));
        EXPECT_LT(slab.faceCount(), facesBefore + c.tool.faceCount());
        ASSERT_TRUE(HasFarGroups(slab));
        EXPECT_TRUE(AreThoseOfAFreshWalk(slab, hole(1500)));
        slab -= hole(1500);
        EXPECT_TRUE(IsSolid(slab, c.volume - 20.0 * 20 * kThickness, c.faces + 4));
        EXPECT_TRUE(HasFarGroups(slab));
    }
}

TEST(FarGroups, TheNearPartsAreFoundPastTheFarHolesThatTheLoopPassesThrough)
{
    // Square holes 30 apart along the middle of the slab and 295 from its long sides, so that the loops
    // of the top and the bottom reach each hole through its neighbours; the tool is clear of all but the
    // middle one.
    constexpr int kHoles = 25;
    constexpr double kSide = 10.0;
    Body slab = Slab(kLength, kWidth, kThickness);
    const auto xOf = [](int hole) { return 400.0 + 40.0 * hole; };
    for (int hole = 0; hole < kHoles; ++hole)
        slab -= Box({xOf(hole) - kSide / 2, 295, -5}, {xOf(hole) + kSide / 2, 305, kThickness + 5});
    const double middle = xOf(kHoles / 2);
    const Body tool = Box({middle - 10, 290, -5}, {middle + 10, 310, kThickness + 5});

    for (const bool isFresh : {false, true}) {
        SCOPED_TRACE(isFresh ? "found afresh" : "kept");
        Body body = slab.copy();
        if (isFresh)
            Topology::of(std::as_const(body)).caches().farGroupsChanged();
        const FarParts far = farPartsFor(farGroupsOf(body), body, tool);
        ASSERT_EQ(std::count(far.isFarHole.begin(), far.isFarHole.end(), true), 2 * (kHoles - 1));
        ASSERT_EQ(far.nearHoles.size(), 2U);
        const Body near = withoutFarParts(body, far);
        EXPECT_TRUE(IsSolid(near, kLength * kWidth * kThickness - kSide * kSide * kThickness, 6 + 4));
        EXPECT_EQ(near.vertexCount(), 8 + 8);

        body -= tool;
        EXPECT_TRUE(IsSolid(body,
                            kLength * kWidth * kThickness - (kHoles - 1) * kSide * kSide * kThickness -
                                20.0 * 20 * kThickness,
                            6 + 4 * kHoles));
    }
}

TEST(FarGroups, AHoleBesideAHoleNearTheToolStaysFar)
{
    // Square holes in a row, each 1 from the next, and a tool 1 beyond the last: only the last comes near
    // it, and the one before, though its box comes within the clearance of the last one's faces, holds
    // none of them.
    constexpr int kHoles = 5;
    constexpr double kSide = 40.0;
    constexpr double kGap = 1.0;
    const auto lowOf = [](int hole) { return 300.0 + (kSide + kGap) * hole; };
    Body slab = Slab(kLength, kWidth, kThickness);
    for (int hole = 0; hole < kHoles; ++hole)
        slab -= Box({lowOf(hole), 280, -5}, {lowOf(hole) + kSide, 280 + kSide, kThickness + 5});
    const Body tool = Box({lowOf(kHoles), 280, -5}, {lowOf(kHoles) + kSide, 280 + kSide, kThickness + 5});

    const FarParts far = farPartsFor(farGroupsOf(slab), slab, tool);
    EXPECT_EQ(far.farGroupCount, kHoles - 1);
    EXPECT_EQ(std::count(far.isFarHole.begin(), far.isFarHole.end(), true), 2 * (kHoles - 1));
    slab -= tool;
    EXPECT_TRUE(IsSolid(slab, kLength * kWidth * kThickness - (kHoles + 1) * kSide * kSide * kThickness,
                        6 + 4 * (kHoles + 1)));
}

// A slot across the slab splits its top and its bottom in two, so the holes that each held go into two
// faces. The record then can't tell the faces that hold them now, and the next boolean finds the far groups
// with a walk.
TEST(FarGroups, AHolderSplitInTwoLetsTheNextBooleanWalkTheBody)
{
    const auto hole = [](double x, double y) { return Body::cylinder({{x, y, -5}, {0, 0, 30}}, 20, 8); };
    const double holeVolume = FacetedArea(20, 8) * kThickness;
    Body slab = Drilled(Slab(kLength, kWidth, kThickness),
                        {hole(100, 100), hole(500, 300), hole(1500, 300), hole(1900, 500)});
    slab -= Box({990, -10, -5}, {1010, kWidth + 10, 30});
    // Two boxes, each with two holes of eight sides.
    ASSERT_TRUE(IsSolid(slab, (kLength - 20) * kWidth * kThickness - 4 * holeVolume, 2 * 6 + 4 * 8));
    ASSERT_TRUE(HasFarGroups(slab));
    EXPECT_FALSE(farGroupsOf(slab)->isContinued);
    EXPECT_TRUE(AreThoseOfAFreshWalk(slab, hole(300, 500)));
    slab -= hole(300, 500);
    EXPECT_TRUE(IsSolid(slab, (kLength - 20) * kWidth * kThickness - 5 * holeVolume, 2 * 6 + 5 * 8));
    EXPECT_TRUE(farGroupsOf(slab)->isContinued);
}

TEST(FarGroups, ABridgeOrALoopThatCannotBeContinuedLetsTheNextBooleanWalkTheBody)
{
    // The third hole comes back among the other two in the top and the bottom face, which mending bridges to
    // them, or which are bridged afresh where mending gives up. Where the record is then taken for one that
    // cannot be continued, by a bridge, a loop or a face that took the holes back, the far groups are those
    // of a walk, and the next hole comes out as geometry says.
    const struct
    {
        const char* name;
        faults::Fallback givesUp;
        faults::Fallback before;
    } rows[] = {
        {"a bridge that mending made", faults::Fallback::mendedBridgeIntoOutline, faults::Fallback::none},
        {"a face bridged afresh", faults::Fallback::afreshLoopOffOutline, faults::Fallback::mendedLoop},
        {"a face unlike the one that held the holes", faults::Fallback::holderUnlike, faults::Fallback::none},
    };
    const auto hole = [](double x, double y) { return Body::cylinder({{x, y, -5}, {0, 0, 30}}, 20, 8); };
    const double holeVolume = FacetedArea(20, 8) * kThickness;
    for (const auto& [name, givesUp, before] : rows) {
        SCOPED_TRACE(name);
        Body slab = Drilled(Slab(kLength, kWidth, kThickness), {hole(100, 100), hole(1900, 500)});
        faults::armFallback(before);
        slab -= hole(1000, 300);
        faults::armFallback(faults::Fallback::none);
        ASSERT_TRUE(HasFarGroups(slab));
        std::shared_ptr<FarGroups> groups;
        EXPECT_TRUE(TakesFallback(givesUp, [&] { groups = farGroupsOf(slab); }));
        EXPECT_FALSE(groups->isContinued);
        EXPECT_TRUE(TakesFallback(givesUp, [&] { slab -= hole(500, 300); }));
        EXPECT_TRUE(IsSolid(slab, kLength * kWidth * kThickness - 4 * holeVolume, 6 + 4 * 8));
        EXPECT_TRUE(HasFarGroups(slab));
        EXPECT_TRUE(AreThoseOfAFreshWalk(slab, hole(1500, 300)));
    }
}

TEST(FarGroups, EveryOtherChangeOfTheBodyDropsThem)
{
    const auto rimEdge = [](Body& body) {
        for (Face* face = body.faceList(); face; face = face->next()) {
            if (face->surface())
                return face->edgeLoop();
        }
        return static_cast<Edge*>(nullptr);
    };
    // The side of the slab at y = 0, which has no holes.
    const auto sideEdge = [](Body& body) {
        for (Face* face = body.faceList(); face; face = face->next()) {
            if (face->plane().normal.y < -0.5)
                return face->edgeLoop();
        }
        return static_cast<Edge*>(nullptr);
    };
    const std::vector<std::pair<const char*, std::function<void(Body&)>>> edits = {
        {"a scale",
         [](Body& body) {
             body.transform(Transf3d({}, {1.001, 0, 0}, {0, 1.001, 0}, {0, 0, 1.001}));
         }},
        {"a merge", [](Body& body) { body.mergeCoplanarEntities(); }},
        {"a split edge",
         [&](Body& body) {
             Edge* edge = sideEdge(body);
             body.splitEdge(edge, edge->point() + edge->vector() / 2.0);
         }},
        {"a vertex",
         [&](Body& body) {
             Edge* edge = sideEdge(body);
             body.addVertex(edge->face(), edge->point() + edge->vector() / 3.0);
         }},
        {"an edge",
         [&](Body& body) {
             Edge* from = sideEdge(body);
             body.addEdge(from, from->next()->next());
         }},
        {"a moved vertex",
         [](Body& body) {
             Vertex* vertex = body.vertexList();
             const Point3d moved = vertex->point() + Vector3d(0, 0, 0.5);
             body.moveVertices({&vertex, 1}, {&moved, 1});
         }},
        {"a seam flag of any edge",
         [&](Body&) { Slab(kLength, kWidth, kThickness).faceList()->edgeLoop()->setApproxFlag(true); }},
        {"a seam flag of its own", [&](Body& body) { rimEdge(body)->setApproxFlag(false); }},
        {"an intersection",
         [](Body& body) {
             body *= Box({-10, -10, -10}, {kLength - 1, kWidth + 10, 40});
         }},
        {"a boolean on the whole body",
         [](Body& body) {
             body -= Box({-10, -10, 15}, {kLength + 10, kWidth + 10, 40});
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        Body slab = Slab(kLength, kWidth, kThickness);
        slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
        slab -= Body::cylinder({{1900, 500, -5}, {0, 0, 30}}, 20, 8);
        slab -= Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8);
        ASSERT_TRUE(HasFarGroups(slab));
        edit(slab);
        EXPECT_FALSE(HasFarGroups(slab));
        EXPECT_FALSE(HasFarGroups(Body(slab)));
    }
}

TEST(FarGroups, AMoveThatKeepsLengthsTakesThemAlong)
{
    // A shift, turns and mirrors, which turn every loop the other way round: the groups kept are still
    // those of a fresh walk, and the next cut both keeps them and takes just the volume of its hole.
    const struct
    {
        const char* name;
        Transf3d move;
    } moves[] = {
        {"moved far from the origin", Transf3d::translation({3e5, -4e5, 7e5})},
        {"turned about z", Transf3d::rotation({{kLength / 2, 0, 0}, Vector3d::kZDir}, 0.4)},
        {"turned about a slanted axis and moved", Placement(2)},
        {"mirrored along its length", Mirror({kLength / 2, 0, 0}, Vector3d::kXDir)},
        {"mirrored upside down", Mirror({0, 0, kThickness / 2}, Vector3d::kZDir)},
        {"mirrored in a slanted plane far off", Mirror({4e5, -3e5, 2e5}, {1, 2, 3})},
        {"turned, moved and mirrored", Mirror({0, 0, 0}, Vector3d::kYDir) * Placement(2)},
    };
    // Besides a hole near each end, a row of holes bridged from one to the next, which keep those bridges.
    constexpr int kInRow = 5;
    const double hole = FacetedArea(20, 8) * kThickness;
    const double boss = FacetedArea(12, 6) * 10;
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        Body slab = Slab(kLength, kWidth, kThickness);
        slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
        slab -= Body::cylinder({{1900, 500, -5}, {0, 0, 30}}, 20, 8);
        for (int inRow = 0; inRow < kInRow; ++inRow)
            slab -= Body::cylinder({{1200.0 + 60.0 * inRow, 300, -5}, {0, 0, 30}}, 20, 8);
        slab += Body::cylinder({{500, 300, kThickness - 5}, {0, 0, 15}}, 12, 6);
        slab.transform(move);
        ASSERT_TRUE(HasFarGroups(slab));
        EXPECT_TRUE(farGroupsOf(slab)->isContinued);
        const Body probe = Placed(Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8), move);
        EXPECT_TRUE(AreThoseOfAFreshWalk(slab, probe));
        slab -= probe;
        const int holes = 3 + kInRow;
        EXPECT_TRUE(
            IsSolid(slab, kLength * kWidth * kThickness - holes * hole + boss, 6 + holes * 8 + 6 + 1));
        EXPECT_TRUE(HasFarGroups(slab));
        EXPECT_TRUE(
            AreThoseOfAFreshWalk(slab, Placed(Body::cylinder({{300, 300, -5}, {0, 0, 30}}, 20, 8), move)));
    }
}

TEST(FarGroups, AMoveTakesTheSurfaceOfACurvedFaceThatTookFarHolesBackAlong)
{
    // A bar of 24 facets along x, with a blind hole in one facet near each end and then in its middle: the
    // first hole lies far from the second, and the facet that takes it back keeps its surface.
    const Body bar = Body::cylinder({{0, 0, 0}, {kLength, 0, 0}}, 200, 24);
    const Face* facet = bar.faceList();
    while (!facet->surface())
        facet = facet->next();
    const Vector3d normal = facet->plane().normal;
    Vector3d middle;
    for (const Edge* edge : facet->edges())
        middle += edge->point().asVector() / 4.0;
    const auto holeAt = [&](double along) {
        const Point3d mouth(along, middle.y, middle.z);
        return Body::cylinder({mouth + normal * 5.0, normal * -25.0}, 10, 8);
    };
    const double hole = FacetedArea(10, 8) * 20.0;
    for (const Transf3d& move : {Transf3d::translation({3e5, -4e5, 7e5}), Placement(2)}) {
        Body drilled = bar;
        drilled -= holeAt(200);
        drilled -= holeAt(1800);
        drilled.transform(move);
        ASSERT_TRUE(HasFarGroups(drilled));
        EXPECT_TRUE(farGroupsOf(drilled)->isContinued);
        const Body probe = Placed(holeAt(1000), move);
        EXPECT_TRUE(AreThoseOfAFreshWalk(drilled, probe));
        drilled -= probe;
        EXPECT_TRUE(IsSolid(drilled, bar.volume() - 3 * hole, 26 + 3 * 9));
    }
}

TEST(FarGroups, ReadingThemLeavesTheRecordAsItIs)
{
    // Two readers of one body may find its far groups at once: neither may write into what the body keeps.
    Body slab = Slab(kLength, kWidth, kThickness);
    slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
    slab -= Body::cylinder({{1900, 500, -5}, {0, 0, 30}}, 20, 8);
    slab -= Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8);
    const std::shared_ptr<const FarGroupsRecord> record =
        Topology::of(std::as_const(slab)).caches().farGroupsRecord();
    ASSERT_TRUE(record);
    const std::vector<ContourOfEdge> holeOfEdge = *record->earlier->holeOfEdge;
    ASSERT_TRUE(farGroupsOf(slab)->isContinued);
    EXPECT_EQ(*record->earlier->holeOfEdge, holeOfEdge);
    EXPECT_TRUE(AreThoseOfAFreshWalk(slab, Body::cylinder({{500, 300, -5}, {0, 0, 30}}, 20, 8)));
}

TEST(FarGroups, AHoleFiledByPlaceIsFoundNearWhereverTheBodyHasMoved)
{
    // A hole filed under its place, a cube of 10 from the origin, and a body moved rigidly since. The
    // place's far corner, moved as the body's points are, and then moved by nine tenths of the gap along
    // each axis, lies within the gap of the hole, and so must find it.
    const Vector3d diagonal = Vector3d(1, 1, 1).normalize();
    const Vector3d across = Vector3d(1, -1, 0).normalize();
    const Transf3d xAlongDiagonal(Point3d(), diagonal, across, diagonal.cross(across));
    const Line3d upright{{0, 0, 0}, Vector3d::kZDir};
    const Transf3d toSurveyPoint =
        Transf3d::translation({5.1e9, 3.7e9, 1.3e3}) * Transf3d::rotation(upright, 0.7);
    const Transf3d fromSurveyPoint =
        Transf3d::rotation(upright, -0.7) * Transf3d::translation({-5.1e9, -3.7e9, -1.3e3});
    struct Case
    {
        const char* name;
        std::vector<Transf3d> moves;
        double gap;
    };
    const Case cases[] = {
        {"where it was filed", {}, 1.0},
        {"turned so that an axis lies along the diagonal", {xAlongDiagonal}, 1.0},
        {"turned so, far from the origin", {Transf3d::translation({4e6, -3e6, 2e5}) * xAlongDiagonal}, 1.0},
        {"taken to a survey point and back, twice",
         {toSurveyPoint, fromSurveyPoint, toSurveyPoint, fromSurveyPoint},
         0.0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FarGroups groups;
        constexpr double kSide = 10.0 / 3.0;
        groups.holesByPlace.insert(0, {{0, 0, 0}, {kSide, kSide, kSide}});
        Point3d corner(kSide, kSide, kSide);
        for (const Transf3d& move : test.moves) {
            corner = move * corner;
            groups.followMove(move);
        }
        const Vector3d point = corner.asVector() + Vector3d(1, 1, 1) * (0.9 * test.gap);
        std::vector<int> found;
        std::vector<int> visited;
        groups.forEachHoleNear({point, point}, test.gap, found, [&](int hole) { visited.push_back(hole); });
        EXPECT_EQ(visited, std::vector<int>{0});
    }
}

TEST(FarGroups, ColoursOfPartsAndFlagsOfVerticesKeepThem)
{
    Body slab = Slab(kLength, kWidth, kThickness);
    slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
    slab -= Body::cylinder({{1900, 500, -5}, {0, 0, 30}}, 20, 8);
    ASSERT_TRUE(HasFarGroups(slab));
    slab.setColor(3, true);
    EXPECT_TRUE(HasFarGroups(slab));
    for (Face* face = slab.faceList(); face; face = face->next()) {
        face->setColor(5, true, true);
        for (Edge* edge : face->edges())
            edge->vertex()->setFlags(7);
    }
    EXPECT_TRUE(HasFarGroups(slab));
    EXPECT_TRUE(AreThoseOfAFreshWalk(slab, Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8)));
    slab -= Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8);
    ASSERT_TRUE(HasFarGroups(slab));
    EXPECT_TRUE(AreThoseOfAFreshWalk(slab, Body::cylinder({{500, 300, -5}, {0, 0, 30}}, 20, 8)));
}

TEST(FarGroups, TheBooleanThatKeepsThemLeavesNoVertexWithFlags)
{
    const auto flaggedCount = [](const Body& body) {
        int count = 0;
        for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
            count += vertex->flags() != 0 ? 1 : 0;
        return count;
    };
    Body slab = Slab(kLength, kWidth, kThickness);
    slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
    slab -= Body::cylinder({{1900, 500, -5}, {0, 0, 30}}, 20, 8);
    for (Vertex* vertex = slab.vertexList(); vertex; vertex = vertex->next())
        vertex->setFlags(7);
    slab -= Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8);
    ASSERT_TRUE(HasFarGroups(slab));
    EXPECT_EQ(flaggedCount(slab), 0);

    // A flag set after the boolean that cleared them all, on a vertex of a far hole.
    Vertex* onFarHole = slab.vertexList();
    while (std::abs(onFarHole->point().x - 100) > 30 || std::abs(onFarHole->point().y - 100) > 30)
        onFarHole = onFarHole->next();
    onFarHole->setFlags(1);
    slab -= Body::cylinder({{500, 300, -5}, {0, 0, 30}}, 20, 8);
    ASSERT_TRUE(HasFarGroups(slab));
    EXPECT_EQ(flaggedCount(slab), 0);
}

/// Whether every face and half-edge that the record of `body` names, and the far groups continued from
/// it, is a part of `body` itself, standing in its store. A name left empty names nothing.
testing::AssertionResult NamesOnlyItsOwnParts(const Body& body)
{
    Topology& topology = Topology::of(body);
    std::unordered_set<const Face*> standing;
    for (const Face* face = body.faceList(); face; face = face->next())
        standing.insert(face);
    const auto isOwnFace = [&](const Face* face) { return !face || standing.contains(face); };
    const auto isOwn = [&](const FarParts::Hole& hole) {
        return isOwnFace(hole.face) && topology.counterpartOf(hole.first) == hole.first;
    };
    const auto areOwn = [&](const FarGroups& groups) {
        return std::all_of(groups.holes.begin(), groups.holes.end(), [&](const FarGroups::Hole& hole) {
            return hole.isGone() || (isOwn(hole.hole) && topology.counterpartOf(hole.entry) == hole.entry);
        });
    };
    const std::shared_ptr<const FarGroupsRecord> record = topology.caches().farGroupsRecord();
    if (!areOwn(*record->earlier))
        return testing::AssertionFailure() << "a hole of the far groups lies in another body";
    const auto holdsOnlyOwnFaces = [&](const FarGroups& groups) {
        return std::all_of(groups.groupFaces.begin(), groups.groupFaces.end(), isOwnFace) &&
               std::all_of(groups.otherFaces.begin(), groups.otherFaces.end(), isOwnFace) &&
               std::all_of(groups.holders.begin(), groups.holders.end(), isOwnFace);
    };
    if (!holdsOnlyOwnFaces(*record->earlier) ||
        !std::all_of(record->far.nearFaces.begin(), record->far.nearFaces.end(), isOwnFace))
        return testing::AssertionFailure() << "a face that the record names is not one of the body's own";
    // Taken last: continuing the groups reads the record.
    const std::shared_ptr<FarGroups> continued = farGroupsOf(body);
    if (!areOwn(*continued) || !holdsOnlyOwnFaces(*continued))
        return testing::AssertionFailure() << "a part of the far groups continued lies in another body";
    return testing::AssertionSuccess();
}

TEST(FarGroups, ACopyTakesThemOverForItsOwnPartsAndAMoveTakesThemAlong)
{
    // A seam flag set on another body first, so that the count of such changes is not zero: a copy that
    // did not take over when its record was made would drop it.
    Slab(kLength, kWidth, kThickness).faceList()->edgeLoop()->setApproxFlag(true);
    Body slab = Slab(kLength, kWidth, kThickness);
    slab -= Body::cylinder({{100, 100, -5}, {0, 0, 30}}, 20, 8);
    slab -= Body::cylinder({{1000, 300, -5}, {0, 0, 30}}, 20, 8);
    ASSERT_TRUE(HasFarGroups(slab));
    Body copy(slab);
    ASSERT_TRUE(HasFarGroups(copy));
    EXPECT_TRUE(NamesOnlyItsOwnParts(copy));
    // The copy goes on alone: nothing of the original may be left in what it keeps.
    slab.init();
    const Body probe = Body::cylinder({{1500, 300, -5}, {0, 0, 30}}, 20, 8);
    EXPECT_TRUE(AreThoseOfAFreshWalk(copy, probe));
    copy -= probe;
    ASSERT_TRUE(HasFarGroups(copy));
    EXPECT_TRUE(AreThoseOfAFreshWalk(copy, Body::cylinder({{500, 300, -5}, {0, 0, 30}}, 20, 8)));

    Body assigned;
    assigned = copy;
    EXPECT_TRUE(HasFarGroups(assigned));
    EXPECT_TRUE(NamesOnlyItsOwnParts(assigned));
    const Body moved = std::move(copy);
    EXPECT_TRUE(HasFarGroups(moved));
}

TEST(FarGroups, ACopyAfterABooleanThatDroppedFacesTakesThemOverAndCutsAsTheOriginal)
{
    // Squares touching in a row: the one cut between two others joins three holes in one, whose walls
    // are fewer than theirs, so the boolean leaves fewer faces than it took. The round holes stay far.
    const auto squareAt = [](double x) { return Box({x, 200, -5}, {x + 100, 300, kThickness + 5}); };
    const auto roundAt = [](double x, double y) {
        return Body::cylinder({{x, y, -5}, {0, 0, kThickness + 10}}, 20, 8);
    };
    Body original = Slab(kLength, kWidth, kThickness);
    for (const double x : {300.0, 900.0, 1500.0})
        original -= roundAt(x, 450);
    original -= squareAt(600);
    original -= squareAt(800);
    const int facesBefore = original.faceCount();
    original -= squareAt(700);
    ASSERT_LT(original.faceCount(), facesBefore);
    ASSERT_TRUE(HasFarGroups(original));

    Body copy(original);
    ASSERT_TRUE(HasFarGroups(copy));
    EXPECT_TRUE(NamesOnlyItsOwnParts(copy));
    for (const double x : {1200.0, 500.0}) {
        SCOPED_TRACE(x);
        original -= squareAt(x);
        copy -= squareAt(x);
        EXPECT_EQ(LoopsInOrder(copy), LoopsInOrder(original));
        ASSERT_TRUE(HasFarGroups(copy));
        EXPECT_TRUE(AreThoseOfAFreshWalk(copy, roundAt(1500, 150)));
    }
}

TEST(FarGroups, ACopyAndItsOriginalGoOnApart)
{
    // Each cuts near a hole that stays far for the other, so that each puts new contours where the other
    // keeps that hole's half-edges; what one files must not change what the other finds.
    const Point3d left{300, 300, 0};
    const Point3d right{1700, 300, 0};
    const auto holeAt = [](const Point3d& centre) {
        return Body::cylinder({{centre.x, centre.y, -5}, {0, 0, kThickness + 10}}, 20, 8);
    };
    Body original = Slab(kLength, kWidth, kThickness);
    original -= holeAt({1000, 300, 0});
    original -= holeAt(left);
    original -= holeAt(right);
    ASSERT_TRUE(HasFarGroups(original));
    Body copy(original);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const double shift = 60.0 * (round + 1);
        original -= holeAt(left + Vector3d(shift, 0, 0));
        copy -= holeAt(right - Vector3d(shift, 0, 0));
        ASSERT_TRUE(HasFarGroups(original));
        ASSERT_TRUE(HasFarGroups(copy));
        EXPECT_TRUE(AreThoseOfAFreshWalk(original, holeAt(right + Vector3d(0, 150, 0))));
        EXPECT_TRUE(AreThoseOfAFreshWalk(copy, holeAt(left + Vector3d(0, 150, 0))));
    }
}

} // namespace
} // namespace Solids
