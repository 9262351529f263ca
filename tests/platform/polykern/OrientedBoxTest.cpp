#include "detail/OrientedBox.h"

#include <gtest/gtest.h>

namespace Polykern {
namespace {

TEST(OrientedBoxSegment, ApartOnlyWhereBothEndsLieBeyondOneSideByMoreThanTheGap)
{
    OrientedBox unitCube;
    unitCube.add({0.0, 0.0, 0.0});
    unitCube.add({1.0, 1.0, 1.0});
    const struct
    {
        Vector3d start;
        Vector3d end;
        double gap;
        bool isApart;
    } cases[] = {
        {{1.0, 0.5, 0.5}, {2.0, 0.5, 0.5}, 0.0, false}, // touches a side
        {{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}, 0.0, false}, // touches a corner
        {{1.5, 0.5, 0.5}, {2.0, 0.5, 0.5}, 0.0, true},
        {{1.5, 0.5, 0.5}, {2.0, 0.5, 0.5}, 0.5, false},  // within the gap
        {{-1.0, 0.5, 0.5}, {2.0, 0.5, 0.5}, 0.0, false}, // passes through
        {{-1.0, 2.0, 0.5}, {2.0, 3.0, 0.5}, 0.0, true},  // spans x, but lies above in y
        // Its box meets the cube, though the segment itself passes by the corner.
        {{0.9, 1.2, 0.5}, {1.2, 0.9, 0.5}, 0.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unitCube.isApartFromSegment(c.start, c.end, c.gap), c.isApart)
            << c.start.x << ' ' << c.start.y << " to " << c.end.x << ' ' << c.end.y << " gap " << c.gap;
        EXPECT_EQ(unitCube.isApartFromSegment(c.end, c.start, c.gap), c.isApart) << "reversed";
    }
}

} // namespace
} // namespace Polykern
