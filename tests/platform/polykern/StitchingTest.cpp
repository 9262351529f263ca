#include "SolidChecks.h"

#include "detail/Mesh.h"
#include "detail/Stitching.h"

#include <vector>

namespace Solids {
namespace {

/// The mesh of a square face of 10 alone: every half-edge is left open, and its loop is a gap in its plane.
Mesh LoneSquare(bool isFrame)
{
    Mesh mesh;
    mesh.points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int corner = 0; corner < 4; ++corner)
        mesh.edges.push_back({corner, (corner + 1) % 4, (corner + 3) % 4, 0, nullptr});
    mesh.faces.push_back({Plane(Point3d(0, 0, 0), Vector3d::kZDir), gDefaultColor, nullptr, isFrame});
    return mesh;
}

TEST(Stitching, HalfEdgesWithoutOppositesArePairedWithNone)
{
    EXPECT_THROW(pairEdges(LoneSquare(false)), ErrorCode);
}

TEST(Stitching, AGapIsClosedByItsNeighbourButNeverByAFrame)
{
    Mesh square = LoneSquare(false);
    absorbFlatGaps(square, kFlushTolerance);
    EXPECT_GT(square.edgeCount(), 4);

    Mesh frame = LoneSquare(true);
    absorbFlatGaps(frame, kFlushTolerance);
    EXPECT_EQ(frame.edgeCount(), 4);
}

} // namespace
} // namespace Solids
