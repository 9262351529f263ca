/*
 * Checks that entries set through one borrowing of a ScratchTable are gone for the next. Each pass
 * writes through a Borrowed; EntriesIn then borrows a table afresh and reads every index below the
 * size, expecting kNone. The first pass has to be over before the same table is borrowed again,
 * hence the inner scopes.
 */
#include "detail/ScratchTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Polykern {
namespace {

constexpr int kNone = -1;
using Table = ScratchTable<int, kNone>;

/// The entries of indices below `size`, as a pass that borrows `table` finds them.
std::vector<int> EntriesIn(Table& table, int size)
{
    const Table::Borrowed borrowed = table.borrow(size, size);
    std::vector<int> entries;
    entries.reserve(size);
    for (int index = 0; index < size; ++index)
        entries.push_back(borrowed.find(index));
    return entries;
}

TEST(ScratchTable, EachPassFindsNothingThatTheLastOneSet)
{
    Table table;
    {
        Table::Borrowed borrowed = table.borrow(4, 2);
        borrowed[1] = 7;
        borrowed[3] = 2;
        EXPECT_EQ(borrowed[1], 7);
        EXPECT_EQ(borrowed.find(3), 2);
        EXPECT_EQ(borrowed.find(0), kNone);
    }
    // Six entries are read after a pass over four, so indices 4 and 5 must be unset too.
    EXPECT_EQ(EntriesIn(table, 6), std::vector<int>(6, kNone));
}

/// Sets entries of a pass on `table`, and gives up the pass by throwing.
void SetAndThrow(Table& table)
{
    Table::Borrowed borrowed = table.borrow(6, 2);
    borrowed[5] = 1;
    borrowed[0] = 4;
    throw std::runtime_error("pass given up");
}

TEST(ScratchTable, APassGivenUpByAThrowLeavesNothingBehind)
{
    Table table;
    // Unwinding destroys the Borrowed in SetAndThrow, so its destructor alone ends the pass.
    EXPECT_THROW(SetAndThrow(table), std::runtime_error);
    EXPECT_EQ(EntriesIn(table, 6), std::vector<int>(6, kNone));
}

TEST(ScratchTable, APassOfFewEntriesBeforeTheTableIsMadeLeavesNothingBehind)
{
    Table table;
    {
        Table::Borrowed borrowed = table.borrow(1000, 2);
        borrowed[999] = 3;
        borrowed[0] = 8;
        EXPECT_EQ(borrowed.find(999), 3);
        EXPECT_EQ(borrowed.find(0), 8);
        EXPECT_EQ(borrowed.find(500), kNone);
    }
    EXPECT_EQ(EntriesIn(table, 1000), std::vector<int>(1000, kNone));
}

TEST(ScratchTable, ACopyStartsEmptyAndLeavesTheOriginalAsItIs)
{
    Table table;
    Table::Borrowed borrowed = table.borrow(3, 1);
    borrowed[2] = 9;
    // The copy is made while the original is still borrowed, and entry 2 must outlast the copy's
    // own pass.
    Table copy = table;
    EXPECT_EQ(EntriesIn(copy, 3), std::vector<int>(3, kNone));
    EXPECT_EQ(borrowed.find(2), 9);
}

} // namespace
} // namespace Polykern
