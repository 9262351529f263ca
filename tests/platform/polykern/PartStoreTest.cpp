/*
 * Checks a container that grows in blocks, by filling it, shrinking it from the back, refilling it
 * and walking it. Values follow from their positions, so a part lost or misplaced at a block's end
 * shows up as a wrong number.
 */
#include "detail/PartStore.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace Polykern {
namespace {

TEST(PartStore, DropsItsLastPartsAcrossBlocksAndGrowsAgainInPlace)
{
    // The blocks hold 8, 16, 32 and 64 parts: the sizes below end a block, start one or lie inside one.
    PartStore<int> store;
    for (int value = 0; value < 100; ++value)
        store.emplace_back(value);
    // The sizes must fall, since the loop only pops. With blocks ending at 8, 24 and 56 parts,
    // going from 56 to 55 takes the last part of the third block.
    for (const std::size_t size : {99U, 56U, 55U, 24U, 8U, 7U, 1U, 0U}) {
        while (store.size() > size)
            store.pop_back();
        ASSERT_EQ(store.size(), size);
        if (size > 0) {
            EXPECT_EQ(store.back(), static_cast<int>(size) - 1);
        }
    }
    // The offset of 1000 tells new parts from leftovers of the first filling, which stayed below
    // 100.
    for (int value = 0; value < 60; ++value)
        store.emplace_back(value + 1000);
    std::vector<int> values(store.begin(), store.end());
    ASSERT_EQ(values.size(), 60U);
    for (int value = 0; value < 60; ++value)
        EXPECT_EQ(values[value], value + 1000);
    EXPECT_EQ(store.back(), 1059);
}

TEST(PartStore, AWalkGivesThePartsInOrderAcrossBlocksFromAnyStart)
{
    // 56 parts fill the first three blocks; 57 start a fourth.
    for (const int size : {7, 8, 56, 57, 100}) {
        PartStore<int> store;
        for (int value = 0; value < size; ++value)
            store.emplace_back(value * 3);
        const PartStore<int>& parts = store;
        // For 57 parts, the last start is 56, the first part of the fourth block.
        for (const int start : {0, 5, 8, size - 1}) {
            if (start >= size)
                continue;
            std::vector<int> walked(std::next(parts.begin(), start), parts.end());
            ASSERT_EQ(std::ssize(walked), size - start) << size << " from " << start;
            for (int index = start; index < size; ++index)
                EXPECT_EQ(walked[index - start], index * 3) << size << " from " << start;
        }
    }
}

} // namespace
} // namespace Polykern
