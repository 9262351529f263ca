#include "support/SectionShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

using namespace Shapes;

namespace {

Outline Enlarged(ZELTContour contour, double distance)
{
    contour.enlargeBy(distance);
    return OutlineOf(contour);
}

ZELTContour Reversed(ZELTContour contour)
{
    contour.reverse();
    return contour;
}

} // namespace

TEST(ContourOffset, MaterialGrowsWhicheverWayTheContourRuns)
{
    const struct
    {
        const char* name;
        ZELTContour contour;
        double distance;
        Outline expected;
    } cases[] = {
        {"outer", Outer(Square(0, 10)), 1, Square(-1, 11)},
        {"hole", Hole(Square(0, 10)), 1, Square(1, 9)},
        {"hole, negative", Hole(Square(0, 10)), -6, Square(-6, 16)},
        {"nearly gone", Outer(Square(0, 10)), -4.9, Square(4.9, 5.1)},
        {"triangle", Outer(Closed({{0, 0}, {4, 0}, {0, 3}})), 1, Closed({{-1, -1}, {7, -1}, {-1, 5}})},
        {"arc", Outer(Closed({{0, 0, 0.5}, {4, 0}, {4, 4}, {0, 4}})), 1,
         Closed({{-1, -1, 0.5}, {5, -1}, {5, 5}, {-1, 5}})},
        {"circle", Outer(Circle(5, 5, 0)), 1, Circle(6, 5, 0)},
        {"round hole", Hole(Circle(5, 5, 0)), 1, Circle(4, 5, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Enlarged(c.contour, c.distance), c.expected) << c.name;
        EXPECT_EQ(Enlarged(Reversed(c.contour), c.distance), OutlineOf(Reversed(Outer(c.expected))))
            << c.name;
    }
}

TEST(ContourOffset, ShrinkingByHalfTheWidthEmptiesTheContour)
{
    EXPECT_EQ(Enlarged(Outer(Square(0, 10)), -5), Outline());
    EXPECT_EQ(Enlarged(Hole(Rectangle(0, 0, 4, 10)), 2), Outline());
    EXPECT_EQ(Enlarged(Hole(Rectangle(0, 0, 10, 4)), 2), Outline());
}

TEST(ContourOffset, RepeatedVerticesAreDroppedButAnInvalidContourIsUntouched)
{
    EXPECT_EQ(Enlarged(Outer(Closed({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}})), 1),
              Square(-1, 11));

    const Outline eightWithRepeat = Closed({{0, 0}, {10, 10}, {10, 10}, {10, 0}, {0, 10}});
    const Outline open = {{0, 0}, {10, 0}, {10, 10}};
    EXPECT_EQ(Enlarged(Outer(eightWithRepeat), 1), eightWithRepeat);
    EXPECT_EQ(Enlarged(Outer(open), 1), open);
}

TEST(ContourOffset, ContourClosedByItsFlagKeepsAllCorners)
{
    KvDbPolyline polyline = Outlines::Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, /*closedFlag=*/true);
    ZELTContour contour;
    contour.setPolyline(&polyline);

    EXPECT_EQ(Enlarged(contour, 1), Square(-1, 11));
}

TEST(ContourOffset, LoopOfAVanishedEdgeIsCutOffWhereverTheContourStarts)
{
    Outline chamfered = {{0, 0}, {9.5, 0}, {10, 0.5}, {10, 10}, {0, 10}};
    for (std::size_t start = 0; start < chamfered.size(); ++start) {
        ZELTContour contour = Outer(Closed(chamfered));
        contour.enlargeBy(-2);
        EXPECT_TRUE(contour.isEqualTo(Outer(Square(2, 8)), KvGeTol()))
            << testing::PrintToString(OutlineOf(contour));
        std::rotate(chamfered.begin(), chamfered.begin() + 1, chamfered.end());
    }
}

TEST(ContourOffset, GapClosedByGrowingLeavesACornerWhereTheFirstEdgeToMeetATopMetIt)
{
    // Two teeth 1 wide and 1 high, 0.5 apart, on a back 1 high; grown by 0.5, the gap closes and the
    // tops join at y = 1.5. The shifted sides of the gap, at x = 1 (the right tooth's) and at x = 1.5 (the
    // left tooth's), both end on that line, and the top keeps one corner, where one of them meets the
    // other tooth's top: which one follows from the order in which the edges are tried, and from the
    // corners that earlier crossings moved. Started at the root of the gap, it is the left tooth's side.
    Outline comb = {{0, -1},  {2.5, -1}, {2.5, 0}, {2.5, 1}, {1.5, 1},
                    {1.5, 0}, {1, 0},    {1, 1},   {0, 1},   {0, 0}};
    const auto grown = [](double corner) {
        return Outer(
            Closed({{-0.5, -1.5}, {3, -1.5}, {3, 0}, {3, 1.5}, {corner, 1.5}, {-0.5, 1.5}, {-0.5, 0}}));
    };
    for (std::size_t start = 0; start < comb.size(); ++start) {
        const bool startsAtTheRoot = start == 5 || start == 6;
        ZELTContour contour = Outer(Closed(comb));
        contour.enlargeBy(0.5);
        EXPECT_TRUE(contour.isEqualTo(grown(startsAtTheRoot ? 1.5 : 1), KvGeTol()))
            << start << testing::PrintToString(OutlineOf(contour));
        std::rotate(comb.begin(), comb.begin() + 1, comb.end());
    }
}

TEST(ContourOffset, VertexWhereTheChordsDoubleBackStaysInPlace)
{
    const ZELTContour contour = Outer(Closed({{0, 0, 0.25}, {20, 0, 0.25}, {10, 0}, {10, 10}, {0, 10}}));
    EXPECT_THAT(Enlarged(contour, 1), testing::IsSupersetOf(Outline{{-1, 11}, {20, 0, 0.25}}));
}

TEST(ContourOffset, EachEdgeCutsOffTheLoopsOfTheEdgesThatCrossItInTheirOrder)
{
    // Every corner chamfered: shrunk by 2, each chamfer vanishes and its neighbours cross. The bottom
    // edge crosses the right one ahead of it and the left one behind it; each crossing takes the start
    // of the later edge.
    const ZELTContour chamfered =
        Outer(Closed({{0.5, 0}, {9.5, 0}, {10, 0.5}, {10, 9.5}, {9.5, 10}, {0.5, 10}, {0, 9.5}, {0, 0.5}}));
    EXPECT_EQ(Enlarged(chamfered, -2), Closed({{2, 2}, {8, 2}, {8, 8}, {2, 8}}));
}

