#include "model/detail/BoxesByBottom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using ZeltShape::BoxesByBottom;
using ZeltShape::SegmentBox;

std::vector<int> Found(const BoxesByBottom& boxes, const SegmentBox& box)
{
    std::vector<int> found;
    boxes.forEachMeeting(box, [&](int number) { found.push_back(number); });
    std::ranges::sort(found);
    return found;
}

/// Tall boxes of a fan above a ray's height to its right, and across it to its left, as the boxes of long
/// spikes are; boxes that touch the ray's box at its top, its bottom and its left end; and a wild one. More
/// than a leaf holds, so that runs are passed over whole.
std::vector<SegmentBox> FanAndTouchingBoxes()
{
    std::vector<SegmentBox> boxes;
    boxes.reserve(46);
    for (int spike = 0; spike < 20; ++spike) {
        const double lean = 1.0 + spike;
        boxes.push_back({1.0, 2.0, 1.0 + lean, 102.0});     // even numbers: above the ray
        boxes.push_back({-lean - 1.0, -50.0, -lean, 50.0}); // odd numbers: across it, to its left
    }
    boxes.push_back({3.0, 1.0, 4.0, 1.5});    // 40: its bottom on the ray box's top
    boxes.push_back({3.0, -2.0, 4.0, -1.0});  // 41: its top on the ray box's bottom
    boxes.push_back({-3.0, 0.0, 0.0, 0.5});   // 42: its right side on the ray box's left end
    boxes.push_back({NAN, 0.0, 1.0, 1.0});    // 43: wild
    boxes.push_back({5.0, -0.5, 7.0, 0.5});   // 44: on the ray
    boxes.push_back({3.0, 1.0001, 4.0, 2.0}); // 45: just above it
    return boxes;
}

TEST(BoxesByBottom, FindsTheBoxesThatMeetARayEachOnce)
{
    const BoxesByBottom filed(FanAndTouchingBoxes());
    EXPECT_EQ(Found(filed, {0.0, -1.0, HUGE_VAL, 1.0}), (std::vector<int>{40, 41, 42, 43, 44}));
    // From farther left, the boxes across the ray's height that reach that far.
    EXPECT_EQ(Found(filed, {-2.5, -1.0, HUGE_VAL, 1.0}), (std::vector<int>{1, 3, 40, 41, 42, 43, 44}));
    std::vector<int> across;
    across.reserve(25);
    for (int spike = 0; spike < 20; ++spike)
        across.push_back(2 * spike + 1);
    across.insert(across.end(), {40, 41, 42, 43, 44});
    EXPECT_EQ(Found(filed, {-HUGE_VAL, -1.0, HUGE_VAL, 1.0}), across);
}

TEST(BoxesByBottom, AWildBoxAskedAboutMeetsAllAndNoBoxesMeetNothing)
{
    const std::vector<SegmentBox> boxes = {{0, 0, 1, 1}, {2, 2, 3, 3}};
    EXPECT_EQ(Found(BoxesByBottom(boxes), {NAN, 0, 1, 1}), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Found(BoxesByBottom({}), {0, 0, HUGE_VAL, 1}).empty());
}

} // namespace
