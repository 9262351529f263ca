#include "TwoEndedRow.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <random>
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
        EXPECT_EQ(placed, row.begin() + index);
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(index), value);
        ASSERT_EQ(row.size(), expected.size());
    }
    EXPECT_EQ(ValuesOf(row), expected);
}

} // namespace
