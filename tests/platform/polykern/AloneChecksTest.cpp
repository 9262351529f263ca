#include "SolidChecks.h"

#include "detail/AloneChecks.h"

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

} // namespace
} // namespace Solids
