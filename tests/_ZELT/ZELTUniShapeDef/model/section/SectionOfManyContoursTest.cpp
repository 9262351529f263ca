#include "support/SectionShapes.h"

#include <algorithm>
#include <random>
#include <vector>

using namespace Shapes;

namespace {

/// An outer contour and the holes that follow it in the list.
struct Group
{
    ZELTContour outer;
    std::vector<ZELTContour> holes;
};

/// The groups in order, and behind the last outer contour, before its own holes, the holes that no box
/// holds.
std::vector<ZELTContour> ListOf(const std::vector<Group>& groups, const std::vector<ZELTContour>& unheld)
{
    std::vector<ZELTContour> contours;
    for (const Group& group : groups) {
        contours.push_back(group.outer);
        if (&group == &groups.back())
            contours.insert(contours.end(), unheld.begin(), unheld.end());
        contours.insert(contours.end(), group.holes.begin(), group.holes.end());
    }
    return contours;
}

} // namespace

TEST(SectionOfManyContours, OutlinesOfOneAreaKeepTheOrderOfTheirAddsEachWithItsHolesInTheirs)
{
    // 250 squares of one size on a grid, each with nine holes, all in random order, so that holes come
    // into the middle of a list of thousands and wait for their outlines at its end.
    constexpr int kOutlines = 250;
    std::vector<ZELTContour> adds;
    std::vector<int> outlineOfAdd;
    for (int outline = 0; outline < kOutlines; ++outline) {
        const int row = outline / 16;
        const double left = 10.0 * (outline % 16);
        const double bottom = 10.0 * row;
        adds.push_back(Outer(Rectangle(left, bottom, left + 9, bottom + 9)));
        outlineOfAdd.push_back(outline);
        for (int hole = 0; hole < 9; ++hole) {
            const int holeRow = hole / 3;
            const double holeLeft = left + 0.5 + 3.0 * (hole % 3);
            const double holeBottom = bottom + 0.5 + 3.0 * holeRow;
            adds.push_back(Hole(Rectangle(holeLeft, holeBottom, holeLeft + 2, holeBottom + 2)));
            outlineOfAdd.push_back(outline);
        }
    }
    std::vector<std::size_t> order(adds.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::shuffle(order.begin(), order.end(), std::mt19937(11));

    ZELTSection section;
    std::vector<int> groupOfOutline(kOutlines, -1);
    std::vector<Group> groups;
    std::vector<std::vector<ZELTContour>> waiting(kOutlines);
    for (const std::size_t add : order) {
        ASSERT_EQ(section.addContour(adds[add]), ZELTSection::kDone);
        const int outline = outlineOfAdd[add];
        if (adds[add].getIsHole()) {
            auto& holes =
                groupOfOutline[outline] < 0 ? waiting[outline] : groups[groupOfOutline[outline]].holes;
            holes.push_back(adds[add]);
        } else {
            groupOfOutline[outline] = static_cast<int>(groups.size());
            groups.push_back({adds[add], waiting[outline]});
        }
    }
    ASSERT_EQ(ContoursOf(section), ListOf(groups, {}));

    // Taking out the first outline leaves its holes to no box; then a hole in the middle goes, and the
    // last contour.
    std::vector<ZELTContour> unheld = groups.front().holes;
    groups.erase(groups.begin());
    ASSERT_TRUE(section.removeContourAt(0));
    EXPECT_EQ(ContoursOf(section), ListOf(groups, unheld));
    Group& middle = groups[groups.size() / 2];
    const std::vector<ZELTContour> before = ListOf(groups, unheld);
    const auto middleHole = std::find(before.begin(), before.end(), middle.holes[4]) - before.begin();
    middle.holes.erase(middle.holes.begin() + 4);
    ASSERT_TRUE(section.removeContourAt(static_cast<int>(middleHole)));
    EXPECT_EQ(ContoursOf(section), ListOf(groups, unheld));
    groups.back().holes.pop_back();
    ASSERT_TRUE(section.removeContourAt(section.numContours() - 1));
    EXPECT_EQ(ContoursOf(section), ListOf(groups, unheld));
}

TEST(SectionOfManyContours, CoincidentOutlinesComeInTheOrderOfTheirAddsAndTheirCoincidentHolesAfterThem)
{
    // Outlines of one square, each with a hole of one smaller square, added by turns: told apart only by a
    // corner on the bottom side, which changes neither area nor box. Each outline comes after those of
    // equal area before it, and each hole follows the last outline, so the holes gather behind them all.
    // Before them, a larger outline with a hole of its own that no square holds.
    constexpr int kPairs = 40;
    const auto square = [](double from, double to, double notch) {
        return Closed({{from, from}, {notch, from}, {to, from}, {to, to}, {from, to}});
    };
    for (const bool afterALargerOne : {false, true}) {
        std::vector<ZELTContour> adds;
        std::vector<ZELTContour> expected;
        if (afterALargerOne) {
            adds = {Outer(Rectangle(-10, -10, 20, 20)), Hole(Rectangle(15, 15, 16, 16))};
            expected = adds;
        }
        std::vector<ZELTContour> holes;
        for (int pair = 0; pair < kPairs; ++pair) {
            adds.push_back(Outer(square(0, 3, 0.1 + 0.05 * pair)));
            expected.push_back(adds.back());
            adds.push_back(Hole(square(1, 2, 1.1 + 0.01 * pair)));
            holes.push_back(adds.back());
        }
        expected.insert(expected.end(), holes.begin(), holes.end());
        EXPECT_EQ(ContoursOf(SectionOf(adds)), expected) << afterALargerOne;
    }
}

TEST(SectionOfManyContours, AnOutlineThatComesLastTakesTheHolesThatItsBoxHoldsEdgeOnAndNoOthers)
{
    // Outlines of one area, each with a hole, each pair a little to the right of the one before, so that
    // each outline holds the holes before it and the holes gather behind the last. Steps of 1/1024 keep
    // every area exactly 9. A last outline of that area then comes: the holes that its box holds, if only
    // on its edge, go behind it, the others stay with the one before it. So does a hole of a larger
    // outline before them all.
    constexpr int kPairs = 20;
    constexpr double kStep = 1.0 / 1024;
    const Outline sideHole = Rectangle(3, 1, 4, 2);
    const struct
    {
        double left;
        bool holdsFirstHole;
        bool holdsSideHole;
    } cases[] = {
        {1.0, true, true},
        {1.0 + kStep / 2, false, true},
        {0.5, true, false},
    };
    for (const auto& c : cases) {
        for (const bool afterALargerOne : {false, true}) {
            std::vector<ZELTContour> adds;
            std::vector<ZELTContour> outlines;
            std::vector<ZELTContour> holes;
            if (afterALargerOne)
                adds = {Outer(Rectangle(-10, -10, 20, 20)), Hole(sideHole)};
            for (int pair = 0; pair < kPairs; ++pair) {
                const double shift = kStep * pair;
                outlines.push_back(Outer(Rectangle(shift, 0, shift + 3, 3)));
                holes.push_back(Hole(Rectangle(shift + 1, 1, shift + 2, 2)));
                adds.push_back(outlines.back());
                adds.push_back(holes.back());
            }
            const ZELTContour last = Outer(Rectangle(c.left, 0, c.left + 3, 3));
            adds.push_back(last);

            std::vector<ZELTContour> expected;
            if (afterALargerOne) {
                expected.push_back(adds[0]);
                if (!c.holdsSideHole)
                    expected.push_back(adds[1]);
            }
            expected.insert(expected.end(), outlines.begin(), outlines.end());
            if (!c.holdsFirstHole)
                expected.push_back(holes.front());
            expected.push_back(last);
            if (afterALargerOne && c.holdsSideHole)
                expected.push_back(adds[1]);
            expected.insert(expected.end(), holes.begin() + (c.holdsFirstHole ? 0 : 1), holes.end());
            EXPECT_EQ(ContoursOf(SectionOf(adds)), expected) << c.left << " " << afterALargerOne;
        }
    }
}
