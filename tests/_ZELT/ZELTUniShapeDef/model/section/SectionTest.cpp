#include "KvGeMatrix2d.h"
#include "support/SectionShapes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <utility>

using namespace Shapes;

namespace {

const Outline kFigureEight = Closed({{0, 0}, {4, 4}, {4, 0}, {0, 6}});

} // namespace

TEST(Section, ContourArrivesTurnedThenMoved)
{
    ZELTContour contour = Outer(Closed({{1, 0}, {2, 0}, {1, 3}}));
    contour.setOffset({10, 0});
    contour.setAlpha(kPi / 2);
    const ZELTContour placed = Outer(Closed({{10, 1}, {10, 2}, {7, 1}}));

    ZELTSection section = SectionOf({contour});
    EXPECT_EQ(ContoursOf(section), std::vector{placed});
    EXPECT_EQ(StoredBoxOf(section), (Box{{10, 2}, {7, 1}}));

    section = SectionOf({Outer(Square(0, 20)), Outer(Square(30, 35))});
    EXPECT_EQ(section.setContourAt(0, contour), ZELTSection::kDone);
    EXPECT_EQ(ContoursOf(section), (std::vector{Outer(Square(30, 35)), placed}));
    EXPECT_EQ(StoredBoxOf(section), (Box{{35, 35}, {7, 1}}));
}

TEST(Section, RefusedContourStaysWithTheCaller)
{
    ZELTSection section(/*validation=*/true);
    ZELTContour hole = Hole(Square(0, 1));

    EXPECT_EQ(section.addContour(std::move(hole)), ZELTSection::kNoOuterContour);
    // NOLINTNEXTLINE(bugprone-use-after-move): a refusal takes nothing.
    EXPECT_EQ(OutlineOf(hole), Square(0, 1));
}

TEST(Section, AContourHandedOverIsLeftWithoutAnOutline)
{
    ZELTContour contour = Outer(Square(0, 2));
    ASSERT_EQ(contour.getArea(), 4.0);
    ZELTSection section;
    section.addContour(std::move(contour));

    // NOLINTNEXTLINE(bugprone-use-after-move): what was taken is the outline.
    EXPECT_EQ(contour.numVerts(), 0);
    EXPECT_EQ(contour.getArea(), 0.0);
    EXPECT_EQ(ExtentsOf(contour), (Box{{0, 0}, {0, 0}}));
}

TEST(Section, MadeFromABaseItHasItsGeometryAndFreshParameters)
{
    ZELTContour placedContour = Hole(Rectangle(1, 2, 3, 5));
    placedContour.setOffset({10, 0});
    const ZELTContour contour(static_cast<const ZELTBaseContour&>(placedContour));
    EXPECT_EQ(contour, Hole(Rectangle(1, 2, 3, 5)));
    EXPECT_EQ(StoredBoxOf(contour), (Box{{3, 5}, {1, 2}}));

    ZELTSection placedSection = SectionOf({Outer(Square(2, 6))});
    placedSection.setAlpha(1.0);
    const ZELTSection section(static_cast<const ZELTBaseSection&>(placedSection));
    EXPECT_EQ(section, SectionOf({Outer(Square(2, 6))}));
    EXPECT_EQ(StoredBoxOf(section), (Box{{6, 6}, {2, 2}}));
}

TEST(Section, HandsOutItsPointsAndDimensionLinesByIndex)
{
    ZELTSection section;
    section.addCustomPoint({1, 1});
    section.addCustomPoint({2, 3});
    section.addDimLine(DimLine(7));

    ZELTSectionPoint point;
    ZELTSectionDimLine dimLine;
    EXPECT_TRUE(section.getCustomPointAt(1, point));
    EXPECT_TRUE(section.getDimLineAt(0, dimLine));
    EXPECT_FALSE(section.getCustomPointAt(2, point));
    EXPECT_FALSE(section.getDimLineAt(-1, dimLine));
    EXPECT_EQ(point, ZELTSectionPoint(2, 3));
    EXPECT_EQ(dimLine, DimLine(7));
}

TEST(Section, HolesFollowTheSmallestOuterContourThatHoldsThem)
{
    const std::vector sorted = {Outer(Circle(10)), Hole(Circle(8)),         Outer(Circle(6)),
                                Hole(Circle(4)),   Outer(Circle(1, 20, 0)), Hole(Circle(1, 40, 0))};
    std::vector<int> order = {0, 1, 2, 3, 4, 5};
    do {
        ZELTSection section;
        for (const int index : order)
            section.addContour(sorted[index]);
        ASSERT_EQ(ContoursOf(section), sorted) << testing::PrintToString(order);
    } while (std::ranges::next_permutation(order).found);
}

