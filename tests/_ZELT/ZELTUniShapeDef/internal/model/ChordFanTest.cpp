#include "model/detail/ChordFan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using ZeltShape::ChordPairsByAngle;
using Pairs = std::vector<std::pair<int, int>>;

constexpr double kReach = 1e-6;
constexpr std::size_t kNoLimit = 1000000;

KvGeLineSeg2d Chord(double startX, double startY, double endX, double endY)
{
    return {KvGePoint2d(startX, startY), KvGePoint2d(endX, endY)};
}

/// A spoke from `inner` to `outer` out from the origin at `angle`.
KvGeLineSeg2d Spoke(double angle, double inner, double outer)
{
    return Chord(inner * std::cos(angle), inner * std::sin(angle), outer * std::cos(angle),
                 outer * std::sin(angle));
}

Pairs PairsOf(const std::vector<KvGeLineSeg2d>& chords)
{
    Pairs pairs =
        ChordPairsByAngle(chords, KvGePoint2d(0.0, 0.0), kReach, kNoLimit).value_or(Pairs{{-1, -1}});
    std::ranges::sort(pairs);
    return pairs;
}

TEST(ChordPairsByAngle, SpokesApartAreNotPaired)
{
    constexpr int kSpokes = 64;
    std::vector<KvGeLineSeg2d> spokes;
    spokes.reserve(kSpokes);
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        spokes.push_back(Spoke(2.0 * std::numbers::pi * spoke / kSpokes, 1.0, 1000.0));
    EXPECT_EQ(PairsOf(spokes), Pairs());
}

TEST(ChordPairsByAngle, PairsChordsThatMeetOrComeWithinReach)
{
    struct Case
    {
        const char* what;
        std::vector<KvGeLineSeg2d> chords;
        Pairs pairs;
    };
    const std::vector<Case> cases{
        {"spokes that touch at an end",
         {Spoke(0.5, 1.0, 10.0), Spoke(0.5, 10.0, 20.0), Spoke(2.5, 1.0, 10.0), Spoke(-2.0, 1.0, 20.0)},
         {{0, 1}}},
        {"collinear chords with a gap within reach, and one beyond it",
         {Chord(5.0, 1.0, 6.0, 1.0), Chord(6.0 + 0.5 * kReach, 1.0, 9.0, 1.0), Spoke(-1.0, 1.0, 9.0),
          Spoke(2.0, 1.0, 9.0), Chord(10.0, 1.0, 12.0, 1.0)},
         {{0, 1}}},
        {"chords that cross where they are seen at a half turn",
         {Chord(-10.0, 1.0, -20.0, -1.0), Chord(-10.0, -1.0, -20.0, 1.0), Spoke(0.0, 1.0, 9.0),
          Spoke(1.5, 1.0, 9.0), Chord(-10.0, 3.0, -20.0, 6.0)},
         {{0, 1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(PairsOf(test.chords), test.pairs);
    }
}

TEST(ChordPairsByAngle, ChordsThroughTheMiddleArePairedWithEvery)
{
    const std::vector<KvGeLineSeg2d> chords{Chord(-1.0, 0.0, 1.0, 0.0), Spoke(1.0, 2.0, 3.0),
                                            Spoke(2.0, 2.0, 3.0), Spoke(-2.0, 2.0, 3.0),
                                            Chord(0.0, 0.0, 0.0, -3.0)};
    EXPECT_EQ(PairsOf(chords), (Pairs{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}}));
}

/// Sixteen chords that pass close by the middle, at angles apart, from a corner of a spoke of `spokes` to
/// far beyond the middle on the other side, after `spokes` spokes from 2 to 100 at equal angles.
std::vector<KvGeLineSeg2d> SpokesCrossedThroughTheMiddle(int spokes)
{
    std::vector<KvGeLineSeg2d> chords;
    chords.reserve(spokes + 16);
    const auto angleOf = [&](int spoke) { return 2.0 * std::numbers::pi * spoke / spokes; };
    for (int spoke = 0; spoke < spokes; ++spoke)
        chords.push_back(Spoke(angleOf(spoke), 2.0, 100.0));
    for (int through = 0; through < 16; ++through) {
        const double angle = angleOf(through * spokes / 16);
        const double across = angle + std::numbers::pi / 2.0;
        const KvGeVector2d offset(0.001 * std::cos(across), 0.001 * std::sin(across));
        const KvGePoint2d onSpoke(50.0 * std::cos(angle), 50.0 * std::sin(angle));
        const KvGePoint2d farSide(-50.0 * std::cos(angle) + offset.x, -50.0 * std::sin(angle) + offset.y);
        chords.emplace_back(onSpoke, farSide);
    }
    return chords;
}

TEST(ChordPairsByAngle, ManyChordsDrawnInPastTheMiddleArePairedOnlyWithThoseTheyComeNear)
{
    // Each chord through the middle starts on a spoke, runs beside the spoke a half turn on, and crosses
    // every other one near the middle; it comes near no other spoke.
    constexpr int kSpokes = 256;
    const Pairs pairs = PairsOf(SpokesCrossedThroughTheMiddle(kSpokes));
    EXPECT_EQ(std::ranges::adjacent_find(pairs), pairs.end());
    const auto paired = [&](int earlier, int later) {
        return std::ranges::binary_search(pairs, std::pair(earlier, later));
    };
    for (int through = 0; through < 16; ++through) {
        const int chord = kSpokes + through;
        const int spoke = through * kSpokes / 16;
        EXPECT_TRUE(paired(spoke, chord)) << through;
        EXPECT_FALSE(paired((spoke + kSpokes / 4) % kSpokes, chord)) << through;
        int crossed = 0;
        for (int other = kSpokes; other < kSpokes + 16; ++other)
            crossed += static_cast<int>(paired(std::min(chord, other), std::max(chord, other)));
        EXPECT_EQ(crossed, 15) << through;
    }
}

TEST(ChordPairsByAngle, NoneBeyondTheMostOrWithAnEndNotFinite)
{
    std::vector<KvGeLineSeg2d> overlapping(10, Spoke(1.0, 1.0, 2.0));
    EXPECT_EQ(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, 45)->size(), 45u);
    EXPECT_FALSE(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, 44));
    overlapping[3] = Chord(std::nan(""), 0.0, 1.0, 1.0);
    EXPECT_FALSE(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, kNoLimit));
    EXPECT_FALSE(ChordPairsByAngle(SpokesCrossedThroughTheMiddle(256), KvGePoint2d(0.0, 0.0), kReach, 100));
}

} // namespace
