#include "model/detail/AngleCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

using ZeltShape::AngleCells;

constexpr double kReach = 1e-6;
constexpr int kSpokes = 64;

KvGeLineSeg2d Chord(double startX, double startY, double endX, double endY)
{
    return {KvGePoint2d(startX, startY), KvGePoint2d(endX, endY)};
}

double SpokeAngle(int spoke)
{
    return 2.0 * std::numbers::pi * spoke / kSpokes;
}

/// A spoke from 1 to 100 out from the origin, one of `kSpokes` at equal angles.
KvGeLineSeg2d Spoke(int spoke)
{
    const double angle = SpokeAngle(spoke);
    return Chord(std::cos(angle), std::sin(angle), 100.0 * std::cos(angle), 100.0 * std::sin(angle));
}

/// The spokes, with `extra` chords after them.
std::vector<KvGeLineSeg2d> SpokesAnd(const std::vector<KvGeLineSeg2d>& extra)
{
    std::vector<KvGeLineSeg2d> chords;
    chords.reserve(kSpokes + extra.size());
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        chords.push_back(Spoke(spoke));
    chords.insert(chords.end(), extra.begin(), extra.end());
    return chords;
}

std::vector<int> Near(const AngleCells& cells, int number)
{
    std::vector<int> found;
    cells.forEachNear(number, [&](int other) { found.push_back(other); });
    std::ranges::sort(found);
    return found;
}

bool Finds(const AngleCells& cells, int number, int other)
{
    return std::ranges::binary_search(Near(cells, number), other);
}

/// Whether the search for the chord of `number` finds no chord twice.
bool FindsEachOnce(const AngleCells& cells, int number)
{
    std::vector<int> found;
    cells.forEachNear(number, [&](int other) { found.push_back(other); });
    std::ranges::sort(found);
    return std::ranges::adjacent_find(found) == found.end();
}

/// Those of `spokes` whose search finds the chord of `number`.
std::vector<int> SpokesFinding(const AngleCells& cells, int number, const std::vector<int>& spokes)
{
    std::vector<int> finding;
    std::ranges::copy_if(spokes, std::back_inserter(finding),
                         [&](int spoke) { return Finds(cells, spoke, number); });
    return finding;
}

/// The spokes from `first` on whose search does not find the chord of `number`, itself or the next spoke. The
/// next spoke lies far beyond the reach, so finding it pins the layout of the cells, eight spokes to a cell,
/// rather than what a search promises.
std::vector<int> SpokesMissing(const AngleCells& cells, int number, int first)
{
    std::vector<int> missing;
    for (int spoke = first; spoke < kSpokes; ++spoke) {
        const std::vector<int> near = Near(cells, spoke);
        for (const int other : {number, spoke, (spoke + 1) % kSpokes}) {
            if (!std::ranges::binary_search(near, other))
                missing.push_back(spoke);
        }
    }
    return missing;
}

TEST(AngleCells, SpokesApartAreNotFound)
{
    const AngleCells cells(SpokesAnd({}), KvGePoint2d(0.0, 0.0), kReach);
    EXPECT_TRUE(Finds(cells, 0, 1));
    EXPECT_TRUE(Finds(cells, 0, kSpokes - 1));
    EXPECT_FALSE(Finds(cells, 0, kSpokes / 2));
    EXPECT_FALSE(Finds(cells, 0, kSpokes / 4));
}

