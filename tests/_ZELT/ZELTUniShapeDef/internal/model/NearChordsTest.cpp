/*
 * Files 64 chords that fan out from the origin, asks which boxes meet, moves one chord and asks
 * again. Two things have to stay in step: the boxes held by the test, which go into each query,
 * and the places under which the chords are filed, which change only through a move. So each move
 * follows an update of the box list, and hands over the new box with a callback that yields its
 * chord.
 */
#include "model/detail/NearChords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using ZeltShape::NearChords;
using ZeltShape::SegmentBox;

constexpr double kReach = 1e-6;
constexpr int kSpokes = 64;

// Runs outwards from radius 1 to radius 100, so no two spokes share a point at the origin. Spoke 0
// lies along the positive x axis, spoke 16 along the positive y axis and spoke 32 along the
// negative x axis.
KvGeLineSeg2d Spoke(int spoke)
{
    const double angle = 2.0 * std::numbers::pi * spoke / kSpokes;
    return {KvGePoint2d(std::cos(angle), std::sin(angle)),
            KvGePoint2d(100.0 * std::cos(angle), 100.0 * std::sin(angle))};
}

// Sorted, so that answers can be compared whatever order the visits come in, and so that the
// binary search in `Meets` is valid.
std::vector<int> Meeting(const NearChords& filed, int number, const std::vector<SegmentBox>& boxes)
{
    std::vector<int> found;
    filed.forEachMeeting(number, boxes, [&](int other) { found.push_back(other); });
    std::ranges::sort(found);
    return found;
}

bool Meets(const NearChords& filed, int number, const std::vector<SegmentBox>& boxes, int other)
{
    return std::ranges::binary_search(Meeting(filed, number, boxes), other);
}

/// The boxes of `chords`, grown by the reach.
std::vector<SegmentBox> BoxesOf(const std::vector<KvGeLineSeg2d>& chords)
{
    std::vector<SegmentBox> boxes;
    boxes.reserve(chords.size());
    for (const KvGeLineSeg2d& chord : chords)
        boxes.push_back(ZeltShape::BoxOf(chord).grownBy(kReach));
    return boxes;
}

TEST(NearChords, ABoxThatTurnsWildMeetsEveryBoxUntilItIsMeasuredAgain)
{
    std::vector<KvGeLineSeg2d> chords;
    chords.reserve(kSpokes);
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        chords.push_back(Spoke(spoke));
    std::vector<SegmentBox> boxes = BoxesOf(chords);
    NearChords filed(boxes, chords, kReach);
    const int wild = kSpokes / 2;
    // Spoke 0 spans x from 1 to 100 and spoke 32 from -100 to -1, so their boxes start out apart.
    ASSERT_FALSE(Meets(filed, 0, boxes, wild));

    KvGeLineSeg2d lost(KvGePoint2d(std::nan(""), 0.0), KvGePoint2d(1.0, 1.0));
    boxes[wild] = ZeltShape::BoxOf(lost);
    ASSERT_TRUE(boxes[wild].isWild());
    filed.move(wild, boxes[wild], [&] { return lost; });
    EXPECT_TRUE(Meets(filed, 0, boxes, wild) && Meets(filed, kSpokes / 4, boxes, wild) &&
                Meets(filed, kSpokes - 1, boxes, wild));
    // The count of 64 includes the wild box itself.
    EXPECT_EQ(Meeting(filed, wild, boxes).size(), static_cast<std::size_t>(kSpokes));

    boxes[wild] = BoxesOf({chords[wild]}).front();
    filed.move(wild, boxes[wild], [&] { return chords[wild]; });
    EXPECT_FALSE(Meets(filed, 0, boxes, wild));
    EXPECT_TRUE(Meets(filed, wild, boxes, wild));
}

TEST(NearChords, ACopyByAnglesIsMovedApartFromWhatItCopied)
{
    std::vector<KvGeLineSeg2d> chords;
    chords.reserve(kSpokes);
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        chords.push_back(Spoke(spoke));
    const std::vector<SegmentBox> boxes = BoxesOf(chords);
    const NearChords filed(boxes, chords, kReach);
    std::optional<NearChords> copy = filed.copyFiledByAngles();
    ASSERT_TRUE(copy);

    // The spoke a half turn on moved across the first, in the copy alone.
    const int moved = kSpokes / 2;
    std::vector<KvGeLineSeg2d> movedChords = chords;
    // Upright at x = 50 from y = -1 to 1, it crosses spoke 0, which runs along y = 0.
    movedChords[moved] = KvGeLineSeg2d(KvGePoint2d(50.0, -1.0), KvGePoint2d(50.0, 1.0));
    const std::vector<SegmentBox> movedBoxes = BoxesOf(movedChords);
    copy->move(moved, movedBoxes[moved], [&] { return movedChords[moved]; });

    // The original, given the same boxes, still has the spoke where it was filed, a half turn from the first.
    EXPECT_TRUE(Meets(*copy, 0, movedBoxes, moved));
    EXPECT_FALSE(Meets(filed, 0, movedBoxes, moved));
    EXPECT_EQ(Meeting(filed, 1, boxes), Meeting(*copy, 1, boxes));

    // Boxes filed in a grid are not copied.
    EXPECT_FALSE(NearChords(boxes).copyFiledByAngles());
}

} // namespace