TEST(ContourOffset, LoopsAreCutOffAmongLongEdgesSideBySide)
{
    // A comb of teeth 1,000 long, 10 wide and 10 apart, whose tips are chamfered, so that the long sides
    // of the teeth lie side by side. Shrunk by 2, every chamfer vanishes and each tooth ends in a square
    // tip 2 within its sides and top; the base and the roots of the teeth move in by 2 as well.
    constexpr int kTeeth = 50;
    constexpr double kTop = 1020.0;
    constexpr double kRight = 20.0 * kTeeth + 10.0;
    Outline chamfered{{0, 0}, {kRight, 0}, {kRight, 20}};
    Outline shrunk{{2, 2}, {kRight - 2, 2}, {kRight - 2, 18}};
    for (int tooth = kTeeth; tooth-- > 0;) {
        const double left = 20.0 * tooth + 10.0;
        const double right = left + 10.0;
        chamfered.insert(chamfered.end(), {{right, 20},
                                           {right, kTop - 0.5},
                                           {right - 0.5, kTop},
                                           {left + 0.5, kTop},
                                           {left, kTop - 0.5},
                                           {left, 20}});
        shrunk.insert(shrunk.end(),
                      {{right - 2, 18}, {right - 2, kTop - 2}, {left + 2, kTop - 2}, {left + 2, 18}});
    }
    chamfered.push_back({0, 20});
    shrunk.push_back({2, 18});
    EXPECT_EQ(Enlarged(Outer(Closed(chamfered)), -2), Closed(shrunk));
}

TEST(ContourOffset, LoopsCutOffOverEachOtherLeaveOneCorner)
{
    // The corner at the bottom right chamfered in two pieces in line. Shrunk by 2, the chamfer vanishes,
    // and the loops cut off lie over each other, so that each vertex of the chamfer is cut off more than
    // once. Started at each corner of the square but the chamfered one.
    Outline chamfered{{0, 0}, {9.5, 0}, {9.75, 0.25}, {10, 0.5}, {10, 10}, {0, 10}};
    for (const int start : {0, 4, 5}) {
        Outline turned = chamfered;
        std::rotate(turned.begin(), turned.begin() + start, turned.end());
        ZELTContour contour = Outer(Closed(turned));
        contour.enlargeBy(-2);
        EXPECT_TRUE(contour.isEqualTo(Outer(Square(2, 8)), KvGeTol()))
            << start << testing::PrintToString(OutlineOf(contour));
    }
}

namespace {

/// The square from 0 to 10, counter-clockwise from the origin, whose corner at the bottom right is cut
/// by the vertices of `cut`.
Outline SquareWithCutCorner(const Outline& cut)
{
    Outline outline{{0, 0}};
    outline.insert(outline.end(), cut.begin(), cut.end());
    outline.insert(outline.end(), {{10, 10}, {0, 10}});
    return outline;
}

/// From (10 - size, 0) to (10, size), in line.
Outline ChamferInPieces(double size, int pieces)
{
    Outline chamfer;
    for (int piece = 0; piece <= pieces; ++piece) {
        const double along = size * piece / pieces;
        chamfer.push_back({10 - size + along, along});
    }
    return chamfer;
}

/// A quarter circle about (10 - size, size) through the corner's two ends, by its chords.
Outline RoundingByChords(double size, int chords)
{
    Outline rounding;
    for (int chord = 0; chord <= chords; ++chord) {
        const double angle = -kPi / 2 + kPi / 2 * chord / chords;
        rounding.push_back({10 - size + size * std::cos(angle), size + size * std::sin(angle)});
    }
    return rounding;
}

} // namespace

TEST(ContourOffset, CornerCutInManyPiecesVanishesWhereverTheContourStarts)
{
    // The cut takes 0.5 off both sides of the corner, less than 2 * (2 - sqrt(2)): shrunk by 2, it
    // vanishes, whatever the number of its pieces, and leaves the inner square, from every start and
    // both ways round.
    const struct
    {
        const char* name;
        Outline cut;
    } cases[] = {
        {"chamfer in 2", ChamferInPieces(0.5, 2)},
        {"chamfer in 3", ChamferInPieces(0.5, 3)},
        {"chamfer in 50", ChamferInPieces(0.5, 50)},
        {"rounded by 4 chords", RoundingByChords(0.5, 4)},
        {"rounded by 20 chords", RoundingByChords(0.5, 20)},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            Outline outline = SquareWithCutCorner(c.cut);
            if (reversed)
                std::ranges::reverse(outline);
            for (std::size_t start = 0; start < outline.size(); ++start) {
                ZELTContour contour = Outer(Closed(outline));
                contour.enlargeBy(-2);
                EXPECT_TRUE(contour.isEqualTo(Outer(Square(2, 8)), KvGeTol()))
                    << c.name << (reversed ? ", reversed" : "") << ", from " << start << ": "
                    << testing::PrintToString(OutlineOf(contour));
                std::ranges::rotate(outline, outline.begin() + 1);
            }
        }
    }
}

TEST(ContourOffset, StepsNarrowerThanTwiceTheDistanceVanishWhereverTheContourStarts)
{
    // Shrunk by d, every step of a staircase keeps its corners, moved in by d on both sides, while a
    // step narrower than 2 d vanishes with what stands on it. So do holes of the same outline enlarged.
    const struct
    {
        const char* name;
        Outline outline;
        double distance;
        Outline expected;
    } cases[] = {
        // The low step's loop, once flipped, is larger than the column that stays.
        {"thin low step",
         {{0, 0}, {8, 0}, {8, 0.5}, {2, 0.5}, {2, 3}, {0, 3}},
         0.5,
         Rectangle(0.5, 0.5, 1.5, 2.5)},
        // The two low steps vanish in one flipped loop of two steps.
        {"two thin low steps",
         {{0, 0},
          {8, 0},
          {8, 1},
          {6.5, 1},
          {6.5, 2.5},
          {6, 2.5},
          {6, 3.3},
          {5, 3.3},
          {5, 4.2},
          {3, 4.2},
          {3, 5},
          {0, 5}},
         2,
         Rectangle(2, 2, 3, 2.2)},
        // The top step vanishes, and the ends of the tread below it meet in line.
        {"stepped pyramid",
         {{4, 0},
          {4, 4},
          {2, 4},
          {2, 6},
          {0.5, 6},
          {0.5, 8},
          {-0.5, 8},
          {-0.5, 6},
          {-2, 6},
          {-2, 4},
          {-4, 4},
          {-4, 0}},
         1.5,
         Closed({{2.5, 1.5},
                 {2.5, 2.5},
                 {0.5, 2.5},
                 {0.5, 4.5},
                 {-0.5, 4.5},
                 {-0.5, 2.5},
                 {-2.5, 2.5},
                 {-2.5, 1.5}})},
    };
    for (const auto& c : cases) {
        for (const bool hole : {false, true}) {
            for (const bool reversed : {false, true}) {
                Outline outline = c.outline;
                if (reversed)
                    std::ranges::reverse(outline);
                for (std::size_t start = 0; start < outline.size(); ++start) {
                    ZELTContour contour = hole ? Hole(Closed(outline)) : Outer(Closed(outline));
                    contour.enlargeBy(hole ? c.distance : -c.distance);
                    EXPECT_TRUE(contour.isEqualTo(hole ? Hole(c.expected) : Outer(c.expected), KvGeTol()))
                        << c.name << (hole ? ", hole" : "") << (reversed ? ", reversed" : "") << ", from "
                        << start << ": " << testing::PrintToString(OutlineOf(contour));
                    std::ranges::rotate(outline, outline.begin() + 1);
                }
            }
        }
    }
}