namespace {

/// A rectangle to add as an outer contour or a hole.
struct Piece
{
    double left;
    double bottom;
    double right;
    double top;
    bool isHole;

    ZELTContour contour() const
    {
        const Outline outline = Rectangle(left, bottom, right, top);
        return isHole ? Hole(outline) : Outer(outline);
    }
    double area() const { return (right - left) * (top - bottom); }
    bool holds(const Piece& other) const
    {
        return other.left >= left && other.bottom >= bottom && other.right <= right && other.top <= top;
    }
};

/// `pieces` as a section orders them: outer contours by area, largest first, and those of equal area
/// in list order; behind each, in list order, the holes whose box its box is the last to hold, and
/// behind the last the holes that no box holds.
std::vector<Piece> Sorted(const std::vector<Piece>& pieces)
{
    std::vector<Piece> outers;
    std::ranges::copy_if(pieces, std::back_inserter(outers),
                         [](const Piece& piece) { return !piece.isHole; });
    if (outers.empty())
        return pieces;
    std::ranges::stable_sort(
        outers, [](const Piece& first, const Piece& second) { return first.area() > second.area(); });
    std::vector<std::vector<Piece>> groups(outers.size());
    for (const Piece& hole : pieces) {
        if (!hole.isHole)
            continue;
        std::size_t holder = outers.size() - 1;
        while (holder > 0 && !outers[holder].holds(hole))
            --holder;
        if (!outers[holder].holds(hole))
            holder = outers.size() - 1;
        groups[holder].push_back(hole);
    }
    std::vector<Piece> sorted;
    for (std::size_t index = 0; index < outers.size(); ++index) {
        sorted.push_back(outers[index]);
        sorted.insert(sorted.end(), groups[index].begin(), groups[index].end());
    }
    return sorted;
}

std::vector<ZELTContour> ContoursOf(const std::vector<Piece>& pieces)
{
    std::vector<ZELTContour> contours;
    for (const Piece& piece : pieces)
        contours.push_back(piece.contour());
    return contours;
}

} // namespace

TEST(Section, EachAddLeavesTheOrderThatSortingAllContoursGives)
{
    // Rectangles on a lattice, so that areas tie, boxes touch, overlap and nest, and holes lie in two
    // boxes or in none; some far wider than the others, and some a point. The many pieces on a wide
    // lattice are enough for the outer contours and the holes behind the last one to run past what a
    // section keeps together.
    struct Trials
    {
        int count;
        int pieces;
        int lattice;
    };
    for (const Trials& trials : {Trials{300, 24, 12}, Trials{3, 500, 60}}) {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> corner(0, trials.lattice);
        std::uniform_int_distribution<int> side(0, 5);
        std::uniform_int_distribution<int> kind(0, 9);
        for (int trial = 0; trial < trials.count; ++trial) {
            std::vector<Piece> pieces;
            for (int index = 0; index < trials.pieces; ++index) {
                const double left = corner(random);
                const double bottom = corner(random);
                const double width = kind(random) == 0 ? 200.0 : side(random);
                pieces.push_back({left, bottom, left + width, bottom + side(random), kind(random) < 5});
            }

            ZELTSection section;
            std::vector<Piece> expected;
            for (std::size_t index = 0; index < pieces.size(); ++index) {
                expected.push_back(pieces[index]);
                expected = Sorted(expected);
                ASSERT_EQ(section.addContour(pieces[index].contour()), ZELTSection::kDone);
                ASSERT_EQ(ContoursOf(section), ContoursOf(expected))
                    << trials.pieces << " pieces, trial " << trial << ", add " << index;
                if (index == pieces.size() / 3)
                    section = ZELTSection(section);
                if (index == 2 * pieces.size() / 3) {
                    ZELTSection taken(std::move(section));
                    section = std::move(taken);
                }
            }
        }
    }
}

TEST(Section, PointsAmongBoxesNarrowerThanHalfAUnitGoWhereSortingPutsThem)
{
    // A hole that is a point in the box of a small outer contour, which then a smaller one follows, a
    // larger one holds, and an outer contour that is a line through the point comes last of all. Boxes
    // that are points were once filed as if a unit wide, where searches by smaller boxes missed them.
    const std::vector<Piece> pieces = {
        {0, 0, 0, 0, true},
        {-0.002, -0.002, 0.002, 0.002, false},
        {10, 0, 10.001, 0.001, false},
        {-0.4, -0.4, 0.4, 0.4, false},
        {0, 0, 900, 0, false},
    };
    ZELTSection section;
    std::vector<Piece> expected;
    for (const Piece& piece : pieces) {
        ASSERT_EQ(section.addContour(piece.contour()), ZELTSection::kDone);
        expected.push_back(piece);
        expected = Sorted(expected);
        ASSERT_EQ(ContoursOf(section), ContoursOf(expected)) << expected.size() << " contours";
    }
}

