/*
 * Checks that an index on a ring wraps both ways and measures the shorter signed distance.
 */
#include "ZELTCyclicIndex.h"

#include <gtest/gtest.h>

#include <climits>

TEST(CyclicIndex, WrapsInBothDirections)
{
    ZELTCyclicIndex index(-1, 5);
    EXPECT_EQ((index++).value(), 4);
    EXPECT_EQ((index--).value(), 0);
    EXPECT_EQ(index + 7, 1);
    EXPECT_EQ(index - 6, 3);
    EXPECT_TRUE(index == 4);
    EXPECT_TRUE(index != -1);
}

TEST(CyclicIndex, DistanceTakesTheShorterWay)
{
    // Halfway round, the sign follows to - from: 3 and -3 in a ring of 6.
    const struct
    {
        int from;
        int to;
        int count;
        int distance;
    } cases[] = {
        {0, 2, 5, 2}, {0, 3, 5, -2}, {4, 0, 5, 1}, {1, -1, 5, -2}, {0, 3, 6, 3}, {3, 0, 6, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZELTCyclicIndex(c.from, c.count).distanceTo(c.to), c.distance) << c.from << " to " << c.to;
}

TEST(CyclicIndex, LargestRingDoesNotOverflow)
{
    // A count of 0 gives a ring of INT_MAX places, so -1 becomes INT_MAX - 1.
    const ZELTCyclicIndex last(-1, 0);
    EXPECT_EQ(last.value(), INT_MAX - 1);
    EXPECT_EQ(last + 5, 4);
    EXPECT_EQ(last - INT_MIN, 0);
}
