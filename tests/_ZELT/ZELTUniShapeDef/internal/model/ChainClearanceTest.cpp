#include "model/detail/ChainClearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

using ZeltShape::ChainClearance;
using ZeltShape::ChainPiece;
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
        {"on one point twice", Chain({{0, 0}, {5, 0}, {5, 5}, {0, 5}, {5, 0}, {9, -3}}), Verdict::kSuspect,
         std::pair(1, 3)},
    };
    for (const auto& c : cases) {
        const ChainClearance clearance = SweepChain(c.chain, kReach);
        EXPECT_EQ(clearance.verdict, c.verdict) << c.name;
        if (c.suspect) {
            EXPECT_TRUE(IsAmong(clearance, *c.suspect)) << c.name;
        }
    }
}

/// A corner of a chain of lines and arcs, and the bulge of the piece that leaves it.
struct Bend
{
    double x;
    double y;
    double bulge = 0.0;
};

/// The pieces of the open chain through `bends`, each an arc as the host makes it from its bulge.
std::vector<ChainPiece> Pieces(const std::vector<Bend>& bends)
{
    std::vector<ChainPiece> pieces;
    for (std::size_t index = 0; index + 1 < bends.size(); ++index) {
        const KvGePoint2d start(bends[index].x, bends[index].y);
        const KvGePoint2d end(bends[index + 1].x, bends[index + 1].y);
        const double bulge = bends[index].bulge;
        pieces.push_back(
            {start, bulge == 0.0 ? std::nullopt : std::optional(KvGeCircArc2d(start, end, bulge))});
    }
    return pieces;
}

std::vector<Bend> Turned(std::vector<Bend> bends, double turn)
{
    for (Bend& bend : bends) {
        const KvGePoint2d turned = KvGePoint2d(bend.x, bend.y).rotateBy(turn);
        bend.x = turned.x;
        bend.y = turned.y;
    }
    return bends;
}

TEST(ChainClearance, ArcsClearOnlyWhereNoPointOfThemComesNearAnotherPiece)
{
    // The last piece comes back over the first as an arc whose chord lies 4 above it, bulging down to
    // `lowest`: on it, or below it, or above.
    const auto bulgingDown = [](double lowest) {
        const double sagitta = 4.0 - lowest;
        return std::vector<Bend>{{0, 0}, {10, 0}, {10, 4, -sagitta / 5.0}, {0, 4}};
    };
    // Two half circles of radius 2 on chords 4 apart, the first bulging up to (2, 2), the last down to
    // (2, 2 + `gap`): tangent where the gap is nought.
    const auto halfCircles = [](double gap) {
        const double top = 4.0 + gap;
        return std::vector<Bend>{{0, 0, -1}, {4, 0}, {6, 0}, {6, top}, {4, top, -1}, {0, top}};
    };
    // An arc on the chord from (0, 0) to (1, 0) that sweeps most of a circle of radius 5/6 about
    // (0.5, -2/3), out to x = -1/3 beside the start of its chord; the chain comes back up at `gap` to the
    // left of that.
    const auto pastItsChord = [](double gap) {
        const double left = -1.0 / 3.0 - gap;
        return std::vector<Bend>{{0, 0, 3}, {1, 0}, {3, 0}, {3, -3}, {left, -3}, {left, -2.0 / 3.0}};
    };
    const struct
    {
        const char* name;
        std::vector<Bend> bends;
        Verdict verdict;
        std::optional<std::pair<int, int>> suspect;
    } cases[] = {
        {"an arc bulging onto a segment not its neighbour", bulgingDown(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 2)},
        {"an arc whose chord is clear but whose bulge crosses a segment", bulgingDown(-1), Verdict::kSuspect,
         std::pair(0, 2)},
        {"an arc bulging towards a segment, apart", bulgingDown(1), Verdict::kClear, std::nullopt},
        {"tangent arcs", halfCircles(0), Verdict::kSuspect, std::pair(0, 4)},
        {"arcs nearly tangent, within the reach", halfCircles(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 4)},
        {"arcs apart", halfCircles(1), Verdict::kClear, std::nullopt},
        {"an arc reaching past its chord onto a segment", pastItsChord(0.5 * kReach), Verdict::kSuspect,
         std::pair(0, 4)},
        {"an arc reaching past its chord, apart", pastItsChord(0.5), Verdict::kClear, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const double turn : {0.0, 0.3}) {
            const std::vector<Bend> bends = Turned(c.bends, turn);
            const KvGePoint2d end(bends.back().x, bends.back().y);
            const ChainClearance clearance = SweepChain(Pieces(bends), end, kReach);
            EXPECT_EQ(clearance.verdict, c.verdict) << c.name << " turned by " << turn;
            EXPECT_TRUE(!c.suspect || IsAmong(clearance, *c.suspect)) << c.name << " turned by " << turn;
        }
    }
}

