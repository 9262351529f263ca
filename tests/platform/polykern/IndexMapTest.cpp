#include "detail/IndexMap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Polykern {
namespace {

TEST(IndexMap, KeepsEachValueAsItGrowsPastWhatWasExpected)
{
    // Runs of indices that follow one another, powers of two, and some far apart and out of order, many
    // more than expected, so that the table grows several times and its places collide. The first value
    // kept is 0, which is not the maps' `kNone`.
    std::vector<int> indices;
    for (int index = 0; index < 12; ++index)
        indices.push_back(index);
    for (int power = 4; power < 30; power += 3)
        indices.push_back(1 << power);
    indices.insert(indices.end(), {70000, 513, 65535, 44, 80000, 100, 2'000'000'000});
    const std::vector<int> others = {12, 15, 17, 79999, 90000, (1 << 29) + 1, 1'999'999'999};
    std::vector<int> parts(indices.size());
    IndexMap<int*> copies(8);
    IndexMap<int, -1> numbers;
    EXPECT_EQ(copies.find(0), nullptr);
    EXPECT_EQ(numbers.find(0), -1);
    for (int given = 0; given < std::ssize(indices); ++given) {
        SCOPED_TRACE(indices[given]);
        copies[indices[given]] = &parts[given];
        EXPECT_EQ(numbers[indices[given]], -1);
        numbers[indices[given]] = 10 * given;
        for (int kept = 0; kept <= given; ++kept) {
            EXPECT_EQ(copies.find(indices[kept]), &parts[kept]);
            EXPECT_EQ(copies[indices[kept]], &parts[kept]);
            EXPECT_EQ(numbers.find(indices[kept]), 10 * kept);
        }
        for (const int other : others) {
            EXPECT_EQ(copies.find(other), nullptr);
            EXPECT_EQ(numbers.find(other), -1);
        }
    }
}

/// Keeps a value for each of `indices` in `numbers`, each index read unset first, and checks them and
/// `others`, which stay unset.
void ExpectValuesKept(IndexMap<int, -1>& numbers, const std::vector<int>& indices,
                      const std::vector<int>& others)
{
    for (int given = 0; given < std::ssize(indices); ++given) {
        EXPECT_EQ(numbers[indices[given]], -1);
        numbers[indices[given]] = given;
    }
    for (int given = 0; given < std::ssize(indices); ++given)
        EXPECT_EQ(numbers.find(indices[given]), given);
    for (const int other : others)
        EXPECT_EQ(numbers.find(other), -1);
}

TEST(IndexMap, WithARangeKeepsValuesAlikeInATableOrInOpenPlaces)
{
    // Many values for the range make a table of it, few open places, none a map that grows from nothing;
    // the ends of the range, 0 among the indices, and indices never given read the same every way.
    const struct
    {
        std::size_t expected;
        std::size_t limit;
    } cases[] = {{6, 40}, {6, 4000}, {0, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        IndexMap<int, -1> numbers(c.expected, c.limit);
        ExpectValuesKept(numbers, {0, 39, 7, 8, 31, 1}, {2, 9, 30, 38});
    }
}

} // namespace
} // namespace Polykern