TEST(ContourOffset, CombThinnerThanTwiceTheDistanceAllOverVanishesWhereverTheContourStarts)
{
    // Teeth 1 wide and 1 apart on a back 1 high whose ends slope. Shrunk by 0.7, nothing stands: every
    // part is 1 across, and where a tooth stands on the back, a disc clear of the bottom and of both
    // corners at its root has a radius of 0.625 at most. The shifted edges leave only flipped loops.
    for (const int teeth : {2, 3, 5}) {
        Outline outline{{0, 0}, {2.0 * teeth, 0}};
        for (int tooth = teeth; tooth-- > 0;) {
            const double left = 2.0 * tooth + 0.5;
            outline.insert(outline.end(), {{left + 1, 1}, {left + 1, 5}, {left, 5}, {left, 1}});
        }
        for (const bool hole : {false, true}) {
            for (const bool reversed : {false, true}) {
                Outline turned = outline;
                if (reversed)
                    std::ranges::reverse(turned);
                for (std::size_t start = 0; start < turned.size(); ++start) {
                    ZELTContour contour = hole ? Hole(Closed(turned)) : Outer(Closed(turned));
                    EXPECT_EQ(Enlarged(contour, hole ? 0.7 : -0.7), Outline())
                        << teeth << " teeth" << (hole ? ", hole" : "") << (reversed ? ", reversed" : "")
                        << ", from " << start;
                    std::ranges::rotate(turned, turned.begin() + 1);
                }
            }
        }
    }
}

namespace {

/// A row of columns on the x axis, counter-clockwise from the origin: column `c` stands between
/// `sides[c]` and `sides[c + 1]`, `heights[c]` high.
Outline Skyline(const std::vector<double>& sides, const std::vector<double>& heights)
{
    Outline outline{{0, 0}, {sides.back(), 0}};
    for (std::size_t column = heights.size(); column-- > 0;) {
        outline.push_back({sides[column + 1], heights[column]});
        outline.push_back({sides[column], heights[column]});
    }
    return outline;
}

} // namespace

TEST(ContourOffset, ShrunkSkylinesKeepWhatIsWideEnoughFromEveryStart)
{
    // Shrunk by d, what stands is each point whose square of half side d lies in the outline: columns
    // narrower than 2 d vanish, and where the lowest that every such square meets is lower than 2 d,
    // all does.
    const struct
    {
        const char* name;
        std::vector<double> sides;
        std::vector<double> heights;
        double distance;
        Outline expected;
    } cases[] = {
        {"a strip below narrow columns",
         {0, 1, 3.4, 4.1, 4.5},
         {7, 2.3, 2.8, 2.7},
         1.05,
         Rectangle(1.05, 1.05, 3.45, 1.25)},
        {"all too low under a wide column", {0, 1.15, 2.1, 2.45, 4.25}, {7.1, 2.45, 5.75, 2}, 1.3, {}},
        {"a square whose bump shifts its sides onto each other's corners",
         {0, 1, 2, 3},
         {3, 4, 3},
         1,
         Rectangle(1, 1, 2, 2)},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            Outline outline = Skyline(c.sides, c.heights);
            if (reversed)
                std::ranges::reverse(outline);
            for (std::size_t start = 0; start < outline.size(); ++start) {
                ZELTContour contour = Outer(Closed(outline));
                contour.enlargeBy(-c.distance);
                const bool isExpected = c.expected.empty() ? OutlineOf(contour).empty()
                                                           : contour.isEqualTo(Outer(c.expected), KvGeTol());
                EXPECT_TRUE(isExpected) << c.name << (reversed ? ", reversed" : "") << ", from " << start
                                        << ": " << testing::PrintToString(OutlineOf(contour));
                std::ranges::rotate(outline, outline.begin() + 1);
            }
        }
    }
}

namespace {

constexpr int kSpikes = 32;
constexpr double kSpikeLength = 1000.0;

KvGePoint2d SpikeTip(int spike)
{
    const double angle = 2.0 * KvGe::kPi * (2 * spike + 1) / (2 * kSpikes);
    return {kSpikeLength * std::cos(angle), kSpikeLength * std::sin(angle)};
}

/// A star of long spikes between valleys 1 from its centre, whose boxes nearly all meet, and one valley
/// on the x axis with a floor from (1, -halfFloor) to (1, halfFloor), starting at that valley.
Outline SpikesWithFlatValley(double halfFloor)
{
    Outline outline{{1.0, -halfFloor}, {1.0, halfFloor}};
    for (int spike = 0; spike < kSpikes; ++spike) {
        const KvGePoint2d tip = SpikeTip(spike);
        outline.push_back({tip.x, tip.y});
        if (spike + 1 < kSpikes) {
            const double valley = 2.0 * KvGe::kPi * (spike + 1) / kSpikes;
            outline.push_back({std::cos(valley), std::sin(valley)});
        }
    }
    return outline;
}

/// Where the flank of the flat valley from the last tip to (1, -halfFloor), moved `distance` to its
/// right, away from the star, meets the x axis, on which its mirrored flank meets it too.
KvGePoint2d FlanksMeeting(double halfFloor, double distance)
{
    const KvGePoint2d from = SpikeTip(kSpikes - 1);
    const KvGeVector2d along = KvGePoint2d(1.0, -halfFloor) - from;
    const KvGeVector2d right = KvGeVector2d(along.y, -along.x) / along.length();
    const KvGePoint2d start = from + right * distance;
    return start + along * (-start.y / along.y);
}

} // namespace

