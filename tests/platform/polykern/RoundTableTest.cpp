#include "detail/RoundTable.h"
#include "detail/LongLoops.h"

#include <gtest/gtest.h>

namespace Polykern {
namespace {

/// The stretch noted at `index`, or `StretchPlace::kNone`.
int StretchAt(const RoundTable<StretchPlace>& table, int index)
{
    return table[index].stretch;
}

TEST(RoundTable, EachRoundForgetsWhatTheLastOneSetAndACopyStartsEmpty)
{
    RoundTable<StretchPlace> table;
    table.startRound(4);
    table.set(1, {0, 2});
    table.set(3, {1, 0});
    EXPECT_EQ(StretchAt(table, 0), StretchPlace::kNone);
    EXPECT_EQ(StretchAt(table, 1), 0);
    EXPECT_EQ(table[1].rank, 2);
    EXPECT_EQ(StretchAt(table, 3), 1);

    RoundTable<StretchPlace> copy = table;
    table.startRound(8);
    for (int index = 0; index < 8; ++index)
        EXPECT_EQ(StretchAt(table, index), StretchPlace::kNone) << index;
    table.set(6, {2, 5});
    EXPECT_EQ(StretchAt(table, 6), 2);

    copy.startRound(4);
    copy.set(1, {3, 0});
    EXPECT_EQ(StretchAt(copy, 1), 3);
    EXPECT_EQ(StretchAt(copy, 3), StretchPlace::kNone);
    EXPECT_EQ(StretchAt(table, 1), StretchPlace::kNone);
    EXPECT_EQ(StretchAt(table, 6), 2);
}

} // namespace
} // namespace Polykern