TEST(Section, EachAddOfTinyBoxesAndPointsLeavesTheOrderThatSortingGives)
{
    // The lattice of the test above, a thousand times smaller, so that most boxes are narrower than half a
    // unit, and many are points.
    std::mt19937 random(5);
    std::uniform_int_distribution<int> corner(0, 12);
    std::uniform_int_distribution<int> side(0, 3);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int trial = 0; trial < 200; ++trial) {
        ZELTSection section;
        std::vector<Piece> expected;
        for (int index = 0; index < 24; ++index) {
            const double left = corner(random) / 1000.0;
            const double bottom = corner(random) / 1000.0;
            const Piece piece{left, bottom, left + side(random) / 1000.0, bottom + side(random) / 1000.0,
                              kind(random) < 5};
            ASSERT_EQ(section.addContour(piece.contour()), ZELTSection::kDone);
            expected.push_back(piece);
            expected = Sorted(expected);
            ASSERT_EQ(ContoursOf(section), ContoursOf(expected)) << "trial " << trial << ", add " << index;
        }
    }
}

TEST(Section, EachRemovalLeavesTheOrderThatSortingTheRestGives)
{
    // The lattice above; the many pieces are enough for the holes to be sought among the outer contours
    // by a tree of their boxes.
    struct Trials
    {
        int count;
        int pieces;
        int lattice;
    };
    for (const Trials& trials : {Trials{300, 24, 12}, Trials{3, 500, 60}}) {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> corner(0, trials.lattice);
        std::uniform_int_distribution<int> side(0, 5);
        std::uniform_int_distribution<int> kind(0, 9);
        for (int trial = 0; trial < trials.count; ++trial) {
            // The holes behind the last outer contour are in the order in which the adds left them.
            std::vector<Piece> expected;
            ZELTSection section;
            for (int index = 0; index < trials.pieces; ++index) {
                const double left = corner(random);
                const double bottom = corner(random);
                const double width = kind(random) == 0 ? 200.0 : side(random);
                const Piece piece{left, bottom, left + width, bottom + side(random), kind(random) < 5};
                section.addContour(piece.contour());
                expected.push_back(piece);
                expected = Sorted(expected);
            }

            while (expected.size() > static_cast<std::size_t>(trials.pieces / 2)) {
                const auto index = std::uniform_int_distribution<std::size_t>(0, expected.size() - 1)(random);
                ASSERT_TRUE(section.removeContourAt(static_cast<int>(index)));
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(index));
                expected = Sorted(expected);
                ASSERT_EQ(ContoursOf(section), ContoursOf(expected))
                    << trials.pieces << " pieces, trial " << trial << ", " << expected.size() << " left";
            }
        }
    }
}

TEST(Section, EachAddToNestsSideBySideLeavesTheOrderThatSortingAllContoursGives)
{
    // Three nests of squares deep enough that a section looks for the boxes around a box by their places:
    // two alike that touch along a side, so that their areas tie level by level, and a third whose
    // squares are a quarter narrower. Each level is a hole or an outer contour at random, and some outer
    // contours have the box of the level inside them, whose area ties with theirs or which is a hole that
    // touches them all round. They come smallest first, largest first and shuffled.
    constexpr int kLevels = 40;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> kind(0, 2);
    std::vector<Piece> pieces;
    for (const double centre : {0.0, 2.0 * kLevels, 5.0 * kLevels}) {
        double half = kLevels;
        for (int level = 0; level < kLevels; ++level) {
            const double side = centre > 4.0 * kLevels ? 0.75 * half : half;
            const int levelKind = level == 0 ? 0 : kind(random);
            pieces.push_back({centre - side, -side, centre + side, side, levelKind == 1});
            if (levelKind != 2)
                half -= 1.0;
        }
    }
    std::vector<Piece> smallestFirst(pieces.rbegin(), pieces.rend());
    std::vector<Piece> shuffled = pieces;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const std::vector<Piece>& adds : {smallestFirst, pieces, shuffled}) {
        ZELTSection section;
        std::vector<Piece> expected;
        for (std::size_t index = 0; index < adds.size(); ++index) {
            expected.push_back(adds[index]);
            expected = Sorted(expected);
            ASSERT_EQ(section.addContour(adds[index].contour()), ZELTSection::kDone);
            ASSERT_EQ(ContoursOf(section), ContoursOf(expected)) << "add " << index;
        }
    }
}

