/*
 * Checks which pairs of chords are picked out as possibly meeting when the chords are looked at by
 * angle from one middle point. Builders lay spokes and other chords out about the origin, and the
 * pairs found are sorted before they are compared with lists written by hand. The pairs are
 * candidates: chords that meet or come within the reach belong among them, and some that lie apart
 * may be there too. The last two tests set the pairs handed over one by one against the partners
 * found chord by chord, and show how two limits choose between partners, a list and no answer.
 */
#include "model/detail/ChordFan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace {

using ZeltShape::ChordPairsByAngle;
using ZeltShape::ChordPairsByAngleOrPartners;
using ZeltShape::ChordPartnersByAngle;
using Pairs = std::vector<std::pair<int, int>>;

constexpr double kReach = 1e-6;
// More pairs than the chords here can form: the largest set, 600 chords, has 600 * 599 / 2 =
// 179700.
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
    // No answer becomes the pair (-1, -1), which no chords can have, so that a refusal is not
    // mistaken for an empty result where no pairs are expected.
    Pairs pairs =
        ChordPairsByAngle(chords, KvGePoint2d(0.0, 0.0), kReach, kNoLimit).value_or(Pairs{{-1, -1}});
    // The order in which pairs are found is left open; sorting also serves the searches for
    // repeated and single pairs further down.
    std::ranges::sort(pairs);
    return pairs;
}

TEST(ChordPairsByAngle, SpokesApartAreNotPaired)
{
    // Neighbouring spokes are closest at their inner ends, 2 * sin(pi / 64), or about 0.098,
    // apart, which is far beyond the reach.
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
    // In the second case the two chords on y = 1 are seen over ranges of angle that end a hair
    // apart, so only an allowance for the reach pairs them. In the third the crossing is at (-15,
    // 0), where angles jump from pi to -pi, so a range has to carry on across the jump.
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
    // Chords 0 and 4 touch the middle and so have no direction of their own from it. They are
    // paired with the rest even where nothing is near: the spokes start at 2, at least 1 away from
    // chord 0. The spokes are not paired with one another.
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
        // The far end is shifted sideways by 0.001, so the chord passes the middle at about
        // 0.0005. That is 500 reaches away: it still has a range of angles, of nearly a half turn,
        // unlike a chord through the middle itself.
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
    // In sorted pairs a repeated one would stand next to its twin, so this shows that each pair is
    // given once.
    EXPECT_EQ(std::ranges::adjacent_find(pairs), pairs.end());
    const auto paired = [&](int earlier, int later) {
        return std::ranges::binary_search(pairs, std::pair(earlier, later));
    };
    for (int through = 0; through < 16; ++through) {
        const int chord = kSpokes + through;
        const int spoke = through * kSpokes / 16;
        EXPECT_TRUE(paired(spoke, chord)) << through;
        // The chord does sweep past this spoke's angle, so angle alone would pair them. Chord 256
        // runs from (50, 0) to (-50, 0.001) and crosses the direction of spoke 64 about 0.0005
        // from the middle, while that spoke starts at 2.
        EXPECT_FALSE(paired((spoke + kSpokes / 4) % kSpokes, chord)) << through;
        int crossed = 0;
        for (int other = kSpokes; other < kSpokes + 16; ++other)
            crossed += static_cast<int>(paired(std::min(chord, other), std::max(chord, other)));
        // The chord itself is among the sixteen tried but is not paired with itself, which leaves
        // 15.
        EXPECT_EQ(crossed, 15) << through;
    }
}

TEST(ChordPairsByAngle, NoneBeyondTheMostOrWithAnEndNotFinite)
{
    std::vector<KvGeLineSeg2d> overlapping(10, Spoke(1.0, 1.0, 2.0));
    // Ten equal chords make 10 * 9 / 2 = 45 pairs. The limit is inclusive: 45 gives them all, 44
    // gives no answer rather than a shortened list.
    EXPECT_EQ(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, 45)->size(), 45u);
    EXPECT_FALSE(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, 44));
    overlapping[3] = Chord(std::nan(""), 0.0, 1.0, 1.0);
    EXPECT_FALSE(ChordPairsByAngle(overlapping, KvGePoint2d(0.0, 0.0), kReach, kNoLimit));
    // The sixteen chords past the middle alone make 16 * 15 / 2 = 120 pairs, over the limit of
    // 100.
    EXPECT_FALSE(ChordPairsByAngle(SpokesCrossedThroughTheMiddle(256), KvGePoint2d(0.0, 0.0), kReach, 100));
}

