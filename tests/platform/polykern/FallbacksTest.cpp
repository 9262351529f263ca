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

TEST(Fallbacks, APocketAcrossASlitNarrowerThanTheClearanceOfTheBoxsCutsComesOutAsGeometrySays)
{
    // A slit 50 deep from the bar's plain side splits that side and adds its two walls and its end. A pocket
    // 20 square and 50 deep across it cuts the box round its floor where the slit's walls cross that box's
    // border, closer than the clearance of one cut but not at one point: the plane is overlaid whole. The
    // pocket's floor and its sides across the slit fall in two each, its other two sides are whole, and the
    // slit's walls keep one face each.
    for (const double width : {0.0001, 0.0003, 0.0005}) {
        SCOPED_TRACE(width);
        Body bar = NotchedBar();
        bar -= Box({1000, -10, -10}, {1000 + width, 50, 110});
        const double slit = width * 50 * 100;
        EXPECT_TRUE(IsSolid(bar, kBarVolume - slit, kBarFaces + 4));
        bar -= Box({990, 20, 50}, {1010, 40, 110});
        const double pocket = 20.0 * 20 * 50 - width * 20 * 50;
        EXPECT_TRUE(IsSolid(bar, kBarVolume - slit - pocket, kBarFaces + 4 + 2 * 3 + 2));
        EXPECT_EQ(EulerCharacteristic(bar), 2);
    }
}

/// The notched bar with its base started at the corner (2000, 0), so that its end at x = 2000 is its first
/// face, and that end drawn onto the vertical through (2050, 100): a face without area or normal. The bar's
/// front runs aslant from the origin to that line, and its base of 384,000 loses the quadrilateral from the
/// origin by (2000, 0) and (2000, 200) to (1985, 200), 201,500, for the triangle from the origin by
/// (2050, 100) to (1985, 200), 105,750.
Body NotchedBarWithItsEndDrawnOntoALine()
{
    std::vector<Point3d> base{{2000, 0, 0}, {2000, 200, 0}};
    for (int notch = 39; notch >= 0; --notch) {
        const double right = notch * 50.0 + 35;
        base.insert(base.end(),
                    {{right, 200, 0}, {right, 180, 0}, {right - 20, 180, 0}, {right - 20, 200, 0}});
    }
    base.insert(base.end(), {{0, 200, 0}, {0, 0, 0}});
    Body bar = Prism(base, {0, 0, 100});
    std::vector<Vertex*> ends;
    std::vector<Point3d> onTheLine;
    for (Vertex* vertex = bar.vertexList(); vertex; vertex = vertex->next()) {
        if (vertex->point().x == 2000) {
            ends.push_back(vertex);
            onTheLine.emplace_back(2050, 100, vertex->point().z);
        }
    }
    bar.moveVertices(ends, onTheLine);
    return bar;
}

TEST(Fallbacks, ABarAslantWhoseFirstFaceHasNoAreaTakesAPocket)
{
    // The index of the near faces files the faces in a frame turned to the first face where that makes
    // their boxes tighter; a face without area turns no frame, and the faces are filed in the world's frame
    // alone. A pocket 20 square and 50 deep in the middle of the top takes 20,000 and adds 5 faces; the
    // result, as the whole body's way makes it, has lost the face without area.
    constexpr double kVolume = (384000.0 - 201500.0 + 105750.0) * 100.0 - 20.0 * 20.0 * 50.0;
    const Transf3d turn = Transf3d::rotation({{0, 0, 0}, {1, 2, 3}}, 0.3);
    Body bar = Placed(NotchedBarWithItsEndDrawnOntoALine(), turn);
    ASSERT_EQ(bar.faceList()->plane().normal.length(), 0.0);
    bar -= Placed(Box({990, 90, 50}, {1010, 110, 110}), turn);
    EXPECT_TRUE(IsSolid(bar, kVolume, 166 - 1 + 5));
}

TEST(Fallbacks, AFaceNearTheToolThatItLeavesAsItStandsIsStitchedHalfEdgeByHalfEdge)
{
    // A box in the corner of the box round the top of a prism of 64 sides round a circle of 100 comes near
    // that face alone and meets nothing: united, it stands apart. The top's whole loop then runs back to
    // back with the frame, a run without a start, which the stitching takes half-edge by half-edge.
    Body prism = RoundTool({0, 0, 0}, 100, 64, 0, 100);
    prism += Box({85, 85, 99}, {99, 99, 120});
    EXPECT_TRUE(IsSolid(prism, FacetedArea(100, 64) * 100 + 14.0 * 14.0 * 21.0, 66 + 6));
    EXPECT_EQ(prism.lumps().size(), 2u);
    EXPECT_TRUE(HasNearFacesIndex(prism));
}

} // namespace
} // namespace Solids