TEST(ContourOffset, ValleyAmongCrowdedSpikesClosesWhereItsFlanksCrossWhereverTheContourStarts)
{
    // The boxes of the spikes crowd, but no two edges come near each other but at a corner. Grown by more
    // than the floor's half width, its flanks cross in front of the floor, which is cut off with its
    // corners; grown by less, every corner stays.
    constexpr double kHalfFloor = 0.001;
    const struct
    {
        double distance;
        bool floorVanishes;
    } cases[] = {{0.0005, false}, {0.02, true}};
    for (const auto& c : cases) {
        Outline outline = SpikesWithFlatValley(kHalfFloor);
        const KvGePoint2d meeting = FlanksMeeting(kHalfFloor, c.distance);
        const std::size_t corners = outline.size() - (c.floorVanishes ? 1 : 0);
        for (std::size_t start = 0; start < outline.size(); start += 7) {
            const Outline grown = Enlarged(Outer(Closed(outline)), c.distance);
            ASSERT_EQ(grown.size(), corners + 1) << c.distance << ", from " << start;
            const auto isMeeting = [&](const OutlineVertex& corner) {
                return KvGePoint2d(corner.x, corner.y).distanceTo(meeting) < 1e-9;
            };
            EXPECT_EQ(std::ranges::any_of(grown, isMeeting), c.floorVanishes)
                << c.distance << ", from " << start;
            std::ranges::rotate(outline, outline.begin() + 7);
        }
    }
}

TEST(ContourOffset, NotchTwiceAsWideAsTheDistanceClosesWhereItsSidesComeWithinTheToleranceWhereverItStarts)
{
    // A square 10 wide with a notch 2 wide and 4 deep in its top, grown by 1: the notch's sides meet, and
    // the end of one touches the top edge beside it at (5, 11), where the notch is cut off. Where a corner
    // of the notch lies a little off, so that its sides, or a side and the top edge, miss each other or
    // pass each other by less than the tolerance, they are taken to touch all the same.
    constexpr double kOff = 4e-11;
    const struct
    {
        const char* name;
        double rightSideOff;
        double leftTopOff;
        double rightTopOff;
    } cases[] = {
        {"exact", 0, 0, 0},
        {"wider", kOff, 0, 0},
        {"narrower", -kOff, 0, 0},
        {"left top corner higher", 0, kOff, 0},
        {"left top corner lower", 0, -kOff, 0},
        {"right top corner higher", 0, 0, kOff},
        {"right top corner lower", 0, 0, -kOff},
    };
    const ZELTContour expected = Outer(Closed({{-1, -1}, {11, -1}, {11, 11}, {5, 11}, {-1, 11}}));
    for (const auto& c : cases) {
        Outline notched = {{0, 0},
                           {10, 0},
                           {10, 10},
                           {6 + c.rightSideOff, 10 + c.rightTopOff},
                           {6 + c.rightSideOff, 6},
                           {4, 6},
                           {4, 10 + c.leftTopOff},
                           {0, 10}};
        for (std::size_t start = 0; start < notched.size(); ++start) {
            ZELTContour contour = Outer(Closed(notched));
            contour.enlargeBy(1);
            EXPECT_TRUE(contour.isEqualTo(expected, KvGeTol()))
                << c.name << ", from " << start << ": " << testing::PrintToString(OutlineOf(contour));
            std::ranges::rotate(notched, notched.begin() + 1);
        }
    }
}

namespace {

/// A gear about the origin whose teeth rise from `root` to `tip` and fall back, a quarter of the pitch at
/// a time: counter-clockwise, each tooth from its first corner at the root.
Outline SteppedGear(int teeth, double root, double tip)
{
    Outline outline;
    const double pitch = 2.0 * kPi / teeth;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        for (const auto& [quarter, radius] : {std::pair{0, root}, {1, tip}, {2, tip}, {3, root}}) {
            const double angle = pitch * (tooth + quarter / 4.0);
            outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        }
    }
    return outline;
}

KvGePoint2d PointOf(const OutlineVertex& vertex)
{
    return {vertex.x, vertex.y};
}

/// The nearest that the chords of `closed`, closed by repetition, come to `point`.
double DistanceToChords(const KvGePoint2d& point, const Outline& closed)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index + 1 < closed.size(); ++index)
        nearest = std::min(
            nearest, KvGeLineSeg2d(PointOf(closed[index]), PointOf(closed[index + 1])).distanceTo(point));
    return nearest;
}

/// Whether `point` lies within the chords of `closed`, by how many of them a ray to its right crosses.
bool LiesWithin(const KvGePoint2d& point, const Outline& closed)
{
    bool within = false;
    for (std::size_t index = 0; index + 1 < closed.size(); ++index) {
        const OutlineVertex& start = closed[index];
        const OutlineVertex& end = closed[index + 1];
        if ((start.y > point.y) != (end.y > point.y) &&
            start.x + (point.y - start.y) * (end.x - start.x) / (end.y - start.y) > point.x)
            within = !within;
    }
    return within;
}

/// Whether `grown` holds every point within `distance` of the chords of `closed`, as far as its corners
/// and the middles of its chords tell, and keeps its own corners at least that far from them.
bool HoldsAllWithin(const Outline& grown, const Outline& closed, double distance)
{
    for (std::size_t index = 0; index + 1 < closed.size(); ++index) {
        const KvGePoint2d corner = PointOf(closed[index]);
        const KvGePoint2d middle = corner + (PointOf(closed[index + 1]) - corner) * 0.5;
        for (const KvGePoint2d& point : {corner, middle}) {
            if (!LiesWithin(point, grown) || DistanceToChords(point, grown) < distance - kPrecision)
                return false;
        }
    }
    return std::ranges::all_of(grown, [&](const OutlineVertex& corner) {
        return DistanceToChords(PointOf(corner), closed) >= distance - kPrecision;
    });
}

} // namespace