TEST(Section, HolesGoByBoxesThatTouchAndEqualAreasKeepTheOrderOfTheirAdds)
{
    // Two squares side by side; holes inside the left, touching the shared side from either square, and
    // across it, which no box holds.
    const ZELTContour left = Outer(Square(0, 4));
    const ZELTContour right = Outer(Rectangle(4, 0, 8, 4));
    const ZELTContour inLeft = Hole(Square(1, 2));
    const ZELTContour onSideOfRight = Hole(Rectangle(4, 1, 5, 2));
    const ZELTContour across = Hole(Rectangle(3, 1, 5, 2));
    const ZELTContour onSideOfLeft = Hole(Rectangle(3.5, 1, 4, 2));

    EXPECT_EQ(ContoursOf(SectionOf({left, right, inLeft, onSideOfRight, across, onSideOfLeft})),
              (std::vector{left, inLeft, onSideOfLeft, right, onSideOfRight, across}));
    EXPECT_EQ(ContoursOf(SectionOf({across, onSideOfRight, right, onSideOfLeft, inLeft, left})),
              (std::vector{right, onSideOfRight, left, across, onSideOfLeft, inLeft}));
}

TEST(Section, AHoleNoBoxHoldsWaitsBehindTheSmallestOuterContourForOneThatHoldsIt)
{
    // Two squares of equal area, a smaller rectangle right of them, and holes: one in the left square,
    // two in the rectangle, which no box holds until the rectangle comes.
    const ZELTContour left = Outer(Square(0, 4));
    const ZELTContour middle = Outer(Rectangle(10, 0, 14, 4));
    const ZELTContour right = Outer(Rectangle(19, 0, 24, 3));
    const ZELTContour inLeft = Hole(Square(1, 2));
    const ZELTContour firstInRight = Hole(Rectangle(20, 1, 21, 2));
    const ZELTContour secondInRight = Hole(Rectangle(22, 1, 23, 2));

    const std::vector<std::pair<std::vector<ZELTContour>, std::vector<ZELTContour>>> cases = {
        {{firstInRight, left, middle, inLeft, secondInRight, right},
         {left, inLeft, middle, right, firstInRight, secondInRight}},
        {{right, secondInRight, firstInRight, middle, inLeft, left},
         {middle, left, inLeft, right, secondInRight, firstInRight}},
        {{inLeft, firstInRight, middle, secondInRight, left, right},
         {middle, left, inLeft, right, firstInRight, secondInRight}},
    };
    for (const auto& [adds, sorted] : cases)
        EXPECT_EQ(ContoursOf(SectionOf(adds)), sorted) << testing::PrintToString(adds);
}

TEST(Section, ASmallerOuterContourTakesTheHolesItHoldsFromTheGroupsBeforeAndThenThoseNoBoxHolds)
{
    // A large square with two holes, two holes right of it that no box holds, and a rectangle that holds
    // none. The rectangles and the small square that follow are each the last to hold some of the holes:
    // the wide one both holes of the large square, the small square one of them, and the last, as large
    // as the wide one, the two holes right of the large square.
    const ZELTContour large = Outer(Square(0, 10));
    const ZELTContour apart = Outer(Rectangle(30, 0, 36, 5));
    const ZELTContour wide = Outer(Rectangle(0, 0, 5, 3));
    const ZELTContour small = Outer(Square(0.5, 2.5));
    const ZELTContour right = Outer(Rectangle(19, 0, 24, 3));
    const ZELTContour firstInLarge = Hole(Square(1, 2));
    const ZELTContour secondInLarge = Hole(Rectangle(3, 1, 4, 2));
    const ZELTContour firstRight = Hole(Rectangle(20, 1, 21, 2));
    const ZELTContour secondRight = Hole(Rectangle(22, 1, 23, 2));

    ZELTSection section = SectionOf({large, firstInLarge, secondInLarge, firstRight, secondRight, apart});
    EXPECT_EQ(ContoursOf(section),
              (std::vector{large, firstInLarge, secondInLarge, apart, firstRight, secondRight}));
    section.addContour(wide);
    EXPECT_EQ(ContoursOf(section),
              (std::vector{large, apart, wide, firstInLarge, secondInLarge, firstRight, secondRight}));
    section.addContour(small);
    EXPECT_EQ(ContoursOf(section),
              (std::vector{large, apart, wide, secondInLarge, small, firstInLarge, firstRight, secondRight}));
    section.addContour(right);
    EXPECT_EQ(ContoursOf(section), (std::vector{large, apart, wide, secondInLarge, right, firstRight,
                                                secondRight, small, firstInLarge}));
}

