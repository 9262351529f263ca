/*
 * Feeds the same inserts to a TwoEndedRow and to a standard container, then checks that both hold
 * the same sequence. The tests go from inserts at the two ends, through random places, to mixes
 * that favour one end, both or neither. The random generators have fixed seeds, so a failure comes
 * back with the same inserts on the next run.
 */
#include "TwoEndedRow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>
#include <utility>
#include <vector>

namespace {

using ZeltShape::TwoEndedRow;

std::vector<int> ValuesOf(const TwoEndedRow<int>& row)
{
    return {row.begin(), row.end()};
}

TEST(TwoEndedRow, GrowsAtTheFrontAndTheBackAndKeepsItsOrder)
{
    TwoEndedRow<int> row;
    std::deque<int> expected;
    for (int value = 0; value < 100; ++value) {
        // Multiples of three go to the back and the rest to the front, so the values 0 to 3 give
        // 2, 1, 0, 3.
        if (value % 3 == 0) {
            EXPECT_EQ(*row.insert(row.end(), value), value);
            expected.push_back(value);
        } else {
            EXPECT_EQ(*row.insert(row.begin(), value), value);
            expected.push_front(value);
        }
    }
    EXPECT_EQ(ValuesOf(row), std::vector<int>(expected.begin(), expected.end()));
}

TEST(TwoEndedRow, PutsAValueBeforeAnyPlace)
{
    std::mt19937 random(7);
    TwoEndedRow<int> row;
    std::vector<int> expected;
    for (int value = 0; value < 500; ++value) {
        const auto index = std::uniform_int_distribution<std::size_t>(0, expected.size())(random);
        const int* const placed = row.insert(row.begin() + index, value);
        // begin() is read again because the insert may have moved the values; the result must
        // point into the row as it is now.
        EXPECT_EQ(placed, row.begin() + index);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), value);
        ASSERT_EQ(row.size(), expected.size());
    }
    EXPECT_EQ(ValuesOf(row), expected);
}

TEST(TwoEndedRow, KeepsItsOrderWhereValuesGoFirstLastAndBetweenInAnyMix)
{
    struct Mix
    {
        double first;
        double last;
    };
    // The rest of each mix goes anywhere.
    const Mix mixes[] = {{0.9, 0.0}, {0.5, 0.5}, {0.3, 0.3}, {0.7, 0.2}, {0.0, 0.0}};
    std::mt19937 random(11);
    const auto indexIn = [&](const Mix& mix, std::size_t count) -> std::size_t {
        // With the mix {0.3, 0.3}, a draw of 0.2 gives the front, 0.5 the end and 0.8 a random
        // index, which may again be either end.
        const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(random);
        if (draw < mix.first)
            return 0;
        if (draw < mix.first + mix.last)
            return count;
        return std::uniform_int_distribution<std::size_t>(0, count)(random);
    };
    for (const Mix& mix : mixes) {
        TwoEndedRow<int> row;
        std::vector<int> expected;
        for (int value = 0; value < 300; ++value) {
            const std::size_t index = indexIn(mix, expected.size());
            EXPECT_EQ(*row.insert(row.begin() + index, value), value);
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), value);
        }
        // The order must survive both a move construction and a move assignment.
        TwoEndedRow<int> moved(std::move(row));
        TwoEndedRow<int> movedAgain;
        movedAgain = std::move(moved);
        EXPECT_EQ(ValuesOf(movedAgain), expected) << mix.first << " first, " << mix.last << " last";
    }
}

} // namespace