TEST(ContourOffset, GrowingFarBeyondTheFeaturesHoldsEveryPointWithinTheDistance)
{
    // Grown by more than its features are deep and wide, an outline must still hold every point within the
    // distance of it. A gear must hold the circle of its root grown by the distance; where gaps close,
    // what their sides held vanishes, and the outline follows the highest of the parts that grew over them.
    const struct
    {
        const char* name;
        Outline outline;
        double distance;
        double heldRadius;
        Outline expected;
    } cases[] = {
        {"12 teeth by 40", SteppedGear(12, 20, 25), 40, 60, {}},
        {"12 teeth by 60", SteppedGear(12, 20, 25), 60, 80, {}},
        {"6 teeth by 40", SteppedGear(6, 20, 25), 40, 60, {}},
        // Three teeth 1 wide and 2 apart, the middle one 0.3 taller, grown over the gaps between them.
        {"comb with a taller tooth",
         {{0, 0},
          {10, 0},
          {10, 3},
          {9, 3},
          {9, 8},
          {8, 8},
          {8, 3},
          {6, 3},
          {6, 8.3},
          {5, 8.3},
          {5, 3},
          {3, 3},
          {3, 8},
          {2, 8},
          {2, 3},
          {0, 3}},
         3,
         0,
         Closed({{-3, -3},
                 {13, -3},
                 {13, 6},
                 {12, 6},
                 {12, 11},
                 {9, 11},
                 {9, 11.3},
                 {2, 11.3},
                 {2, 11},
                 {-1, 11},
                 {-1, 6},
                 {-3, 6}})},
        // A band 0.5 wide wound three times round, 4.5 apart: grown by 3, the windings merge, and only the
        // outer end of the band stands out below.
        {"square spiral",
         {{0, -0.5},    {5.5, -0.5},   {5.5, 5.5},     {-5.5, 5.5},   {-5.5, -5.5}, {10.5, -5.5},
          {10.5, 10.5}, {-10.5, 10.5}, {-10.5, -10.5}, {15.5, -10.5}, {15.5, 15.5}, {-15.5, 15.5},
          {-15.5, -15}, {-15, -15},    {-15, 15},      {15, 15},      {15, -10},    {-10, -10},
          {-10, 10},    {10, 10},      {10, -5},       {-5, -5},      {-5, 5},      {5, 5},
          {5, 0},       {0, 0}},
         3,
         0,
         Closed({{-18.5, -18}, {-12, -18}, {-12, -13.5}, {18.5, -13.5}, {18.5, 18.5}, {-18.5, 18.5}})},
        // A short edge between two inward corners, beside a sharp spike: grown by more than the edge is long,
        // the edge turns round, and what is left of it must not come within the distance of the spike's
        // side, which it passes nearest between the side's ends.
        {"notch beside a spike",
         {{-4.5, -7.8},
          {-2.1, -7},
          {-0.35, -6.1},
          {0.9, -4.95},
          {3.7, -8.6},
          {4, -5.4},
          {6.1, -5.1},
          {6.1, 5},
          {-4.5, 5}},
         2.45,
         0,
         {}},
        // Teeth far finer than the growth: each shifted edge crosses a hundred and more others.
        {"500 teeth by 400", SteppedGear(500, 400, 405), 400, 800, {}},
    };
    for (const auto& c : cases) {
        for (const bool hole : {false, true}) {
            for (const bool reversed : {false, true}) {
                Outline outline = c.outline;
                if (reversed)
                    std::ranges::reverse(outline);
                ZELTContour contour = hole ? Hole(Closed(outline)) : Outer(Closed(outline));
                contour.enlargeBy(hole ? -c.distance : c.distance);
                const Outline grown = OutlineOf(contour);
                const std::string name =
                    std::string(c.name) + (hole ? ", hole" : "") + (reversed ? ", reversed" : "");
                EXPECT_TRUE(HoldsAllWithin(grown, Closed(outline), c.distance))
                    << name << testing::PrintToString(grown);
                EXPECT_GE(contour.getArea(), kPi * c.heldRadius * c.heldRadius) << name;
                EXPECT_GE(DistanceToChords(KvGePoint2d(0, 0), grown), c.heldRadius - kPrecision) << name;
                if (!c.expected.empty()) {
                    const Outline expected = reversed ? OutlineOf(Reversed(Outer(c.expected))) : c.expected;
                    EXPECT_TRUE(contour.isEqualTo(hole ? Hole(expected) : Outer(expected), KvGeTol()))
                        << name << testing::PrintToString(grown);
                }
            }
        }
    }
}

namespace {

/// The regular polygon about the origin of `corners` corners, each `radius` from the middle,
/// counter-clockwise from the one at `firstAngle`.
Outline RegularPolygon(int corners, double radius, double firstAngle)
{
    Outline outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = firstAngle + 2.0 * kPi * corner / corners;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Closed(outline);
}

} // namespace

TEST(ContourOffset, ShrinkingPastTheTeethLeavesTheBodyShrunk)
{
    // Shrunk by more than its teeth are high, a stepped gear keeps its body. The chords of the root between
    // the teeth, each a quarter of the pitch wide, lie nearest the middle, root * cos(pitch / 8) from it;
    // what stands is the regular polygon of their lines moved in by the distance, one corner beneath the
    // middle of each tooth, where the lines of two neighbouring roots meet. Shrunk by more than the chords
    // lie from the middle, nothing stands.
    const struct
    {
        int teeth;
        double root;
        double tip;
        double distance;
        std::vector<int> starts;
    } cases[] = {
        {24, 20, 25, 6, {0, 1, 2, 3}},    {24, 20, 25, 8, {0, 1, 2, 3}}, {24, 20, 25, 10, {0, 1, 2, 3}},
        {24, 20, 25, 20.5, {0, 1, 2, 3}}, {500, 400, 405, 50, {0}},      {500, 400, 405, 200, {0}},
    };
    for (const auto& c : cases) {
        const double pitch = 2.0 * kPi / c.teeth;
        const double rootChordsFromTheMiddle = c.root * std::cos(pitch / 8.0);
        const Outline body =
            c.distance < rootChordsFromTheMiddle
                ? RegularPolygon(c.teeth, (rootChordsFromTheMiddle - c.distance) / std::cos(pitch / 2.0),
                                 3.0 * pitch / 8.0)
                : Outline();
        for (const bool hole : {false, true}) {
            for (const bool reversed : {false, true}) {
                Outline gear = SteppedGear(c.teeth, c.root, c.tip);
                if (reversed)
                    std::ranges::reverse(gear);
                for (const int start : c.starts) {
                    Outline turned = gear;
                    std::ranges::rotate(turned, turned.begin() + start);
                    ZELTContour contour = hole ? Hole(Closed(turned)) : Outer(Closed(turned));
                    contour.enlargeBy(hole ? c.distance : -c.distance);
                    const bool isExpected =
                        body.empty() ? OutlineOf(contour).empty()
                                     : contour.isEqualTo(hole ? Hole(body) : Outer(body), KvGeTol());
                    EXPECT_TRUE(isExpected) << c.teeth << " teeth by " << c.distance << (hole ? ", hole" : "")
                                            << (reversed ? ", reversed" : "") << ", from " << start << ": "
                                            << testing::PrintToString(OutlineOf(contour));
                }
            }
        }
    }
}

