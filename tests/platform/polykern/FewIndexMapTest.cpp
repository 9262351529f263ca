#include "detail/FewIndexMap.h"

#include <gtest/gtest.h>

namespace Polykern {
namespace {

TEST(FewIndexMap, KeepsWhatItWasGivenAsItGrowsFromARowToATable)
{
    // Far apart and out of order, so that the table grows behind the largest index kept.
    const int indices[] = {70000, 3, 0, 512, 9, 65536, 1, 44, 12, 80000, 7, 100};
    FewIndexMap map;
    EXPECT_EQ(map.find(0), FewIndexMap::kNone);
    for (int given = 0; given < std::ssize(indices); ++given) {
        SCOPED_TRACE(given);
        map.insert(indices[given], 10 * given);
        for (int kept = 0; kept <= given; ++kept)
            EXPECT_EQ(map.find(indices[kept]), 10 * kept);
        for (const int other : {2, 8, 513, 79999, 90000})
            EXPECT_EQ(map.find(other), FewIndexMap::kNone);
    }
}

} // namespace
} // namespace Polykern