TEST(Section, InANestEachHoleFollowsTheSmallestOuterContourAroundItInWhateverOrderTheyCome)
{
    // Twelve squares about the origin, each inside the one before, every other one a hole; the eighth is
    // as large as the outer contour before it, whose box holds it too. Each hole lies in the boxes of all
    // outer contours before it, and follows the last of them.
    std::vector<ZELTContour> sorted;
    for (int level = 0; level < 12; ++level) {
        const double half = level == 7 ? 12.0 : 24.0 - 2 * level;
        const Outline square = Square(-half, half);
        sorted.push_back(level % 2 == 1 ? Hole(square) : Outer(square));
    }
    std::vector<ZELTContour> smallestFirst(sorted.rbegin(), sorted.rend());
    std::vector<ZELTContour> shuffled = sorted;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(3));
    for (const std::vector<ZELTContour>& adds : {sorted, smallestFirst, shuffled})
        EXPECT_EQ(ContoursOf(SectionOf(adds)), sorted) << testing::PrintToString(adds);

    // Taking out an outer contour puts its hole behind the one around it. Taking out the outermost leaves
    // its holes to no box, so they join the smallest outer contour, before its own hole, which came later
    // in the list.
    ZELTSection section = SectionOf(smallestFirst);
    ASSERT_TRUE(section.removeContourAt(2));
    sorted.erase(sorted.begin() + 2);
    EXPECT_EQ(ContoursOf(section), sorted);
    ASSERT_TRUE(section.removeContourAt(0));
    std::rotate(sorted.begin(), sorted.begin() + 3, sorted.end() - 1);
    sorted.erase(sorted.end() - 4);
    EXPECT_EQ(ContoursOf(section), sorted);
}

TEST(Section, OuterContoursOfEqualAreaTakeTheWaitingHolesTheyHoldAndLeaveTheOthersWaiting)
{
    // Squares of one size side by side, each touching the next, with two holes each: one inside it, and
    // one against the side that it shares with the next, which its box alone holds. A hole of no width
    // on that side lies in both boxes and so follows the later of the two. Holes come before their
    // outer contours, and the outer contours in turn keep the order of their adds.
    std::vector<ZELTContour> outers;
    std::vector<std::vector<ZELTContour>> holesOf(5);
    for (int index = 0; index < 5; ++index) {
        const double left = 3.0 * index;
        outers.push_back(Outer(Rectangle(left, 0, left + 3, 3)));
        holesOf[index].push_back(Hole(Rectangle(left + 0.5, 1, left + 1.5, 2)));
        holesOf[index].push_back(Hole(Rectangle(left + 2, 1, left + 3, 2)));
    }
    const ZELTContour onSharedSide = Hole(Rectangle(6, 1, 6, 2));
    const std::vector<int> outerOrder = {3, 0, 4, 2, 1};

    std::vector<ZELTContour> adds = {onSharedSide};
    for (const int index : outerOrder)
        adds.insert(adds.end(), holesOf[index].rbegin(), holesOf[index].rend());
    for (const int index : outerOrder)
        adds.push_back(outers[index]);

    std::vector<ZELTContour> sorted;
    for (const int index : outerOrder) {
        sorted.push_back(outers[index]);
        // Of the two squares on either side of it, the one from 3 to 6 comes later.
        if (index == 1)
            sorted.push_back(onSharedSide);
        sorted.insert(sorted.end(), holesOf[index].rbegin(), holesOf[index].rend());
    }
    EXPECT_EQ(ContoursOf(SectionOf(adds)), sorted);

    // Until the last outer contour comes, its holes wait at the end.
    ZELTSection section = SectionOf(std::vector(adds.begin(), adds.end() - 1));
    EXPECT_EQ(ContoursOf(section).back(), holesOf[1].front());
}

TEST(Section, AnAddSortsAgainWhatAnOffsetPutOutOfOrder)
{
    // Grown by 2, the thin rectangle of area 10 becomes larger than the square of area 16.
    ZELTSection section = SectionOf({Outer(Square(0, 4)), Outer(Rectangle(10, 0, 11, 10))});
    section.enlargeBy(2);
    section.addContour(Outer(Square(20, 21)));

    std::vector<Box> boxes;
    for (const ZELTContour& contour : ContoursOf(section))
        boxes.push_back(ExtentsOf(contour));
    EXPECT_EQ(boxes, (std::vector<Box>{{{13, 12}, {8, -2}}, {{6, 6}, {-2, -2}}, {{21, 21}, {20, 20}}}));
    EXPECT_EQ(StoredBoxOf(section), (Box{{21, 21}, {-2, -2}}));
}

