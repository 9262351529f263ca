#include "SolidChecks.h"

#include "PolykernFaults.h"
#include "detail/NearFaces.h"
#include "detail/Topology.h"

#include <functional>
#include <string>
#include <vector>

namespace Solids {
namespace {

using faults::Fallback;

constexpr double kSide = 100.0;
constexpr int kBarBoxes = 10;
constexpr double kBarLength = kBarBoxes * kSide;
constexpr double kBarVolume = kBarLength * kSide * kSide;

/// A bar along x of ten cubes of 100, united one after another: each union works on the faces near the
/// cube, as the bar's first end lies clear of it.
Body BarOfCubes()
{
    Body bar;
    for (int cube = 0; cube < kBarBoxes; ++cube)
        bar += Box({cube * kSide, 0, 0}, {(cube + 1) * kSide, kSide, kSide});
    return bar;
}

/// A U of three bars 100 square: one along x from the origin, 1,000 long, and one up each end to y = 600.
Body U()
{
    Body u = Box({0, 0, 0}, {kBarLength, kSide, kSide});
    u += Box({0, kSide, 0}, {kSide, 600, kSide});
    u += Box({kBarLength - kSide, kSide, 0}, {kBarLength, 600, kSide});
    return u;
}

constexpr double kUVolume = kBarVolume + 2 * 500 * kSide * kSide;

bool HasNearFacesIndex(const Body& body)
{
    return Topology::of(body).nearFacesIndex() != nullptr;
}

struct Case
{
    std::string name;
    std::function<Body()> body;
    char operation;
    Body tool;
    double volume;
    int faces;
    int vertices;
};

std::vector<Case> Cases()
{
    return {
        {"boss on a side", BarOfCubes, '+', Box({450, kSide, 30}, {550, 150, 70}), kBarVolume + 100 * 50 * 40, 11,
         16},
        {"step at the end", BarOfCubes, '+', Box({950, 0, 50}, {1100, kSide, 150}),
         kBarVolume + 150 * kSide * kSide - 50 * kSide * 50, 10, 16},
        {"notch in a corner at the end", BarOfCubes, '-', Box({900, 50, 50}, {1050, 150, 150}),
         kBarVolume - kSide * 50 * 50, 9, 14},
        {"slot across the top", BarOfCubes, '-', Box({400, -10, 80}, {450, 110, 110}), kBarVolume - 50 * kSide * 20,
         10, 16},
        // The tool's side at y = 500 passes through the far arm, whose section there tells what is inside.
        {"block on an arm of a U", U, '+', Box({0, 500, kSide}, {kSide, 600, 200}), kUVolume + kSide * kSide * kSide,
         12, 20},
    };
}

TEST(NearFaces, ABarOfCubesUnitedOneByOneIsOneBox)
{
    const Body bar = BarOfCubes();
    EXPECT_TRUE(IsSolid(bar, kBarVolume, 6));
    EXPECT_EQ(bar.vertexCount(), 8);
    EXPECT_TRUE(HasNearFacesIndex(bar));
}

TEST(NearFaces, UnionsAndSubtractionsComeOutAsGeometryAndTheWholeBodyWaySayWithoutHoles)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Body local = c.body();
        ASSERT_TRUE(HasNearFacesIndex(local));
        Combine(local, c.operation, c.tool);
        EXPECT_TRUE(IsSolid(local, c.volume, c.faces));
        EXPECT_EQ(local.vertexCount(), c.vertices);
        EXPECT_EQ(EulerCharacteristic(local), 2);
        EXPECT_TRUE(HasNearFacesIndex(local));

        Body whole = c.body();
        faults::armFallback(Fallback::nearFaces);
        Combine(whole, c.operation, c.tool);
        const bool isTaken = faults::gArmedFallback == Fallback::none;
        faults::armFallback(Fallback::none);
        EXPECT_TRUE(isTaken);
        EXPECT_FALSE(HasNearFacesIndex(whole));
        // The faces and vertices may come in another order, which the sum of the volume follows.
        EXPECT_DOUBLE_EQ(whole.volume(), local.volume());
        EXPECT_EQ(whole.faceCount(), local.faceCount());
        EXPECT_EQ(whole.vertexCount(), local.vertexCount());
    }
}

TEST(NearFaces, ABodyMovedOrEditedBetweenBooleansComesOutRight)
{
    const Case boss = Cases().front();
    const Transf3d placement = Placement(4);

    Body moved = BarOfCubes();
    moved.transform(placement);
    EXPECT_FALSE(HasNearFacesIndex(moved));
    moved += Placed(boss.tool, placement);
    EXPECT_TRUE(IsSolid(moved, boss.volume, boss.faces));
    EXPECT_EQ(moved.vertexCount(), boss.vertices);
    EXPECT_TRUE(HasNearFacesIndex(moved));

    // Stretched to twice its length, the bar takes the boss where it now lies.
    Body stretched = BarOfCubes();
    stretched.transform(Transf3d({0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_FALSE(HasNearFacesIndex(stretched));
    stretched += Box({1450, kSide, 30}, {1550, 150, 70});
    EXPECT_TRUE(IsSolid(stretched, 2 * kBarVolume + 100 * 50 * 40, boss.faces));

    // A copy takes the index along, and what it then takes leaves the original alone.
    const Body bar = BarOfCubes();
    Body copy = bar;
    EXPECT_TRUE(HasNearFacesIndex(copy));
    copy += boss.tool;
    EXPECT_TRUE(IsSolid(copy, boss.volume, boss.faces));
    EXPECT_TRUE(IsSolid(bar, kBarVolume, 6));
    EXPECT_EQ(bar.vertexCount(), 8);
}

TEST(NearFaces, ASeriesOfCutsAlongABarKeepsItsIndexAndItsVolume)
{
    // Notches 50 square, every 100 along an edge of the top, each clear of the last: each takes 4 faces and
    // 8 corners.
    Body bar = BarOfCubes();
    for (int notch = 0; notch < kBarBoxes; ++notch) {
        const double start = notch * kSide + 25;
        bar -= Box({start, 50, 50}, {start + 50, 150, 150});
        EXPECT_TRUE(HasNearFacesIndex(bar)) << notch;
    }
    EXPECT_TRUE(IsSolid(bar, kBarVolume - kBarBoxes * 50 * 50 * 50, 6 + 4 * kBarBoxes));
    EXPECT_EQ(bar.vertexCount(), 8 + 8 * kBarBoxes);
    EXPECT_EQ(EulerCharacteristic(bar), 2);
}

} // namespace
} // namespace Solids