/// Long spokes out from near the origin at jittered angles, each from one end of the spoke before, and
/// `drawnIn` of them drawn in past the middle to a point near the far side, as the shifted sides of a
/// sunburst shrunk far are.
std::vector<KvGeLineSeg2d> FanDrawnInPastTheMiddle(int spokes, int drawnIn, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_real_distribution<double> far(900.0, 1000.0);
    std::vector<KvGePoint2d> corners;
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // A jitter of at most 0.3 of a step keeps neighbouring corners at least 0.4 of a step
        // apart, so they stay in order around the origin.
        const double angle = 2.0 * std::numbers::pi * (spoke + jitter(random)) / spokes;
        const double distance = spoke % 2 == 0 ? far(random) : 1.0 + jitter(random);
        corners.emplace_back(distance * std::cos(angle), distance * std::sin(angle));
    }
    for (int chord = 0; chord < drawnIn; ++chord) {
        // Picks an odd corner, one of those near the origin: with 600 spokes and 40 drawn in,
        // chord 1 gives 2 * 7 + 1 = 15. Keep `drawnIn` to at most half of `spokes`, or a corner is
        // picked twice and moved twice. With none drawn in the loop does not run, so nothing is
        // divided by zero.
        const int corner = 2 * (chord * spokes / (2 * drawnIn)) + 1;
        const KvGeVector2d across = corners[corner].asVector();
        corners[corner] = KvGePoint2d(-2.0 * across.x, -2.0 * across.y);
    }
    std::vector<KvGeLineSeg2d> chords;
    for (int corner = 0; corner < spokes; ++corner)
        chords.emplace_back(corners[corner], corners[(corner + 1) % spokes]);
    return chords;
}

std::vector<ZeltShape::SegmentBox> GrownBoxesOf(const std::vector<KvGeLineSeg2d>& chords)
{
    std::vector<ZeltShape::SegmentBox> boxes;
    // Growing both boxes by the reach makes the boxes of chords within reach of each other meet.
    // Box and chord share an index.
    for (const KvGeLineSeg2d& chord : chords)
        boxes.push_back(ZeltShape::BoxOf(chord).grownBy(kReach));
    return boxes;
}

TEST(ChordPartnersByAngle, AreThePairsHandedOverFoundOneChordAtATime)
{
    struct Case
    {
        const char* what;
        std::vector<KvGeLineSeg2d> chords;
    };
    const std::vector<Case> cases{
        {"chords through the middle and spokes",
         {Chord(-1.0, 0.0, 1.0, 0.0), Spoke(1.0, 2.0, 3.0), Spoke(2.0, 2.0, 3.0), Spoke(-2.0, 2.0, 3.0),
          Chord(0.0, 0.0, 0.0, -3.0)}},
        {"chords that cross where they are seen at a half turn",
         {Chord(-10.0, 1.0, -20.0, -1.0), Chord(-10.0, -1.0, -20.0, 1.0), Spoke(0.0, 1.0, 9.0),
          Spoke(1.5, 1.0, 9.0), Chord(-10.0, 3.0, -20.0, 6.0)}},
        {"chords drawn in past the middle, split at circles", SpokesCrossedThroughTheMiddle(256)},
        {"a jittered fan", FanDrawnInPastTheMiddle(400, 0, 7)},
        {"a jittered fan drawn in past the middle", FanDrawnInPastTheMiddle(600, 40, 11)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<ZeltShape::SegmentBox> boxes = GrownBoxesOf(test.chords);
        const KvGePoint2d middle = ZeltShape::MedianStartOf(test.chords);
        Pairs handedOver;
        ASSERT_TRUE(ZeltShape::ForEachChordPairByAngle(test.chords, boxes, middle, kReach, kNoLimit,
                                                       [&](int earlier, int later) {
                                                           handedOver.emplace_back(earlier, later);
                                                           return true;
                                                       }));
        auto found = ChordPairsByAngleOrPartners(test.chords, boxes, middle, kReach, kNoLimit, kNoLimit);
        const auto* partners = std::get_if<ChordPartnersByAngle>(&found);
        ASSERT_NE(partners, nullptr);
        Pairs byChord;
        for (int chord = 0; chord < static_cast<int>(test.chords.size()); ++chord) {
            for (const int partner : partners->partnersOf(chord)) {
                // Takes a pair at its lower chord only, so that one listed at both chords is not
                // counted twice.
                if (chord < partner)
                    byChord.emplace_back(chord, partner);
            }
        }
        std::ranges::sort(handedOver);
        std::ranges::sort(byChord);
        EXPECT_EQ(byChord, handedOver);
        // Two empty lists would be equal as well, so the comparison means something only if pairs
        // were found.
        EXPECT_FALSE(handedOver.empty());
    }
}

TEST(ChordPartnersByAngle, AListWhereThePairsMayBeTooMany)
{
    // Ten chords on one spoke: 45 pairs, each found once.
    const std::vector<KvGeLineSeg2d> overlapping(10, Spoke(1.0, 1.0, 2.0));
    const std::vector<ZeltShape::SegmentBox> boxes = GrownBoxesOf(overlapping);
    const KvGePoint2d middle(0.0, 0.0);
    // The first limit decides whether there is an answer at all, the second which form it takes.
    // With 45 pairs, limits of 45 and 45 give partners, 45 and 44 a list, and 44 and 45 nothing.
    EXPECT_TRUE(std::holds_alternative<ChordPartnersByAngle>(
        ChordPairsByAngleOrPartners(overlapping, boxes, middle, kReach, 45, 45)));
    const auto listed = ChordPairsByAngleOrPartners(overlapping, boxes, middle, kReach, 45, 44);
    ASSERT_TRUE(std::holds_alternative<Pairs>(listed));
    EXPECT_EQ(std::get<Pairs>(listed).size(), 45u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        ChordPairsByAngleOrPartners(overlapping, boxes, middle, kReach, 44, 45)));
}

} // namespace