TEST(AngleCells, ChordsThatTouchOrRunInLineAreFound)
{
    const struct
    {
        const char* name;
        KvGeLineSeg2d chord;
        bool near;
    } cases[] = {
        {"across the tip", Chord(100.0, -5.0, 100.0, 5.0), true},
        {"from the tip on", Chord(100.0, 0.0, 100.0, 30.0), true},
        {"in line beyond the tip", Chord(100.0, 0.0, 200.0, 0.0), true},
        {"in line over the spoke", Chord(50.0, 0.0, 150.0, 0.0), true},
        {"in line, short of the spoke", Chord(0.2, 0.0, 0.5, 0.0), true},
        {"on the far side", Chord(-100.0, -5.0, -100.0, 5.0), false},
        {"beside the spoke a quarter turn on", Chord(-5.0, 100.0, 5.0, 100.0), false},
    };
    for (const auto& c : cases) {
        const AngleCells cells(SpokesAnd({c.chord}), KvGePoint2d(0.0, 0.0), kReach);
        EXPECT_EQ(Finds(cells, 0, kSpokes), c.near) << c.name;
        EXPECT_EQ(Finds(cells, kSpokes, 0), c.near) << c.name;
    }
}

TEST(AngleCells, ChordsAtTheHalfTurnAreFoundFromEitherSide)
{
    // The angles of points just above and just below the negative x axis lie a turn apart.
    const AngleCells cells(SpokesAnd({Chord(-50.0, 1.0, -50.0, -1.0), Chord(-20.0, 1e-9, -30.0, -1e-9)}),
                           KvGePoint2d(0.0, 0.0), kReach);
    for (const int chord : {kSpokes, kSpokes + 1}) {
        EXPECT_TRUE(Finds(cells, chord, kSpokes / 2)) << chord;
        EXPECT_TRUE(Finds(cells, kSpokes / 2, chord)) << chord;
        EXPECT_FALSE(Finds(cells, chord, 0)) << chord;
    }
    EXPECT_TRUE(Finds(cells, kSpokes, kSpokes + 1));
}

TEST(AngleCells, ChordsThroughTheMiddleFindAndAreFoundByThoseThatComeNear)
{
    // A long chord through the middle along the spokes at an eighth and five eighths of a turn, a short
    // one across it at the middle, and a spoke cut back to cross it at (5, 5).
    AngleCells cells(SpokesAnd({Chord(-10.0, -10.0, 10.0, 10.0), Chord(-1e-5, 5e-6, 1e-5, -5e-6)}),
                     KvGePoint2d(0.0, 0.0), kReach);
    const int through = kSpokes;
    const int across = kSpokes + 1;
    const int crossing = kSpokes / 4 - 4;
    cells.move(crossing, KvGePoint2d(5.0, 4.0), KvGePoint2d(5.0, 6.0));

    for (const int near : {kSpokes / 8, 5 * kSpokes / 8, across, crossing}) {
        EXPECT_TRUE(Finds(cells, through, near)) << near;
        EXPECT_TRUE(Finds(cells, near, through)) << near;
    }
    EXPECT_FALSE(Finds(cells, through, 3 * kSpokes / 8));
    EXPECT_FALSE(Finds(cells, 3 * kSpokes / 8, through));
    EXPECT_TRUE(FindsEachOnce(cells, through));

    // Moved off beside the spoke a half turn on, the long chord is found there and no longer where it was;
    // those that shared cells with its pieces are still found.
    cells.move(through, KvGePoint2d(-50.0, -1.0), KvGePoint2d(-50.0, 1.0));
    EXPECT_TRUE(Finds(cells, kSpokes / 2, through));
    EXPECT_FALSE(Finds(cells, kSpokes / 8, through));
    EXPECT_FALSE(Finds(cells, across, through));
    for (const int spoke : {kSpokes / 8, 5 * kSpokes / 8, crossing})
        EXPECT_TRUE(Finds(cells, spoke, spoke)) << spoke;
}

