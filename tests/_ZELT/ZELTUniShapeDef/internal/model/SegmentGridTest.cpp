#include "model/detail/SegmentGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using ZeltShape::SegmentBox;
using ZeltShape::SegmentGrid;

std::vector<int> Sorted(std::vector<int> numbers)
{
    std::ranges::sort(numbers);
    return numbers;
}

TEST(SegmentGrid, BoxesThatReachToAnInfinityAreFoundWhereTheyMeet)
{
    // A box flat at y = -inf, whose height is not a number, must not set where the cells start: a box
    // from there up to 1 would then span cells without end.
    const double far = INFINITY;
    const std::vector<SegmentBox> boxes = {
        {0, -far, 1, -far}, {0.2, -far, 0.4, 1}, {0, 0, 1, 1}, {5, 5, 6, 6}, {-far, 2, far, 3},
    };
    SegmentGrid grid(boxes);
    EXPECT_EQ(Sorted(grid.meeting({0.3, 0.5, 0.3, 0.6})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Sorted(grid.meeting({5, 2.5, 5, 5})), (std::vector<int>{3, 4}));
    EXPECT_EQ(Sorted(grid.meeting({0.3, -far, 0.3, -far})), (std::vector<int>{0, 1}));
}

} // namespace
