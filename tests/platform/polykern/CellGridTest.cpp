/*
 * Checks a grid built over a list of boxes by asking which item numbers it hands to a callback for
 * a given box. Random boxes are compared with a plain overlap test on each item, so that none is
 * missed; small layouts laid out by hand show that items out of reach are not visited. Flat and
 * unbounded layouts try the grid where its bounds have no height, no width or no end, and the last
 * test covers stopping early.
 */
#include "detail/CellGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace Polykern {
namespace {

FlatBox BoxOf(const Point2d& one, const Point2d& other)
{
    // Adding the points one by one lets them come in any order; the same point twice gives a box
    // without size.
    FlatBox box;
    box.add(one);
    box.add(other);
    return box;
}

/// Short and long segments' boxes scattered over a square, some without width or height.
std::vector<FlatBox> ScatteredBoxes(std::mt19937& random, int count)
{
    std::uniform_real_distribution<double> place(-500.0, 500.0);
    std::uniform_real_distribution<double> step(-20.0, 20.0);
    std::vector<FlatBox> boxes;
    boxes.reserve(count);
    for (int item = 0; item < count; ++item) {
        const Point2d start{place(random), place(random)};
        // Of every five items one is upright, one level, one runs between any two places in the
        // square, and two are short and slanting. Item 0 is upright, so the grid of a single item
        // has no width.
        const int kind = item % 5;
        const Point2d end = kind == 0   ? Point2d{start.x, start.y + step(random)}
                            : kind == 1 ? Point2d{start.x + step(random), start.y}
                            : kind == 2 ? Point2d{place(random), place(random)}
                                        : Point2d{start.x + step(random), start.y + step(random)};
        boxes.push_back(BoxOf(start, end));
    }
    return boxes;
}

/// The items that `anyIn` visits for `box`.
std::set<int> Visited(const CellGrid& grid, const FlatBox& box)
{
    std::set<int> visited;
    // Answering false keeps the search going, so that every item visited is gathered.
    grid.anyIn(box, [&](int item) {
        visited.insert(item);
        return false;
    });
    return visited;
}

TEST(CellGrid, VisitsEveryItemWhoseBoxOverlapsTheOneAskedFor)
{
    // The fixed seed makes a failure repeat from run to run.
    std::mt19937 random(7);
    // Wider than the square of the boxes, so that some queries fall partly or wholly outside the
    // grid's bounds.
    std::uniform_real_distribution<double> place(-600.0, 600.0);
    for (const int count : {1, 7, 400}) {
        const std::vector<FlatBox> boxes = ScatteredBoxes(random, count);
        const CellGrid grid(boxes);
        for (int query = 0; query < 200; ++query) {
            const Point2d start{place(random), place(random)};
            // Odd queries ask for a single point.
            const FlatBox asked = BoxOf(start, query % 2 ? start : Point2d{place(random), place(random)});
            const std::set<int> visited = Visited(grid, asked);
            for (int item = 0; item < count; ++item) {
                // Tests one direction only: an item visited without need does not fail here.
                if (boxes[item].overlaps(asked)) {
                    EXPECT_TRUE(visited.count(item))
                        << count << " items, query " << query << ", item " << item;
                }
            }
        }
    }
}

TEST(CellGrid, VisitsNoItemWhoseBoxMissesTheOneAskedFor)
{
    // All in one cell: a box beside the one asked for, one that touches it at a corner, one inside it.
    const std::vector<FlatBox> boxes{BoxOf({0.0, 0.0}, {1.0, 1.0}), BoxOf({2.0, 2.0}, {3.0, 3.0}),
                                     BoxOf({2.2, 2.2}, {2.4, 2.4})};
    // Item 1 touches the asked box at (2, 2) alone and still counts as overlapping; item 0 ends at
    // 1 and item 2 begins at 2.2.
    EXPECT_EQ(Visited(CellGrid(boxes), BoxOf({1.5, 1.5}, {2.0, 2.0})), (std::set<int>{1}));
    EXPECT_EQ(Visited(CellGrid(boxes), BoxOf({2.1, 2.1}, {2.9, 2.9})), (std::set<int>{1, 2}));
}

/// Forty boxes of 5 at a pitch of 10 along a level or an upright line.
std::vector<FlatBox> BoxesOnALine(bool isUpright)
{
    // The coordinate across the line is fixed at 3, so the bounds of all the boxes together have
    // no extent that way.
    const auto place = [&](double along) { return isUpright ? Point2d{3.0, along} : Point2d{along, 3.0}; };
    std::vector<FlatBox> boxes;
    boxes.reserve(40);
    for (int item = 0; item < 40; ++item)
        boxes.push_back(BoxOf(place(10.0 * item), place(10.0 * item + 5.0)));
    return boxes;
}

TEST(CellGrid, FilesBoxesThatAllLieOnOneLine)
{
    for (const bool isUpright : {false, true}) {
        const CellGrid grid(BoxesOnALine(isUpright));
        const FlatBox asked =
            isUpright ? BoxOf({0.0, 102.0}, {9.0, 211.0}) : BoxOf({102.0, 0.0}, {211.0, 9.0});
        const std::set<int> visited = Visited(grid, asked);
        // Item 10 spans 100 to 105 and item 21 spans 210 to 215, so the range from 102 to 211 cuts
        // into both and covers those between.
        for (int item = 10; item <= 21; ++item)
            EXPECT_TRUE(visited.count(item)) << (isUpright ? "upright, " : "level, ") << item;
    }
}

TEST(CellGrid, FilesBoxesThatReachToInfinity)
{
    // Bounds infinite both ways leave no finite shape to make the cells square to.
    constexpr double kFar = FlatBox::kFar;
    for (const Point2d& far : {Point2d{kFar, kFar}, Point2d{-kFar, kFar}}) {
        std::vector<FlatBox> boxes(8, BoxOf({0.0, 0.0}, {1.0, 1.0}));
        boxes.push_back(BoxOf({2.0, 2.0}, far));
        const CellGrid grid(boxes);
        // The unbounded item starts at y = 2 in both layouts, so a query at 0.5 must miss it even
        // though its box has no end.
        EXPECT_EQ(Visited(grid, BoxOf({0.5, 0.5}, {0.5, 0.5})), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        EXPECT_EQ(Visited(grid, BoxOf(far, far)), (std::set<int>{8}));
    }
}

TEST(CellGrid, StopsAtTheFirstItemThatAnswersTrue)
{
    const std::vector<FlatBox> boxes(12, BoxOf({0.0, 0.0}, {1.0, 1.0}));
    const CellGrid grid(boxes);
    int calls = 0;
    // Twelve equal boxes all match, so only the third answer of true can end the search at 3
    // calls.
    EXPECT_TRUE(grid.anyIn(BoxOf({0.5, 0.5}, {0.5, 0.5}), [&](int) { return ++calls == 3; }));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(grid.anyIn(BoxOf({0.5, 0.5}, {0.5, 0.5}), [](int) { return false; }));
}

} // namespace
} // namespace Polykern