TEST(AngleCells, AChordMovedIntoReachIsFoundWhereItLiesNow)
{
    AngleCells cells(SpokesAnd({}), KvGePoint2d(0.0, 0.0), kReach);
    const int moved = kSpokes / 2;
    ASSERT_FALSE(Finds(cells, 0, moved));

    // Across the spoke at angle 0, as a crossing can move an edge.
    cells.move(moved, KvGePoint2d(-1.0, 0.0), KvGePoint2d(50.0, 2.0));
    EXPECT_TRUE(Finds(cells, 0, moved));
    EXPECT_TRUE(Finds(cells, moved, 0));

    // Cut back to a piece of where it lies, it is still found there.
    cells.move(moved, KvGePoint2d(40.0, 1.6), KvGePoint2d(50.0, 2.0));
    EXPECT_TRUE(Finds(cells, 0, moved));
    EXPECT_TRUE(Finds(cells, moved, 0));

    // Moved off to the spoke a quarter turn on, it is found there and no longer beside the first.
    const double angle = SpokeAngle(kSpokes / 4);
    cells.move(moved, KvGePoint2d(10.0 * std::cos(angle), 10.0 * std::sin(angle)),
               KvGePoint2d(20.0 * std::cos(angle), 20.0 * std::sin(angle)));
    EXPECT_TRUE(Finds(cells, kSpokes / 4, moved));
    EXPECT_FALSE(Finds(cells, 0, moved));
}

TEST(AngleCells, AChordThatIsAPointFindsAndIsFoundByNoneUntilItGrowsAgain)
{
    // A point among the spokes from the start, a spoke and a chord kept aside cut down to points.
    const KvGePoint2d onSpokeZero(50.0, 0.0);
    AngleCells cells(SpokesAnd({Chord(50.0, 0.0, 50.0, 0.0), Chord(-10.0, -10.0, 10.0, 10.0)}),
                     KvGePoint2d(0.0, 0.0), kReach);
    const int point = kSpokes;
    const int aside = kSpokes + 1;
    cells.move(1, KvGePoint2d(20.0, 0.0), KvGePoint2d(20.0, 0.0));
    cells.move(aside, onSpokeZero, onSpokeZero);

    for (const int number : {point, 1, aside}) {
        EXPECT_EQ(Near(cells, number), std::vector<int>()) << number;
        EXPECT_FALSE(Finds(cells, 0, number)) << number;
    }
    // Those that shared a cell with the spoke are still found.
    for (const int spoke : {0, 2, 3})
        EXPECT_TRUE(Finds(cells, spoke, spoke)) << spoke;

    // Grown again across the spoke at angle 0, each is found there.
    for (const int number : {point, 1, aside}) {
        cells.move(number, KvGePoint2d(40.0, -1.0), KvGePoint2d(60.0, 1.0));
        EXPECT_TRUE(Finds(cells, 0, number)) << number;
        EXPECT_TRUE(Finds(cells, number, 0)) << number;
        EXPECT_TRUE(FindsEachOnce(cells, number)) << number;
    }
}

TEST(AngleCells, ChordsKeptAsideOrInACellStayFoundWhenAnotherThereIsMovedAway)
{
    // Two chords that run out to no finite point are kept aside; the spokes share their cells eight by eight.
    AngleCells cells(SpokesAnd({Chord(1.0, 1.0, INFINITY, 1.0), Chord(-1.0, -1.0, -INFINITY, -1.0)}),
                     KvGePoint2d(0.0, 0.0), kReach);
    const int firstAside = kSpokes;
    const int secondAside = kSpokes + 1;
    const int quarter = kSpokes / 4;
    const int half = kSpokes / 2;
    ASSERT_EQ(SpokesFinding(cells, firstAside, {0, quarter, half}), std::vector<int>({0, quarter, half}));

    // The first moved beside the spoke a half turn on, and a spoke moved off to the spoke a quarter turn on.
    cells.move(firstAside, KvGePoint2d(-50.0, -1.0), KvGePoint2d(-50.0, 1.0));
    const double angle = SpokeAngle(quarter);
    cells.move(1, KvGePoint2d(10.0 * std::cos(angle), 10.0 * std::sin(angle)),
               KvGePoint2d(20.0 * std::cos(angle), 20.0 * std::sin(angle)));

    EXPECT_EQ(SpokesFinding(cells, firstAside, {0, quarter, half}), std::vector<int>({half}));
    EXPECT_EQ(SpokesFinding(cells, 1, {0, quarter}), std::vector<int>({quarter}));
    EXPECT_EQ(SpokesMissing(cells, secondAside, 2), std::vector<int>());
}

