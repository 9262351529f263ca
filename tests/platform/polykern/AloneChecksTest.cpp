#include "SolidChecks.h"

#include "detail/AloneChecks.h"

#include <utility>

namespace Solids {
namespace {

TEST(AloneChecks, ABodyMadeAfreshHasItsVerticesInOrderAndStaleCountsAreForgotten)
{
    const Body cube = Box({0, 0, 0}, {100, 100, 100});
    AloneChecks checks;
    EXPECT_TRUE(hasVerticesInTheOrderOfTheirFaces(cube, checks));
    EXPECT_EQ(checks.facesInOrder, 6);
    EXPECT_EQ(checks.verticesInOrder, 8);
    // Counts beyond the body, as a smaller one would leave, are dropped and the faces walked afresh.
    AloneChecks stale;
    stale.facesInOrder = 40;
    stale.verticesInOrder = 50;
    EXPECT_TRUE(hasVerticesInTheOrderOfTheirFaces(cube, stale));
    EXPECT_EQ(stale.facesInOrder, 6);
}

TEST(AloneChecks, AVertexOnNoFaceLeavesTheBodyOutOfOrder)
{
    // A vertex added after the cube's, which no face meets: a body made afresh has none.
    Body cube = Box({0, 0, 0}, {100, 100, 100});
    Topology::of(std::as_const(cube)).addVertex({200, 0, 0});
    AloneChecks checks;
    EXPECT_FALSE(hasVerticesInTheOrderOfTheirFaces(cube, checks));
    EXPECT_EQ(checks.facesInOrder, 0);
    EXPECT_EQ(checks.verticesInOrder, 0);
}

} // namespace
} // namespace Solids