TEST(Section, AnAddSortsAgainWhatMakingARegionClosed)
{
    // Open, the square of side 4 has an area of 16. Closed, its last segment is a half circle of
    // diameter 4 that bulges out of it, which makes 16 + 2 pi, more than the rectangles of 20 and 21.
    const Outline openSquare = {{0, 0}, {4, 0}, {4, 4}, {0, 4, 1.0}};
    ZELTSection section = SectionOf({Outer(openSquare), Outer(Rectangle(10, 0, 15, 4))});
    const std::unique_ptr<KvDbRegion> region(section.createRegion());
    section.addContour(Outer(Rectangle(20, 0, 23, 7)));

    std::vector<double> areas;
    for (const ZELTContour& contour : ContoursOf(section))
        areas.push_back(contour.getArea());
    ASSERT_EQ(areas.size(), 3U);
    EXPECT_NEAR(areas[0], 16 + 2 * kPi, kPrecision);
    EXPECT_EQ(areas[1], 21.0);
    EXPECT_EQ(areas[2], 20.0);
}

TEST(Section, EqualAreasKeepTheirOrderAndAnUnknownOneComesLast)
{
    std::vector<ZELTContour> equals;
    for (int index = 0; index < 20; ++index)
        equals.push_back(Outer(Square(2 * index, 2 * index + 1)));

    ZELTSection section = SectionOf({Outer(Square(0, std::numeric_limits<double>::quiet_NaN()))});
    for (const ZELTContour& contour : equals)
        section.addContour(contour);

    std::vector<ZELTContour> contours = ContoursOf(section);
    EXPECT_TRUE(std::isnan(contours.back().getArea()));
    contours.pop_back();
    EXPECT_EQ(contours, equals);
}

TEST(Section, ValidationRefusesChangesAndLeavesTheSectionAlone)
{
    ZELTSection section(true);
    EXPECT_EQ(section.addContour(Hole(Square(1, 2))), ZELTSection::kNoOuterContour);
    ASSERT_EQ(section.addContour(Outer(Square(0, 10))), ZELTSection::kDone);
    ASSERT_EQ(section.addContour(Hole(Square(1, 2))), ZELTSection::kDone);
    const ZELTSection before = section;

    EXPECT_EQ(section.addContour(Outer(kFigureEight)), ZELTSection::kBadOuterContours);
    EXPECT_EQ(section.addContour(Hole(kFigureEight)), ZELTSection::kBadHoles);
    EXPECT_EQ(section.setContourAt(0, Hole(Square(3, 4))), ZELTSection::kNoOuterContour);
    EXPECT_EQ(section.setContourAt(1, Hole(kFigureEight)), ZELTSection::kBadHoles);
    EXPECT_EQ(section.setContourAt(2, Hole(Square(3, 4))), ZELTSection::kBadIndex);
    EXPECT_FALSE(section.removeContourAt(0));
    EXPECT_FALSE(section.removeContourAt(2));
    EXPECT_TRUE(section == before);

    EXPECT_TRUE(section.removeContourAt(1));
    EXPECT_TRUE(section.removeContourAt(0));
}

TEST(Section, ValidationOfAnAddSeesTheContoursAsTheyAreNow)
{
    ZELTSection section(true);
    ASSERT_EQ(section.addContour(Outer(Square(0, 10))), ZELTSection::kDone);
    section.setValidation(false);
    ASSERT_EQ(section.addContour(Hole(kFigureEight)), ZELTSection::kDone);
    EXPECT_FALSE(section.setValidation(true));

    ASSERT_TRUE(section.removeContourAt(1));
    ASSERT_TRUE(section.setValidation(true));
    EXPECT_EQ(section.addContour(Hole(Square(1, 2))), ZELTSection::kDone);
    EXPECT_EQ(section.addContour(Hole(kFigureEight)), ZELTSection::kBadHoles);
    EXPECT_EQ(section.addContour(Outer(kFigureEight)), ZELTSection::kBadOuterContours);
    EXPECT_EQ(section.addContour(Outer(Square(20, 21))), ZELTSection::kDone);

    ASSERT_TRUE(section.removeAllContours());
    EXPECT_EQ(section.addContour(Hole(Square(1, 2))), ZELTSection::kNoOuterContour);
    EXPECT_EQ(section.addContour(Outer(Square(0, 10))), ZELTSection::kDone);
    EXPECT_EQ(ContoursOf(section), std::vector{Outer(Square(0, 10))});
}