TEST(ChainClearance, NeighboursOfAPieceSmallerThanTheReachAreLeftToTheCaller)
{
    // A narrow wedge whose sides end `gap` apart at its tip, joined there by a half circle, the upper
    // side coming back to `upperEnd`; the chain is led in from the lower left and out to `leadEnd`.
    const auto wedge = [](double gap, Bend leadEnd, Bend upperEnd = {0, 1}) {
        return std::vector<Bend>{{-5, -3}, {0, -1}, {10, 0, 1}, {10, gap}, upperEnd, leadEnd};
    };
    const Bend upperLeft{-5, 3};
    const struct
    {
        const char* name;
        std::vector<Bend> bends;
        Verdict verdict;
        std::vector<std::pair<int, int>> beside;
    } cases[] = {
        {"sides apart", wedge(1e-3, upperLeft), Verdict::kClear, {}},
        {"sides within the reach across the tip", wedge(0.5 * kReach, upperLeft), Verdict::kClear, {{1, 3}}},
        // The upper side comes back below the lower one, crossing it; carried on to the end of the tip,
        // the lower one keeps clear of it: the pair is the caller's to try.
        {"sides crossing beside the tip", wedge(0.5 * kReach, {-5, -6}, {0, -2}), Verdict::kClear, {{1, 3}}},
        {"the chain led out onto a side",
         wedge(0.5 * kReach, {5, -0.5 + 0.5 * kReach}),
         Verdict::kSuspect,
         {}},
    };
    for (const auto& c : cases) {
        for (const double turn : {0.0, 0.3}) {
            const std::vector<Bend> bends = Turned(c.bends, turn);
            const KvGePoint2d end(bends.back().x, bends.back().y);
            const ChainClearance clearance = SweepChain(Pieces(bends), end, kReach);
            EXPECT_EQ(clearance.verdict, c.verdict) << c.name << " turned by " << turn;
            EXPECT_EQ(clearance.beside, c.beside) << c.name << " turned by " << turn;
        }
    }
}

TEST(ChainClearance, ArcAfterLinesThatUsedUpTheChordsLeavesItUndecided)
{
    // Ten lines of length 1 along the x axis between two half circles bulging down, each arc cut into
    // chords that it strays from by no more than a quarter of the shortest piece: the first, of radius
    // 1641, takes 90 chords, so that with the lines they are more than the 96 that the twelve pieces may
    // take; the last, of radius 10^5, would take hundreds more.
    std::vector<Bend> bends = {{0, 0, 1}};
    for (int step = 0; step < 10; ++step)
        bends.push_back({3282.0 + step, 0});
    bends.push_back({3292, 0, 1});
    bends.push_back({203292, 0});
    const KvGePoint2d end(bends.back().x, bends.back().y);
    EXPECT_EQ(SweepChain(Pieces(bends), end, kReach).verdict, Verdict::kUndecided);
}

} // namespace
