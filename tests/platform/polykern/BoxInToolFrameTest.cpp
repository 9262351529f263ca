#include "detail/BoxInToolFrame.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace Solids {
namespace {

OrientedBox BoxOf(const Vector3d& low, const Vector3d& high)
{
    OrientedBox box;
    box.add(low);
    box.add(high);
    return box;
}

/// The frame whose axes are the world's turned by `turn`.
BoxFrame FrameTurnedBy(const Transf3d& turn)
{
    return {{turn * Vector3d::kXDir, turn * Vector3d::kYDir, turn * Vector3d::kZDir}};
}

/// The box round the corners of `box`, a box of `frame`, each placed in the world and then in `tool`'s
/// frame, one by one.
OrientedBox CornersInToolFrame(const OrientedBox& box, const BoxFrame& frame, const ToolFrame& tool)
{
    OrientedBox round;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3d place{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                             corner & 4 ? box.high.z : box.low.z};
        round.add(tool.placeOf(frame.pointAt(place)));
    }
    return round;
}

/// The box round the body's vertices in `frame`.
OrientedBox BoxInFrameOf(const Body& body, const ToolFrame& frame)
{
    OrientedBox box;
    for (const Vertex* vertex = body.vertexList(); vertex; vertex = vertex->next())
        box.add(frame.placeOf(vertex->point()));
    return box;
}

TEST(BoxInToolFrame, AnEighthTurnedCubeReachesHalfItsDiagonalAlongTheWorld)
{
    // The unit cube of a frame turned by an eighth of a turn about z spans 1/sqrt(2) either side of the
    // origin along the world's x. The tool's frame, from its box's first face, has the world's axes in some
    // order and sense, and the tool reaches across the cube along the others.
    const Body tool = Box({0.8, -5, -5}, {2, 5, 5});
    const ToolFrame toolFrame(*tool.faceList());
    const OrientedBox toolBox = BoxInFrameOf(tool, toolFrame);
    const BoxFrame frame = FrameTurnedBy(Transf3d::rotation({Point3d(), Vector3d::kZDir}, kPi / 4));
    const BoxInToolFrame measure(frame, toolFrame, toolBox);
    const OrientedBox cube = BoxOf({0, 0, 0}, {1, 1, 1});
    const double gap = 0.8 - std::sqrt(0.5);
    EXPECT_TRUE(measure.isApart(cube, gap - 0.01));
    EXPECT_FALSE(measure.isApart(cube, gap + 0.01));
}

/// Random frames and boxes, and gaps just below, at and just above the gap that placing the corners gives,
/// where the turn alone can't tell, and far from it, where it does.
TEST(BoxInToolFrame, TellsWhatPlacingTheCornersTells)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-3000.0, 3000.0);
    std::uniform_real_distribution<double> width(0.0, 500.0);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    const auto randomBox = [&] {
        const Vector3d low(coordinate(random), coordinate(random), coordinate(random));
        return BoxOf(low, low + Vector3d(width(random), width(random), width(random)));
    };
    int told = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Transf3d toolTurn = Transf3d::translation(Vector3d(coordinate(random), coordinate(random), 0)) *
                                  Transf3d::rotation({Point3d(), RandomDirection(random)}, angle(random));
        const Body tool = Placed(Box({0, 0, 0}, {100, 40, 20}), toolTurn);
        const ToolFrame toolFrame(*tool.faceList());
        const BoxFrame frame =
            FrameTurnedBy(Transf3d::rotation({Point3d(), RandomDirection(random)}, angle(random)));
        const OrientedBox box = randomBox();
        const OrientedBox other = randomBox();
        const BoxInToolFrame measure(frame, toolFrame, other);
        const double exactGap = CornersInToolFrame(box, frame, toolFrame).gapTo(other);
        for (const double shift : {-100.0, -1e-6, -1e-12, 0.0, 1e-12, 1e-6, 100.0}) {
            const double gap = exactGap + shift;
            const bool expected = CornersInToolFrame(box, frame, toolFrame).isApartFrom(other, gap);
            EXPECT_EQ(measure.isApart(box, gap), expected) << trial << " " << shift;
            told += expected ? 1 : 0;
        }
    }
    // Both answers come up.
    EXPECT_GT(told, 300);
    EXPECT_LT(told, 1800);
}

TEST(BoxInToolFrame, AnEmptyBoxIsMeasuredCornerByCorner)
{
    const Body tool = Box({0, 0, 0}, {1, 1, 1});
    const ToolFrame toolFrame(*tool.faceList());
    const BoxFrame frame = FrameTurnedBy(Transf3d::rotation({Point3d(), Vector3d(1, 2, 3).normalize()}, 0.4));
    const OrientedBox other = BoxOf({0, 0, 0}, {1, 1, 1});
    const BoxInToolFrame measure(frame, toolFrame, other);
    const OrientedBox empty;
    EXPECT_EQ(measure.isApart(empty, 0.0),
              CornersInToolFrame(empty, frame, toolFrame).isApartFrom(other, 0.0));
}

} // namespace
} // namespace Solids