TEST(Section, TheStoredBoxIsThatOfAllContoursWhateverTheOrderOfTheirAdds)
{
    // Corners on both axes, added in every order.
    const std::vector<ZELTContour> contours = {Outer(Square(0, 3)), Outer(Rectangle(-2, 0, 0, 1)),
                                               Outer(Rectangle(0, -4, 1, 0)), Hole(Rectangle(0, 0, 1, 1))};
    std::vector<int> order = {0, 1, 2, 3};
    do {
        ZELTSection section;
        for (const int index : order)
            section.addContour(contours[index]);
        const Box box = StoredBoxOf(section);
        ASSERT_EQ(box, (Box{{3, 3}, {-2, -4}})) << testing::PrintToString(order);
        EXPECT_FALSE(std::signbit(box[0].x) || std::signbit(box[0].y));
    } while (std::ranges::next_permutation(order).found);
}

TEST(Section, ValidationIsSwitchedOnOnlyWhenValid)
{
    ZELTSection section = SectionOf({Hole(Square(1, 2))});
    EXPECT_FALSE(section.setValidation(true));
    EXPECT_FALSE(section.getValidation());

    section.addContour(Outer({{0, 0}, {9, 0}, {0, 9}}));
    EXPECT_TRUE(section.setValidation(true)) << "an open outline is closed for the check";
    EXPECT_TRUE(section.getValidation());
}

TEST(Section, MeasuresAndQueriesSeeHoles)
{
    ZELTSection section = SectionOf({Outer(Square(0, 10)), Hole(Circle(1, 2, 2)), Hole(Square(5, 7))});
    EXPECT_NEAR(section.getArea(), 96 - kPi, kPrecision);
    EXPECT_NEAR(section.getPerimeter(), 48 + 2 * kPi, kPrecision);
    EXPECT_TRUE(section.hasHoles());
    EXPECT_TRUE(section.hasArcs());

    EXPECT_EQ(section.removeInternalContours(), 2);
    EXPECT_FALSE(section.hasHoles());
    EXPECT_FALSE(section.hasArcs());
}

TEST(Section, BoxesAreThoseOfThePlacedContoursToTheSignOfAZero)
{
    const ZELTContour contour = Outer(Closed({{-0.0, -0.0}, {5, -0.0}, {5, 5}, {-0.0, 5}}));
    const ZELTSection section = SectionOf({contour});
    const ZELTCrossSection crossSection = CrossSectionOf({section});

    ZELTSection handedOut;
    ASSERT_TRUE(crossSection.getSectionAt(0, handedOut));
    const OutlineVertex placedCorner = OutlineOf(ContoursOf(handedOut).front()).front();
    for (const Box& box : {ExtentsOf(contour), StoredBoxOf(contour)})
        EXPECT_TRUE(std::signbit(box[1].x) && std::signbit(box[1].y));
    for (const Box& box : {StoredBoxOf(section), StoredBoxOf(crossSection), StoredBoxOf(handedOut)}) {
        EXPECT_EQ(std::signbit(box[1].x), std::signbit(placedCorner.x));
        EXPECT_EQ(std::signbit(box[1].y), std::signbit(placedCorner.y));
    }
}

TEST(Section, PlacingByNothingTurnsANegativeZeroIntoZeroAndKeepsEveryOtherBit)
{
    const double tiny = 1e-300;
    const ZELTContour contour = Outer(Closed({{-0.0, tiny}, {5, -0.0}, {5, 0.1}, {tiny, 0.1}}));
    const ZELTSection section = SectionOf({contour});

    const auto placed = OutlineOf(ContoursOf(section).front());
    ASSERT_EQ(placed.size(), 5U);
    EXPECT_FALSE(std::signbit(placed[0].x));
    EXPECT_FALSE(std::signbit(placed[1].y));
    EXPECT_EQ(placed[0].y, tiny);
    EXPECT_EQ(placed[2].y, 0.1);
    EXPECT_EQ(placed[3].x, tiny);
}

TEST(Section, StoredBoxFollowsItsOwnOperationsButNotTransforms)
{
    ZELTSection section = SectionOf({Outer(Square(0, 10)), Hole(Square(2, 8))});
    section.setOffset({1, 2});

    section.enlargeBy(1);
    EXPECT_EQ(ContoursOf(section), (std::vector{Outer(Square(-1, 11)), Hole(Square(3, 7))}));
    section.scaleBy(2);
    EXPECT_EQ(section.getOffset(), KvGePoint2d(2, 4));
    section.transformBy(KvGeMatrix2d::translation({2, 2}));
    EXPECT_EQ(StoredBoxOf(section), (Box{{22, 22}, {-2, -2}}));
    EXPECT_EQ(ExtentsOf(section), (Box{{24, 24}, {0, 0}}));

    section.removeContourAt(0);
    EXPECT_EQ(StoredBoxOf(section), (Box{{16, 16}, {8, 8}}));
    section.removeAllContours();
    EXPECT_EQ(StoredBoxOf(section), (Box{{0, 0}, {0, 0}}));
}

