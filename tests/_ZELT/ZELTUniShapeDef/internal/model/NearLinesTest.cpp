#include "model/detail/NearLines.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using ZeltShape::NearPairBesidesJoints;

constexpr double kReach = 1e-6;

std::vector<KvGeLineSeg2d> Chain(const std::vector<KvGePoint2d>& corners)
{
    std::vector<KvGeLineSeg2d> lines;
    for (std::size_t index = 0; index + 1 < corners.size(); ++index)
        lines.emplace_back(corners[index], corners[index + 1]);
    return lines;
}

TEST(NearLines, PairsThatComeWithinTheReachAreFoundWhereverTheyLieInTheSweep)
{
    // A chain that turns back on itself, so that its middle segment lies between the two that come near.
    const auto zigzag = [](double gap) {
        return Chain({{0, 0}, {10, 0}, {0, 0.5 * gap}, {10, gap}, {10, 5}});
    };
    // The chain starts beside a steep segment that lies to the right of that start, so that the two
    // segments never lie across one x.
    const auto besideSteep = [](double gap) {
        return Chain({{0, 0}, {-5, 0}, {-5, -5}, {gap, -5}, {gap + 1e-9, 5}, {3, 9}});
    };
    const struct
    {
        const char* name;
        std::vector<KvGeLineSeg2d> lines;
        std::optional<std::pair<int, int>> near;
    } cases[] = {
        {"turned back within the reach", zigzag(0.5 * kReach), std::pair(0, 2)},
        {"turned back beyond it", zigzag(4 * kReach), std::nullopt},
        {"beside a steep one within the reach", besideSteep(0.5 * kReach), std::pair(0, 3)},
        {"beside a steep one beyond it", besideSteep(2 * kReach), std::nullopt},
        {"crossing in the middle", Chain({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {-5, 10}}), std::pair(0, 2)},
        {"joints and the first with the last", Chain({{0, 0}, {10, 0}, {10, 10}, {0, 0}}), std::nullopt},
        {"one on another's line, apart", Chain({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}}),
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearPairBesidesJoints(c.lines, kReach), c.near) << c.name;
}

} // namespace
