/*
 * Checks that erasing through a ring with a movable gap gives the same sequence as erasing from a
 * plain vector. The ring works on a vector it does not own, and that vector shows the final
 * content once the ring is closed or destroyed. In between, the content is read through the ring's
 * own size and index.
 */
#include "detail/RingWithGap.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>
#include <vector>

using ZelxGe::detail::RingWithGap;

namespace {

std::vector<int> Numbered(int count)
{
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    return items;
}

std::vector<int> Seen(const RingWithGap<int>& ring)
{
    std::vector<int> items;
    for (std::size_t index = 0; index < ring.size(); ++index)
        items.push_back(ring[index]);
    return items;
}

// Each erasure names the index as the vector would see it: beside the gap on either side, the last, or
// one away from the gap, before it or after it.
TEST(RingWithGap, ErasesAsTheVectorWouldWhereverTheGapStands)
{
    // Indexes refer to what is left at that moment. For {2, 5, 1} the values 2, 6 and 1 go in
    // turn, leaving 0, 3, 4, 5, 7.
    const struct
    {
        std::vector<std::size_t> erased;
        std::vector<int> left;
    } cases[] = {
        {{3, 3, 3}, {0, 1, 2, 6, 7}}, {{5, 4, 3}, {0, 1, 2, 6, 7}}, {{7, 0, 5}, {1, 2, 3, 4, 5}},
        {{2, 5, 1}, {0, 3, 4, 5, 7}}, {{6, 2, 0}, {1, 3, 4, 5, 7}}, {{0, 6, 0, 0, 0}, {4, 5, 6}},
    };
    for (const auto& c : cases) {
        std::vector<int> items = Numbered(8);
        {
            RingWithGap<int> ring(items);
            for (const std::size_t index : c.erased)
                ring.erase(index);
            EXPECT_EQ(Seen(ring), c.left);
        }
        // The inner block ends the ring's life first, for the vector is complete only after that.
        EXPECT_EQ(items, c.left);
    }
}

TEST(RingWithGap, RandomErasuresMatchTheVector)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20270102);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> expected = Numbered(40);
        std::vector<int> items = expected;
        RingWithGap<int> ring(items);
        while (!expected.empty()) {
            const std::size_t index =
                std::uniform_int_distribution<std::size_t>(0, expected.size() - 1)(random);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
            ring.erase(index);
            ASSERT_EQ(Seen(ring), expected);
        }
        // Closing explicitly must bring the vector up to date while the ring still exists.
        ring.close();
        EXPECT_TRUE(items.empty());
    }
}

} // namespace
