#include "SolidChecks.h"

#include "support/Slabs.h"

#include <string>
#include <vector>

namespace Solids {
namespace {

using faults::Fallback;

/// The notched bar's: 2,000 by 200 and 100 high, with 40 notches 20 square along one side.
constexpr double kBarVolume = (2000.0 * 200.0 - 40 * 20.0 * 20.0) * 100.0;
constexpr int kBarFaces = 166;
constexpr int kBarVertices = 2 * (4 + 40 * 4);

TEST(Fallbacks, TheFarRunsOfALongLoopComeOutTheSameWhereTheQuickWayGivesUp)
{
    // A notch cut into the bar's plain side takes 4 faces and 8 corners; a pocket 20 square and 50 deep in
    // the middle of its top takes 5 faces and 8 corners. Where a far stretch of the top's loop is taken for
    // coming near the notch, it goes in half-edge by half-edge and the stitching keeps it as a run; where a
    // run is given up, or ends at a half-edge of the frame taken for one back to back with two of faces,
    // its half-edges are stitched one by one; where the top's loop round the pocket's box can't be taken
    // whole, the top's plane is overlaid whole. Each gives the body that the quick way gives, loop for loop.
    const Body notch = Box({1000, -10, -10}, {1020, 20, 110});
    const Body pocket = Box({990, 90, 50}, {1010, 110, 110});
    const struct
    {
        std::string name;
        Fallback fallback;
        const Body& tool;
        double volume;
        int faces;
    } cases[] = {
        {"a far stretch taken for near the tool", Fallback::stretchPointClear, notch,
         kBarVolume - 20.0 * 20 * 100, kBarFaces + 4},
        {"a run given up", Fallback::runKeepsLoopsOpen, notch, kBarVolume - 20.0 * 20 * 100, kBarFaces + 4},
        {"a half-edge of the frame taken for claimed twice", Fallback::frameEdgeClaimed, notch,
         kBarVolume - 20.0 * 20 * 100, kBarFaces + 4},
        {"a loop round the box not taken whole", Fallback::loopRoundTaken, pocket,
         kBarVolume - 20.0 * 20 * 50, kBarFaces + 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Body quick = Combined(NotchedBar(), '-', c.tool);
        Body bar = NotchedBar();
        EXPECT_TRUE(TakesFallback(c.fallback, [&] { bar -= c.tool; }));
        EXPECT_TRUE(IsSolid(bar, c.volume, c.faces));
        EXPECT_EQ(bar.vertexCount(), kBarVertices + 8);
        EXPECT_EQ(EulerCharacteristic(bar), 2);
        EXPECT_TRUE(HasNearFacesIndex(bar));
        EXPECT_TRUE(LoopsInOrder(bar) == LoopsInOrder(quick));
    }
}

} // namespace
} // namespace Solids
