/*
 * Checks FarGroupsAlong against a direct test of each box, first on six hand-placed groups and
 * then on random boards. Both tests ask for the groups whose box, widened by a clearance, holds an
 * inner box, and compare the sequence found as well as its members. The first test adds groups one
 * by one, sorts and then queries; the second queries what acrossTheMost returns without a sort of
 * its own.
 */
#include "detail/FarGroupsAlong.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace Polykern {
namespace {

OrientedBox BoxOf(const Vector3d& low, const Vector3d& high)
{
    OrientedBox box;
    box.add(low);
    box.add(high);
    return box;
}

/// The groups of `boxes` whose box, widened by `clearance`, holds `inner`, in the order of `boxes`.
std::vector<int> GroupsHolding(const std::vector<OrientedBox>& boxes, const OrientedBox& inner,
                               double clearance)
{
    std::vector<int> holding;
    for (int group = 0; group < std::ssize(boxes); ++group) {
        if (boxes[group].holds(inner, clearance))
            holding.push_back(group);
    }
    return holding;
}

TEST(FarGroupsAlong, FindsEveryGroupThatHoldsABoxInTheOrderAdded)
{
    constexpr double kClearance = 1.0;
    // A wide group far back along x, one that ends just at the clearance past the box, one that ends
    // short of it, one that starts just at the clearance before it, one that starts past that, and a tall
    // one across y.
    const std::vector<OrientedBox> boxes{
        BoxOf({-100.0, 0.0, 0.0}, {20.0, 10.0, 1.0}), BoxOf({9.0, 0.0, 0.0}, {11.0, 10.0, 1.0}),
        BoxOf({9.0, 0.0, 0.0}, {10.5, 10.0, 1.0}),    BoxOf({13.0, 0.0, 0.0}, {20.0, 10.0, 1.0}),
        BoxOf({13.5, 0.0, 0.0}, {30.0, 10.0, 1.0}),   BoxOf({5.0, -500.0, 0.0}, {15.0, 500.0, 1.0}),
    };
    // Neither index order nor order along x, so handing groups back in either would fail. With 2
    // and 4 left out, the expected sequence is 3, 0, 5, 1.
    const std::vector<int> order{3, 0, 5, 1, 2, 4};
    // At x = 12 with clearance 1, group 1 reaches 11 + 1 = 12 and group 3 starts at 13 - 1 = 12,
    // so both just hold it. Group 2 stops at 11.5 and group 4 starts at 12.5, so neither does.
    const OrientedBox inner = BoxOf({12.0, 2.0, 0.0}, {12.0, 3.0, 1.0});
    const std::vector<int> expected{0, 1, 3, 5};
    for (const auto axis : {FarGroupsAlong::Axis::x, FarGroupsAlong::Axis::y}) {
        FarGroupsAlong along(axis);
        for (const int group : order)
            along.add(boxes[group], group);
        along.sort();
        std::vector<int> found;
        std::vector<int> room;
        // Along y, groups 2 and 4 span the inner box too, so there only this full test can refuse
        // them.
        const auto isHolding = [&](int group) { return boxes[group].holds(inner, kClearance); };
        along.forEachHoldingInOrderAdded(inner, kClearance, isHolding, room,
                                         [&](int group) { found.push_back(group); });
        // Those expected, in the order added.
        std::vector<int> expectedInOrder;
        for (const int group : order) {
            if (std::find(expected.begin(), expected.end(), group) != expected.end())
                expectedInOrder.push_back(group);
        }
        EXPECT_EQ(found, expectedInOrder) << static_cast<int>(axis);
    }
}

TEST(FarGroupsAlong, AcrossTheMostMissesNoGroupOfARandomBoard)
{
    constexpr double kClearance = 2.0;
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> place(0.0, 1000.0);
    std::uniform_real_distribution<double> size(1.0, 150.0);
    for (int board = 0; board < 20; ++board) {
        std::vector<OrientedBox> boxes;
        std::vector<int> groups;
        for (int group = 0; group < 200; ++group) {
            // Odd boards spread corners to 5000 along y and even ones to 200, against 1000 along
            // x, so the longer side alternates.
            const Vector3d low(place(random), place(random) * (board % 2 ? 5.0 : 0.2), 0.0);
            boxes.push_back(BoxOf(low, low + Vector3d(size(random), size(random), 10.0)));
            groups.push_back(group);
        }
        // Covers the low corners only; a group can end up to 150 past it.
        const OrientedBox reach = BoxOf({0.0, 0.0, 0.0}, {1000.0, board % 2 ? 5000.0 : 200.0, 10.0});
        const FarGroupsAlong along =
            FarGroupsAlong::acrossTheMost(reach, groups, kClearance, [&](int group) { return boxes[group]; });
        for (int face = 0; face < 50; ++face) {
            const Vector3d low(place(random), place(random) * (board % 2 ? 5.0 : 0.2), 0.0);
            const OrientedBox inner =
                BoxOf(low, low + Vector3d(size(random) / 4.0, size(random) / 4.0, 10.0));
            std::vector<int> found;
            std::vector<int> room;
            along.forEachHoldingInOrderAdded(
                inner, kClearance, [&](int group) { return boxes[group].holds(inner, kClearance); }, room,
                [&](int group) { found.push_back(group); });
            // Groups were listed by rising index, so the order added matches the index order of
            // GroupsHolding.
            EXPECT_EQ(found, GroupsHolding(boxes, inner, kClearance)) << board << ' ' << face;
        }
    }
}

} // namespace
} // namespace Polykern
