#include "model/detail/ChainClearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using ZeltShape::ChainClearance;
using ZeltShape::SweepChain;
using Verdict = ChainClearance::Verdict;

constexpr double kReach = 1e-6;

std::vector<KvGeLineSeg2d> Chain(const std::vector<KvGePoint2d>& corners)
{
    std::vector<KvGeLineSeg2d> lines;
    for (std::size_t index = 0; index + 1 < corners.size(); ++index)
        lines.emplace_back(corners[index], corners[index + 1]);
    return lines;
}

/// A chain that winds inwards through `count` wedges nested on their tips along the x axis, each upper
/// side from its tip (10 + c, 0) to (100, 50 - c) and each lower side its mirror image, joined around on
/// the right; it is led in from the upper left, past the outermost wedge's upper side, to (32, `leadEnd`)
/// and on to that wedge's upper end. All is turned by `turn`: unturned, mirrored corners share an x and
/// the sides on the right stand upright.
std::vector<KvGePoint2d> NestedWedges(double leadEnd, int count, double turn)
{
    std::vector<KvGePoint2d> corners = {{-10, 30}, {30, 11.4}, {32, leadEnd}};
    for (int wedge = 0; wedge < count; ++wedge) {
        const double top = 50.0 - wedge;
        const double right = 140.0 - wedge;
        const std::vector<KvGePoint2d> sides = {
            {100, top}, {10.0 + wedge, 0}, {100, -top}, {right, -top}, {right, top - 1}};
        corners.insert(corners.end(), sides.begin(), sides.end());
    }
    for (KvGePoint2d& corner : corners)
        corner.rotateBy(turn);
    return corners;
}

bool IsAmong(const ChainClearance& clearance, std::pair<int, int> pair)
{
    return std::ranges::find(clearance.suspects, pair) != clearance.suspects.end();
}

TEST(ChainClearance, ClearOnlyWhereNoSegmentComesNearAnotherButAtItsCorners)
{
    // The third segment comes back over the first, its start `gap` above it.
    const auto turnedBack = [](double gap) { return Chain({{0, 0}, {10, 0}, {0.5, gap}, {10.3, 5}}); };
    // The chain starts beside a steep segment to the right of that start, so that the two never lie
    // across one x.
    const auto besideSteep = [](double gap) {
        return Chain({{0, 0}, {-5, 0.1}, {-5.2, -5}, {gap, -5.1}, {gap + 1e-9, 5}, {3, 9}});
    };
    // An open chain whose last corner comes back to `gap` above its first segment, or onto its start.
    const auto endsNearStart = [](KvGePoint2d end) {
        return Chain({{0, 0}, {10, 0}, {10.5, 5}, {0.3, 5.2}, end});
    };
    // An upright segment, and a chain that comes back to end `gap` beside its middle or below its foot.
    const auto uprightBeside = [](double gap) { return Chain({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {gap, 5}}); };
    const auto uprightBelow = [](double gap) {
        return Chain({{0, 0}, {0, 10}, {5, 12}, {3, -5}, {0, -gap}});
    };
    const struct
    {
        const char* name;
        std::vector<KvGeLineSeg2d> chain;
        Verdict verdict;
        std::optional<std::pair<int, int>> suspect;
    } cases[] = {
        {"turned back within the reach", turnedBack(0.5 * kReach), Verdict::kSuspect, std::pair(0, 2)},
        {"turned back beyond it", turnedBack(4 * kReach), Verdict::kClear, std::nullopt},
        {"beside a steep one within the reach", besideSteep(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 3)},
        {"beside a steep one beyond it", besideSteep(4 * kReach), Verdict::kClear, std::nullopt},
        {"crossing", Chain({{0, 0}, {10, 10}, {10.5, 0}, {0.2, 10}, {-5, 10.3}}), Verdict::kSuspect,
         std::pair(0, 2)},
        {"nested wedges, crossed by the lead", Chain(NestedWedges(11.9, 30, 0.3)), Verdict::kSuspect,
         std::pair(1, 3)},
        {"nested wedges apart", Chain(NestedWedges(12.5, 30, 0.3)), Verdict::kClear, std::nullopt},
        {"upright nested wedges, crossed by the lead", Chain(NestedWedges(11.9, 30, 0.0)), Verdict::kSuspect,
         std::pair(1, 3)},
        {"upright nested wedges apart", Chain(NestedWedges(12.5, 30, 0.0)), Verdict::kClear, std::nullopt},
        {"open, its end on its first segment", endsNearStart({0.2, 0.5 * kReach}), Verdict::kSuspect,
         std::pair(0, 3)},
        {"closed where it starts", endsNearStart({0, 0}), Verdict::kClear, std::nullopt},
        {"an end on another's line, beyond it", Chain({{0, 0}, {4, 0}, {5, 3}, {1, 3}, {0.5, 3.5}}),
         Verdict::kClear, std::nullopt},
        {"an upright segment", Chain({{0, 0}, {5, 0}, {5, 5}, {9, 7}}), Verdict::kClear, std::nullopt},
        {"corners apart at one x", Chain({{0, 0}, {5, 1}, {0, 2}, {9, 7}}), Verdict::kClear, std::nullopt},
        {"zigzag between two x", Chain({{0, 0}, {5, 1}, {0, 2}, {5, 3}, {0, 4}, {5, 5}}), Verdict::kClear,
         std::nullopt},
        {"crossing an upright segment", Chain({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {-3, 5}}), Verdict::kSuspect,
         std::pair(0, 3)},
        {"beside an upright segment within the reach", uprightBeside(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 3)},
        {"beside an upright segment beyond it", uprightBeside(4 * kReach), Verdict::kClear, std::nullopt},
        {"below an upright segment within the reach", uprightBelow(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 3)},
        {"below an upright segment beyond it", uprightBelow(4 * kReach), Verdict::kClear, std::nullopt},
        {"on one point twice", Chain({{0, 0}, {5, 0}, {5, 5}, {0, 5}, {5, 0}, {9, -3}}), Verdict::kUndecided,
         std::nullopt},
    };
    for (const auto& c : cases) {
        const ChainClearance clearance = SweepChain(c.chain, kReach);
        EXPECT_EQ(clearance.verdict, c.verdict) << c.name;
        if (c.suspect) {
            EXPECT_TRUE(IsAmong(clearance, *c.suspect)) << c.name;
        }
    }
}

} // namespace