TEST(Section, TolerantComparisonIgnoresOrderAndAnnotations)
{
    const ZELTSection section = SectionOf({Outer(Square(0, 1)), Outer(Square(2, 3))});
    ZELTSection withPoint = section;
    withPoint.addCustomPoint({1, 1});
    ZELTSection withDimLine = section;
    withDimLine.addDimLine(DimLine(1));

    for (const ZELTSection& other :
         {SectionOf({Outer(Square(2, 3)), Outer(Square(0, 1))}), withPoint, withDimLine}) {
        EXPECT_TRUE(section.isEqualTo(other, KvGeTol()));
        EXPECT_TRUE(section != other);
    }
    EXPECT_FALSE(SectionOf({Outer(Square(0, 1)), Outer(Square(0, 1))}).isEqualTo(section, KvGeTol()));
    EXPECT_FALSE(SectionOf({Outer(Square(0, 1)), Hole(Square(2, 3))}).isEqualTo(section, KvGeTol()));
}

TEST(Section, TolerantComparisonPairsEachContourWithTheFirstMatchFromTheEnd)
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.1);
    // Squares of one area, so that each section keeps them in the order given. The square at 0.1875
    // equals both of the other section, that at 0.25 only the one at 0.21875.
    const auto square = [](double left) { return Outer(Rectangle(left, 0, left + 10, 10)); };
    const ZELTSection righter = SectionOf({square(0.25), square(0.1875)});
    const ZELTSection lefter = SectionOf({square(0.1875), square(0.25)});

    EXPECT_FALSE(righter.isEqualTo(SectionOf({square(0.125), square(0.21875)}), tolerance));
    EXPECT_TRUE(righter.isEqualTo(SectionOf({square(0.21875), square(0.125)}), tolerance));
    EXPECT_TRUE(lefter.isEqualTo(SectionOf({square(0.125), square(0.21875)}), tolerance));
    EXPECT_TRUE(righter.isEqualTo(righter, KvGeTol()));
}

TEST(Section, TolerantComparisonPairsTheSameAmongManyContoursFromOneCorner)
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.1);
    // The squares of the comparison above, behind twenty rectangles of the same area from a corner
    // between them, each of its own width, which equal only themselves.
    const auto square = [](double left) { return Outer(Rectangle(left, 0, left + 10, 10)); };
    const auto crowded = [](std::vector<ZELTContour> contours) {
        for (int index = 0; index < 20; ++index) {
            const double width = 20.0 + index;
            contours.insert(contours.begin(), Outer(Rectangle(0.2, 0, 0.2 + width, 100.0 / width)));
        }
        return SectionOf(contours);
    };
    const ZELTSection righter = crowded({square(0.25), square(0.1875)});
    const ZELTSection lefter = crowded({square(0.1875), square(0.25)});

    EXPECT_FALSE(righter.isEqualTo(crowded({square(0.125), square(0.21875)}), tolerance));
    EXPECT_TRUE(righter.isEqualTo(crowded({square(0.21875), square(0.125)}), tolerance));
    EXPECT_TRUE(lefter.isEqualTo(crowded({square(0.125), square(0.21875)}), tolerance));
    EXPECT_FALSE(righter.isEqualTo(crowded({square(0.21875), square(0.375)}), tolerance));
}

TEST(Section, PipeIsACircleWithOneSmallerConcentricBore)
{
    const ZELTContour wall = Outer(Circle(5, 1, 2));
    KvGePoint2d centre;
    KvGePoint3d centre3d;
    double outer = 0.0;
    double inner = 0.0;

    const ZELTSection pipe = SectionOf({Hole(Circle(3, 1, 2)), wall});
    ASSERT_TRUE(pipe.isPipe(centre, outer, inner, KvGeTol()));
    EXPECT_EQ(centre, KvGePoint2d(1, 2));
    EXPECT_NEAR(outer, 5, kPrecision);
    EXPECT_NEAR(inner, 3, kPrecision);
    ASSERT_TRUE(CrossSectionOf({pipe}).isPipe(centre3d, outer, inner, KvGeTol()));
    EXPECT_EQ(centre3d, KvGePoint3d(1, 2, 0));
    EXPECT_FALSE(CrossSectionOf({pipe, pipe}).isPipe(centre, outer, inner, KvGeTol()));

    for (const ZELTContour& second :
         {Hole(Circle(5, 1, 2)), Hole(Circle(3)), Hole(Square(0, 1)), Outer(Circle(3, 1, 2))})
        EXPECT_FALSE(SectionOf({wall, second}).isPipe(centre, outer, inner, KvGeTol()));
}
