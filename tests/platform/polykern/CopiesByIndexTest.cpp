#include "detail/CopiesByIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Polykern {
namespace {

TEST(CopiesByIndex, KeepsEachCopyAsItGrowsPastWhatWasExpected)
{
    // Runs of indices that follow one another, powers of two and one far out, more than twice as many as
    // expected, so that the table grows twice and its places collide.
    std::vector<int> indices;
    for (int index = 0; index < 12; ++index)
        indices.push_back(index);
    for (int power = 4; power < 30; power += 3)
        indices.push_back(1 << power);
    indices.push_back(2'000'000'000);
    std::vector<std::array<int, 1>> parts(indices.size());
    CopiesByIndex<std::array<int, 1>> copies(8);
    EXPECT_EQ(copies.find(0), nullptr);
    for (std::size_t given = 0; given < indices.size(); ++given) {
        SCOPED_TRACE(indices[given]);
        copies[indices[given]] = &parts[given];
        for (std::size_t kept = 0; kept <= given; ++kept) {
            EXPECT_EQ(copies.find(indices[kept]), &parts[kept]);
            EXPECT_EQ(copies[indices[kept]], &parts[kept]);
        }
        for (const int other : {12, 15, 17, (1 << 29) + 1, 1'999'999'999})
            EXPECT_EQ(copies.find(other), nullptr);
    }
}

} // namespace
} // namespace Polykern