TEST(AngleCells, ChordsLeftInACellStayFoundWhenThoseThatTookTheirPlacesThereAreMovedAway)
{
    // Eight cells; spokes 0 to 7, and 8 where its angle reaches back, share the one from angle 0 on. Moving
    // spoke 1 out gives its place to the last there, which then moves out too, and so does spoke 7.
    AngleCells cells(SpokesAnd({}), KvGePoint2d(0.0, 0.0), kReach);
    for (const int spoke : {1, 8, 7}) {
        const KvGeLineSeg2d across = Spoke(spoke + kSpokes / 2);
        cells.move(spoke, across.startPoint(), across.endPoint());
    }
    for (const int spoke : {0, 2, 3, 4, 5, 6})
        EXPECT_TRUE(Finds(cells, spoke, spoke)) << spoke;
}

TEST(AngleCells, AmongManyChordsEachIsFoundOnceAndWhereverItsAnglesReach)
{
    // 2,048 spokes at equal angles, eight to a cell, and chords across several cells at radius 50: one
    // moved across the first spoke, one across the spokes that the moved one crossed, and one across the
    // half turn, where the cells wrap round.
    constexpr int kMany = 2048;
    const auto at = [](double angle, double radius) {
        return KvGePoint2d(radius * std::cos(angle), radius * std::sin(angle));
    };
    const auto angleOf = [](int spoke) { return 2.0 * std::numbers::pi * spoke / kMany; };
    std::vector<KvGeLineSeg2d> chords;
    chords.reserve(kMany + 3);
    for (int spoke = 0; spoke < kMany; ++spoke)
        chords.emplace_back(at(angleOf(spoke), 1.0), at(angleOf(spoke), 100.0));
    const std::vector<std::pair<int, int>> spans{{200, 240}, {210, 240}, {kMany / 2 - 30, kMany / 2 + 30}};
    for (const auto& [first, last] : spans)
        chords.emplace_back(at(angleOf(first) + 1e-4, 50.0), at(angleOf(last) - 1e-4, 50.0));
    AngleCells cells(chords, KvGePoint2d(0.0, 0.0), kReach);
    const KvGeLineSeg2d moved(at(angleOf(-20) + 1e-4, 50.0), at(angleOf(20) - 1e-4, 50.0));
    cells.move(kMany, moved.startPoint(), moved.endPoint());

    for (int number = 0; number < kMany + 3; ++number)
        ASSERT_TRUE(FindsEachOnce(cells, number)) << number;
    // Each chord across crosses the spokes between its ends.
    const std::vector<std::pair<int, int>> crossed{{-20, 20}, {210, 240}, {kMany / 2 - 30, kMany / 2 + 30}};
    for (int chord = 0; chord < 3; ++chord) {
        for (int spoke = crossed[chord].first + 1; spoke < crossed[chord].second; ++spoke) {
            const int crossedSpoke = (spoke + kMany) % kMany;
            EXPECT_TRUE(Finds(cells, crossedSpoke, kMany + chord) &&
                        Finds(cells, kMany + chord, crossedSpoke))
                << chord << " " << spoke;
        }
    }
    EXPECT_FALSE(Finds(cells, 200, kMany));
}

TEST(AngleCells, AChordWhoseEndIsNotAFinitePointFindsAndIsFoundByEveryChord)
{
    AngleCells cells(SpokesAnd({Chord(1.0, 1.0, INFINITY, 1.0)}), KvGePoint2d(0.0, 0.0), kReach);
    EXPECT_EQ(Near(cells, kSpokes).size(), static_cast<std::size_t>(kSpokes + 1));
    EXPECT_TRUE(Finds(cells, kSpokes / 2, kSpokes));
}

} // namespace
