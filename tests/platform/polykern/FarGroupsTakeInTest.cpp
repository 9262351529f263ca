#include "SolidChecks.h"

#include "detail/FarParts.h"
#include "detail/Topology.h"

#include <algorithm>
#include <utility>
#include <vector>

// A far group that takes in a face with holes whose holes are all its own, as a boss's top with the hole
// through the boss.
namespace Solids {
namespace {

constexpr double kLength = 2000.0;
constexpr double kWidth = 600.0;
constexpr double kThickness = 20.0;
constexpr double kBossTop = 60.0;
constexpr double kBossSide = 80.0;

using Kind = FarGroups::FaceGroup::Kind;

Body Boss(double x)
{
    return Box({x - kBossSide / 2, 260, kThickness}, {x + kBossSide / 2, 340, kBossTop});
}

/// A square hole of side 20 from `bottom` to `top`, centred at `x` and off the boss's middle by `offset`.
Body SquareHole(double x, double offset, double bottom, double top)
{
    return Box({x + offset - 10, 290, bottom}, {x + offset + 10, 310, top});
}

/// What each face is to the far groups, by index.
std::vector<Kind> KindsOf(const FarGroups& groups)
{
    std::vector<Kind> kinds;
    for (const FarGroups::FaceGroup& group : groups.groupOfFace)
        kinds.push_back(group.kind);
    return kinds;
}

int HolderCount(const FarGroups& groups)
{
    const std::vector<Kind> kinds = KindsOf(groups);
    return static_cast<int>(std::count(kinds.begin(), kinds.end(), Kind::hasHoles));
}

/// Whether the far groups that the body kept from its last boolean file each face as a fresh walk does.
bool FileFacesAsAFreshWalk(const Body& body)
{
    Body copy = body.copy();
    Topology::of(std::as_const(copy)).caches().farGroupsChanged();
    return KindsOf(*farGroupsOf(body)) == KindsOf(*farGroupsOf(copy));
}

bool IsNear(const FarParts& far, const Face* face)
{
    return std::find(far.nearFaces.begin(), far.nearFaces.end(), face) != far.nearFaces.end();
}

TEST(FarGroupsTakeIn, ABossTopHoldingOnlyItsOwnHolesStaysFarWithTheBoss)
{
    const double slab = kLength * kWidth * kThickness;
    const double boss = kBossSide * kBossSide * (kBossTop - kThickness);
    const double squareHole = 20.0 * 20.0;
    const double pocketDepth = 15.0;
    const struct
    {
        const char* name;
        std::vector<std::pair<char, Body>> steps;
        double volume;
        int faces;
        int holders; ///< Faces that hold holes of the groups.
        bool isBossTopTakenIn;
    } cases[] = {
        {"a hole through a boss and the slab",
         {{'+', Boss(1000)}, {'-', SquareHole(1000, 0, -5, kBossTop + 5)}},
         slab + boss - squareHole * kBossTop,
         6 + 5 + 4,
         2,
         true},
        {"a pocket in a boss",
         {{'+', Boss(1000)}, {'-', SquareHole(1000, 0, kBossTop - pocketDepth, kBossTop + 5)}},
         slab + boss - squareHole * pocketDepth,
         6 + 5 + 5,
         1,
         true},
        {"a boss on a boss and a hole through both",
         {{'+', Boss(1000)},
          {'+', Box({980, 280, kBossTop}, {1020, 320, kBossTop + 20})},
          {'-', SquareHole(1000, 0, -5, kBossTop + 25)}},
         slab + boss + 40.0 * 40 * 20 - squareHole * (kBossTop + 20),
         6 + 5 + 5 + 4,
         2,
         true},
        // Its top holds holes of two groups, each of which reaches the slab's bottom.
        {"two holes through a boss",
         {{'+', Boss(1000)},
          {'-', SquareHole(1000, -20, -5, kBossTop + 5)},
          {'-', SquareHole(1000, 20, -5, 70)}},
         slab + boss - 2 * squareHole * kBossTop,
         6 + 5 + 8,
         3,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Body body = Slab(kLength, kWidth, kThickness);
        for (const auto& [operation, tool] : c.steps)
            Combine(body, operation, tool);
        ASSERT_TRUE(IsSolid(body, c.volume, c.faces));
        EXPECT_TRUE(FileFacesAsAFreshWalk(body));
        const std::shared_ptr<const FarGroups> groups = farGroupsOf(body);
        EXPECT_EQ(HolderCount(*groups), c.holders);
        const Face* bossTop = FaceAtHeight(body, kBossTop);
        ASSERT_NE(bossTop, nullptr);
        EXPECT_EQ(groups->groupOfFace[Topology::indexOf(bossTop)].kind == Kind::inGroup, c.isBossTopTakenIn);

        // A hole far from the boss leaves it out of the cut; a notch in the boss's corner, clear of its
        // holes, takes its top in.
        const Body farHole = SquareHole(200, 0, -5, kThickness + 5);
        EXPECT_EQ(IsNear(farPartsFor(groups, body, farHole), bossTop), !c.isBossTopTakenIn);
        const Body notch = Box({1030, 330, kBossTop - 10}, {1050, 350, kBossTop + 10});
        EXPECT_TRUE(IsNear(farPartsFor(groups, body, notch), bossTop));
        body -= farHole;
        EXPECT_TRUE(IsSolid(body, c.volume - squareHole * kThickness, c.faces + 4));
        EXPECT_TRUE(FileFacesAsAFreshWalk(body));
        body -= notch;
        EXPECT_TRUE(IsSolid(body, c.volume - squareHole * kThickness - 10.0 * 10 * 10, c.faces + 4 + 3));
        EXPECT_TRUE(FileFacesAsAFreshWalk(body));
    }
}

TEST(FarGroupsTakeIn, ATopHoldingTheOnlyHoleOfASlabStaysAHolder)
{
    // The hole's walls are all the holes of the top and of the bottom, but through either the group would
    // reach the other's outline.
    Body body = Slab(kLength, kWidth, kThickness);
    body -= SquareHole(1000, 0, -5, kThickness + 5);
    EXPECT_EQ(HolderCount(*farGroupsOf(body)), 2);
    body -= SquareHole(200, 0, -5, kThickness + 5);
    EXPECT_TRUE(IsSolid(body, (kLength * kWidth - 2 * 20.0 * 20) * kThickness, 6 + 8));
    EXPECT_EQ(HolderCount(*farGroupsOf(body)), 2);
}

} // namespace
} // namespace Solids
