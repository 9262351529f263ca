/*
 * Checks that what is set in a RoundTable lasts for one round and is not carried into a copy. Each
 * test starts a round, sets a few indices and compares the whole table through PlacesIn, so unset
 * entries count too.
 */
#include "detail/RoundTable.h"
#include "detail/LongLoops.h"

#include <gtest/gtest.h>

#include <vector>

namespace Polykern {
namespace {

/// The stretch noted at each index below `size`, `StretchPlace::kNone` where none is, and the rank after it.
std::vector<int> PlacesIn(const RoundTable<StretchPlace>& table, int size)
{
    std::vector<int> places;
    for (int index = 0; index < size; ++index) {
        // Index i fills places 2i and 2i + 1, so {0, 2} set at index 1 comes third and fourth.
        places.push_back(table[index].stretch);
        places.push_back(table[index].rank);
    }
    return places;
}

constexpr int kNone = StretchPlace::kNone;

TEST(RoundTable, EachRoundForgetsWhatTheLastOneSet)
{
    RoundTable<StretchPlace> table;
    table.startRound(4);
    table.set(1, {0, 2});
    table.set(3, {1, 0});
    EXPECT_EQ(PlacesIn(table, 4), (std::vector<int>{kNone, 0, 0, 2, kNone, 0, 1, 0}));
    table.startRound(6);
    table.set(5, {2, 5});
    // Indices 1 and 3, set last round, read as unset again.
    EXPECT_EQ(PlacesIn(table, 6), (std::vector<int>{kNone, 0, kNone, 0, kNone, 0, kNone, 0, kNone, 0, 2, 5}));
}

TEST(RoundTable, ACopyStartsEmptyAndLeavesTheOriginalAsItIs)
{
    RoundTable<StretchPlace> table;
    table.startRound(2);
    table.set(0, {4, 1});
    RoundTable<StretchPlace> copy = table;
    copy.startRound(2);
    EXPECT_EQ(PlacesIn(copy, 2), (std::vector<int>{kNone, 0, kNone, 0}));
    copy.set(1, {3, 0});
    EXPECT_EQ(PlacesIn(table, 2), (std::vector<int>{4, 1, kNone, 0}));
}

} // namespace
} // namespace Polykern