namespace {

/// A star about the origin of `spikes` spikes at even turns, their tips `tip` from the middle and the
/// valleys between them by turns `valleys` from it, counter-clockwise from the tip on the y axis.
Outline StarOfValleys(int spikes, const std::vector<double>& valleys, double tip)
{
    Outline outline;
    for (int corner = 0; corner < 2 * spikes; ++corner) {
        const double angle = kPi / 2.0 + kPi * corner / spikes;
        const double radius = corner % 2 == 0 ? tip : valleys[(corner / 2) % valleys.size()];
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Closed(outline);
}

/// The star whose valleys all lie `valley` from the middle.
Outline RegularStar(int spikes, double valley, double tip)
{
    return StarOfValleys(spikes, {valley}, tip);
}

/// How far the middle of that star lies from the lines of its edges.
double MiddleClearanceOfStar(int spikes, double valley, double tip)
{
    const KvGeVector2d toTip(0.0, tip);
    const double angle = kPi / 2.0 + kPi / spikes;
    const KvGeVector2d toValley(valley * std::cos(angle), valley * std::sin(angle));
    return std::abs(toTip.crossProduct(toValley)) / (toValley - toTip).length();
}

/// Whether `shrunk` lies at least `distance` inside `closed`, both closed by repetition, as far as their
/// corners tell: its corners lie within `closed` and that far from its chords, and the corners of `closed`
/// that far from its own chords.
bool LiesAllInside(const Outline& shrunk, const Outline& closed, double distance)
{
    const auto clearOf = [&](const Outline& corners, const Outline& chords) {
        return std::all_of(corners.begin(), corners.end() - 1, [&](const OutlineVertex& corner) {
            return DistanceToChords(PointOf(corner), chords) >= distance - kPrecision;
        });
    };
    const bool cornersWithin =
        std::all_of(shrunk.begin(), shrunk.end() - 1,
                    [&](const OutlineVertex& corner) { return LiesWithin(PointOf(corner), closed); });
    return cornersWithin && clearOf(shrunk, closed) && clearOf(closed, shrunk);
}

} // namespace

TEST(ContourOffset, ShrunkStarLiesTheDistanceInsideOrVanishes)
{
    // A star of sharp spikes whose valleys lie near its middle holds no point farther from its edges than
    // its middle lies from their lines, since its spikes are narrower than that. Shrunk by more, nothing
    // stands: the mitres of the valleys overshoot through the middle, and the shifted edges, crossing no
    // other, would make the star turned inside out, far beyond itself. Shrunk by less, what stands holds the
    // middle and lies the distance inside the star.
    const struct
    {
        int spikes;
        double valley;
        double tip;
        double distance;
    } cases[] = {
        {3, 1, 60, 1}, {3, 1, 60, 8}, {3, 2, 30, 3}, {4, 1, 30, 2},  {4, 2, 60, 5},
        {3, 5, 30, 5}, {3, 5, 60, 2}, {4, 5, 60, 3}, {5, 10, 60, 4},
    };
    for (const auto& c : cases) {
        const double middleClearance = MiddleClearanceOfStar(c.spikes, c.valley, c.tip);
        const bool vanishes = c.distance > middleClearance;
        for (const bool hole : {false, true}) {
            for (const bool reversed : {false, true}) {
                Outline star = RegularStar(c.spikes, c.valley, c.tip);
                if (reversed)
                    std::ranges::reverse(star);
                ZELTContour contour = hole ? Hole(star) : Outer(star);
                contour.enlargeBy(hole ? c.distance : -c.distance);
                const Outline shrunk = OutlineOf(contour);
                const std::string name = std::to_string(c.spikes) + " spikes, valleys " +
                                         std::to_string(c.valley) + ", by " + std::to_string(c.distance) +
                                         (hole ? ", hole" : "") + (reversed ? ", reversed" : "");
                if (vanishes) {
                    EXPECT_EQ(shrunk, Outline()) << name;
                    continue;
                }
                ASSERT_FALSE(shrunk.empty()) << name;
                EXPECT_TRUE(LiesAllInside(shrunk, star, c.distance))
                    << name << testing::PrintToString(shrunk);
                EXPECT_TRUE(LiesWithin(KvGePoint2d(0, 0), shrunk)) << name;
                EXPECT_GE(DistanceToChords(KvGePoint2d(0, 0), shrunk),
                          middleClearance - c.distance - kPrecision)
                    << name;
            }
        }
    }
}

namespace {

/// Shrinks `outline` by `distance` as an outer contour and as a hole, each in its own order and reversed,
/// and hands `check` each result with the way it was shrunk: ", hole" and ", reversed" where so.
template <class Check>
void ShrinkEveryWay(const Outline& outline, double distance, Check check)
{
    for (const bool hole : {false, true}) {
        for (const bool reversed : {false, true}) {
            Outline corners = outline;
            if (reversed)
                std::ranges::reverse(corners);
            ZELTContour contour = hole ? Hole(corners) : Outer(corners);
            contour.enlargeBy(hole ? distance : -distance);
            check(OutlineOf(contour), std::string(hole ? ", hole" : "") + (reversed ? ", reversed" : ""));
        }
    }
}

} // namespace

TEST(ContourOffset, ShrunkStarKeepsTheRoomBeforeItsWideValleyWithinItself)
{
    // Four spikes 60 long, three valleys 2 from the middle and one 12 from it: shrunk by more than the
    // narrow valleys lie from the middle, their mitres overshoot through it, and what the cut of loops
    // leaves has a corner beyond the star. What stands is the room before the wide valley, the distance
    // inside the star.
    const Outline star = StarOfValleys(4, {2, 2, 2, 12}, 60);
    for (const double distance : {3.0, 5.0}) {
        ShrinkEveryWay(star, distance, [&](const Outline& shrunk, const std::string& way) {
            const std::string name = "by " + std::to_string(distance) + way;
            ASSERT_FALSE(shrunk.empty()) << name;
            EXPECT_TRUE(LiesAllInside(shrunk, star, distance)) << name << testing::PrintToString(shrunk);
        });
    }
}

TEST(ContourOffset, ShrinkWhoseSharpCornersOvershootTheirNeighboursKeepsTheRoomBetweenThem)
{
    // Ten corners by turns far from and near the middle, shrunk by nearly 13: the mitres of the sharp
    // corners overshoot the corners beside them, so that most chords between the shifted corners run
    // against their edges. A point below and left of the middle lies more than 13 from every edge, so
    // something stands, the distance inside the outline: about that point, or about another such, as the
    // room falls in pieces of which one stands.
    const Outline outline = Closed({{10.61, 0},
                                    {31.76, -23.08},
                                    {2.65, -8.15},
                                    {-12.49, -38.44},
                                    {-20.38, -14.8},
                                    {-34.61, 0},
                                    {-11.76, 8.54},
                                    {-7.31, 22.5},
                                    {11.37, 34.98},
                                    {22.65, 16.46}});
    const KvGePoint2d roomy(-10.9, -5.4);
    ASSERT_GT(DistanceToChords(roomy, outline), 13.3);
    for (const double distance : {12.5, 12.7}) {
        ShrinkEveryWay(outline, distance, [&](const Outline& shrunk, const std::string& way) {
            const std::string name = "by " + std::to_string(distance) + way;
            ASSERT_FALSE(shrunk.empty()) << name;
            EXPECT_TRUE(LiesAllInside(shrunk, outline, distance)) << name << testing::PrintToString(shrunk);
        });
    }
}

namespace {

/// How far rounding may move a corner at the end of a mitre a thousand long, shifted by a few thousandths.
constexpr double kAllowedRounding = 1e-6;

/// A sunburst of `corners` corners about the origin, its tips 900 to 1,000 from the middle and its valleys
/// 1 to 2 from it by turns, spread as by a fixed scatter: the spikes are so thin that each tip's mitre is
/// hundreds of times as long as the distance of a small shrink.
Outline ScatteredSunburst(int corners)
{
    Outline outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2.0 * kPi * corner / corners;
        const double scatter = std::sin(corner * 12.9898) * 43758.5453;
        const double share = scatter - std::floor(scatter);
        const double radius = corner % 2 == 0 ? 900.0 + 100.0 * share : 1.0 + share;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Closed(outline);
}

/// A spiral band `width` wide about the origin, its sides `width` * 3 apart from one turn to the next, of
/// `turns` turns from 5 off the middle.
Outline SpiralBand(double width, double turns)
{
    constexpr int kSteps = 100;
    Outline inner;
    Outline outer;
    for (int step = 0; step <= kSteps; ++step) {
        const double angle = 2.0 * kPi * turns * step / kSteps;
        const double radius = 5.0 + 3.0 * width * angle / (2.0 * kPi);
        inner.push_back({radius * std::cos(angle), radius * std::sin(angle)});
        outer.push_back({(radius + width) * std::cos(angle), (radius + width) * std::sin(angle)});
    }
    Outline band = outer;
    band.insert(band.end(), inner.rbegin(), inner.rend());
    return Closed(band);
}

/// Where a spiral band starts: at the middle's end of its outer side, as made; there, but running the other
/// way round; or at the outer end of its inner side, so that its loops are cut in another order.
enum class Start
{
    kOuterSide,
    kReversed,
    kInnerSide,
};

Outline StartedAt(Outline band, Start start)
{
    if (start == Start::kReversed) {
        std::ranges::reverse(band);
    } else if (start == Start::kInnerSide) {
        band.pop_back();
        std::ranges::rotate(band, band.begin() + static_cast<std::ptrdiff_t>(band.size() / 2));
        band = Closed(band);
    }
    return band;
}

} // namespace

TEST(ContourOffset, SunburstShrunkPastItsTipsKeepsTheRoomAtItsMiddle)
{
    // Shrunk so far that many tips are drawn in past the middle, the shifted sides of the spikes cross
    // those of others all round, and cutting off their loops takes everything with it. The room about the
    // middle, between the valleys, stands the distance inside the sunburst, though the mitres its corners
    // come from are hundreds of times as long as the distance, so that rounding moves them by more than
    // the tolerance of the coordinates.
    const struct
    {
        int corners;
        double distance;
        std::vector<bool> holes;
        std::vector<bool> reversals;
    } cases[] = {{300, 0.0286, {false, true}, {false, true}}, {4000, 0.002145, {true}, {false}}};
    for (const auto& c : cases) {
        const Outline sunburst = ScatteredSunburst(c.corners);
        for (const bool hole : c.holes) {
            for (const bool reversed : c.reversals) {
                Outline outline = sunburst;
                if (reversed)
                    std::ranges::reverse(outline);
                ZELTContour contour = hole ? Hole(outline) : Outer(outline);
                contour.enlargeBy(hole ? c.distance : -c.distance);
                const Outline shrunk = OutlineOf(contour);
                const std::string name = std::to_string(c.corners) + " corners" + (hole ? ", hole" : "") +
                                         (reversed ? ", reversed" : "");
                ASSERT_FALSE(shrunk.empty()) << name;
                EXPECT_TRUE(LiesAllInside(shrunk, sunburst, c.distance - kAllowedRounding))
                    << name << testing::PrintToString(shrunk);
            }
        }
    }
}

namespace {

/// The least and the greatest distance of the valleys of a sunburst from its middle, the origin.
std::pair<double, double> ValleyRadii(const Outline& sunburst)
{
    double least = std::numeric_limits<double>::infinity();
    double greatest = 0.0;
    for (std::size_t corner = 1; corner + 1 < sunburst.size(); corner += 2) {
        const double radius = std::hypot(sunburst[corner].x, sunburst[corner].y);
        least = std::min(least, radius);
        greatest = std::max(greatest, radius);
    }
    return {least, greatest};
}

/// The area that the chords of `closed`, closed by repetition, enclose.
double AreaWithin(const Outline& closed)
{
    double doubled = 0.0;
    for (std::size_t index = 0; index + 1 < closed.size(); ++index)
        doubled += closed[index].x * closed[index + 1].y - closed[index + 1].x * closed[index].y;
    return std::abs(doubled) / 2.0;
}

} // namespace

TEST(ContourOffset, SunburstShrunkPastItsSpikesKeepsItsMiddle)
{
    // Shrunk by more than half its spikes are wide, a sunburst keeps the room about its middle: every point
    // of a spike lies nearer one of its sides than the distance, while each edge runs out from its valley,
    // so that a point nearer the middle than the nearest valley less the distance lies the distance clear of
    // every edge. What stands holds that disc, all but what the caps of the valleys cut away nearer than
    // half the distance beyond it, and lies within the disc through the farthest valley. Each valley turns
    // nearly back on itself, so that its mitre runs on past the middle to the far side; the caps that stand
    // in for the mitres cut the room into pieces, of which slivers between the valleys lie inside as well.
    const struct
    {
        int corners;
        double distance;
    } cases[] = {{300, 0.073}, {300, 0.3}, {300, 0.5}, {3000, 0.0066}, {3000, 0.073}};
    for (const auto& c : cases) {
        const Outline sunburst = ScatteredSunburst(c.corners);
        const auto [nearestValley, farthestValley] = ValleyRadii(sunburst);
        ASSERT_GT(DistanceToChords(KvGePoint2d(0, 0), sunburst), nearestValley - kPrecision);
        const double heldRadius = nearestValley - 1.5 * c.distance;
        ShrinkEveryWay(sunburst, c.distance, [&](const Outline& shrunk, const std::string& way) {
            const std::string name =
                std::to_string(c.corners) + " corners by " + std::to_string(c.distance) + way;
            ASSERT_FALSE(shrunk.empty()) << name;
            EXPECT_TRUE(LiesWithin(KvGePoint2d(0, 0), shrunk)) << name;
            EXPECT_GE(DistanceToChords(KvGePoint2d(0, 0), shrunk), heldRadius) << name;
            EXPECT_GE(AreaWithin(shrunk), kPi * heldRadius * heldRadius) << name;
            EXPECT_LE(AreaWithin(shrunk), kPi * farthestValley * farthestValley) << name;
            EXPECT_TRUE(LiesAllInside(shrunk, sunburst, c.distance - kAllowedRounding)) << name;
        });
    }
}

TEST(ContourOffset, SunburstShrunkByNearlyHalfItsSpikesKeepsItsMiddleWithWhatStandsOfThem)
{
    // Shrunk by a little less than half its spikes are wide at their valleys, a sunburst keeps its middle
    // and, joined to it, what stands of the spikes wider than twice the distance; the shifted sides of the
    // others run on past the middle, and both the cut of loops the shorter way round and the trace round
    // the inside of the shifted edges can come to what stands of one spike and leave the middle out. What
    // stands holds the disc about the middle as far as the nearest valley less the distance, all but what
    // the caps of the valleys cut away, and lies the distance inside.
    const struct
    {
        int corners;
        double distance;
    } cases[] = {{300, 0.022}, {300, 0.03}, {1000, 0.008}, {3000, 0.0022}, {3000, 0.0025}};
    for (const auto& c : cases) {
        const Outline sunburst = ScatteredSunburst(c.corners);
        const double heldRadius = ValleyRadii(sunburst).first - 1.5 * c.distance;
        ShrinkEveryWay(sunburst, c.distance, [&](const Outline& shrunk, const std::string& way) {
            const std::string name =
                std::to_string(c.corners) + " corners by " + std::to_string(c.distance) + way;
            ASSERT_FALSE(shrunk.empty()) << name;
            EXPECT_TRUE(LiesWithin(KvGePoint2d(0, 0), shrunk)) << name;
            EXPECT_GE(AreaWithin(shrunk), kPi * heldRadius * heldRadius) << name;
            EXPECT_TRUE(LiesAllInside(shrunk, sunburst, c.distance - kAllowedRounding)) << name;
        });
    }
}

TEST(ContourOffset, SpiralBandShrunkByMoreThanHalfItsWidthVanishes)
{
    // Every point of the band lies within half its width of a side, so that nothing stands. The shifted
    // sides pass each other all along, and three of their lines can make a sliver that runs the band's
    // way, though it lies outside the band. Shrunk by several times its width, the shifted sides of the
    // inner turns can close round the middle in a loop that keeps to their lines, runs the band's way and
    // keeps within its box, though it lies nearer the band's sides than the distance.
    for (const double width : {1.0, 2.0}) {
        for (const double turns : {2.0, 3.0}) {
            for (const double share : {0.55, 0.7, 0.9, 2.5, 4.0}) {
                for (const bool hole : {false, true}) {
                    for (const Start start : {Start::kOuterSide, Start::kReversed, Start::kInnerSide}) {
                        const Outline band = StartedAt(SpiralBand(width, turns), start);
                        ZELTContour contour = hole ? Hole(band) : Outer(band);
                        contour.enlargeBy(hole ? share * width : -share * width);
                        EXPECT_EQ(OutlineOf(contour), Outline())
                            << "width " << width << ", " << turns << " turns, by " << share << " of the width"
                            << (hole ? ", hole" : "") << ", start " << static_cast<int>(start);
                    }
                }
            }
        }
    }
}

TEST(ContourOffset, CombOfSharpTeethShrunkKeepsItsBackAndEveryTooth)
{
    // Fifty teeth 1 wide at the root and 100 high on a back 1 high. Each valley's flanks meet at some
    // 0.57 degrees, so that their mitre, shrunk by 0.05, reaches some 10 down, through the back. Material
    // 0.05 clear of the edges is the back from 0.05 to 0.95 high and every tooth narrowed to a triangle
    // from there to where its flanks' shifted lines meet; only the valleys dent the back.
    constexpr int kTeeth = 50;
    constexpr double kHeight = 100.0;
    constexpr double kShrink = 0.05;
    Outline outline{{0, 0}, {kTeeth, 0}};
    for (int tooth = kTeeth; tooth-- > 0;)
        outline.insert(outline.end(), {{tooth + 1.0, 1}, {tooth + 0.5, 1 + kHeight}});
    outline.push_back({0, 1});

    const double halfAngle = std::atan(0.5 / kHeight);
    const double tip = 1 + kHeight - kShrink / std::sin(halfAngle);
    const double backTop = 1 - kShrink;
    const double toothArea = (tip - backTop) * (tip - backTop) * std::tan(halfAngle);
    const double backArea = (kTeeth - 2 * kShrink) * (1 - 2 * kShrink);
    const double valleyDents = (kTeeth - 1) * 2 * kShrink * kShrink;

    for (const bool hole : {false, true}) {
        for (const bool reversed : {false, true}) {
            Outline turned = outline;
            if (reversed)
                std::ranges::reverse(turned);
            for (std::size_t start = 0; start < turned.size(); start += 17) {
                ZELTContour contour = hole ? Hole(Closed(turned)) : Outer(Closed(turned));
                const Outline shrunk = Enlarged(contour, hole ? kShrink : -kShrink);
                const std::string name = std::string(hole ? "hole" : "outer") +
                                         (reversed ? ", reversed" : "") + ", from " + std::to_string(start);
                ASSERT_FALSE(shrunk.empty()) << name;
                const auto tips =
                    std::count_if(shrunk.begin(), shrunk.end() - 1, [&](const OutlineVertex& corner) {
                        return std::abs(corner.y - tip) < 1e-6;
                    });
                const auto lowest = std::ranges::min_element(
                    shrunk, {}, [](const OutlineVertex& corner) { return corner.y; });
                EXPECT_NEAR(AreaWithin(shrunk), kTeeth * toothArea + backArea, valleyDents) << name;
                EXPECT_EQ(tips, kTeeth) << name;
                EXPECT_NEAR(lowest->y, kShrink, 1e-9) << name;
                std::ranges::rotate(turned, turned.begin() + 17);
            }
        }
    }
}
