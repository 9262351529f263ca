#include "SolidChecks.h"

#include <gtest/gtest.h>

#include <vector>

// Cuts near a hole that earlier cuts merged into one of many corners, in a slab whose outline has four:
// the face of the top then takes the outline as it stands, and the long hole only near the tool.
namespace Solids {
namespace {

constexpr double kSide = 2000.0;
constexpr double kThickness = 200.0;
/// Tools reach this far past the slab's faces.
constexpr double kOverreach = 10.0;
/// Every square corner lies on a grid of this pitch, so that the area they cut is a count of its cells.
constexpr double kCell = 10.0;
constexpr int kCellsAlong = static_cast<int>(kSide / kCell);

/// A stair of squares 100 across, each 20 up and along from the last: one hole of 80 corners.
constexpr int kStairSteps = 20;
constexpr double kStairSquare = 100.0;
constexpr double kStairStep = 20.0;
constexpr double kStairStart = 300.0;

constexpr double kRoundHoleRadius = 50.0;
constexpr int kRoundHoleFacets = 32;

/// A rectangle of the slab's plan, its corners on the grid.
struct Rectangle
{
    double lowX;
    double lowY;
    double highX;
    double highY;
};

Rectangle SquareAbout(double x, double y, double side)
{
    return {x - side / 2.0, y - side / 2.0, x + side / 2.0, y + side / 2.0};
}

Body ToolOf(const Rectangle& plan)
{
    return Box({plan.lowX, plan.lowY, -kOverreach}, {plan.highX, plan.highY, kThickness + kOverreach});
}

/// The stair, and a small square near its middle.
std::vector<Rectangle> SquareHoles()
{
    std::vector<Rectangle> holes;
    for (int step = 0; step < kStairSteps; ++step) {
        const double middle = kStairStart + step * kStairStep;
        holes.push_back(SquareAbout(middle, middle, kStairSquare));
    }
    holes.push_back(SquareAbout(700.0, 500.0, 40.0));
    return holes;
}

/// The slab with the square holes and a round one far from them, which the cuts leave aside.
Body DrilledSlab()
{
    Body slab = Slab(kSide, kSide, kThickness);
    for (const Rectangle& hole : SquareHoles())
        slab -= ToolOf(hole);
    slab -= RoundTool({1700.0, 1700.0, -kOverreach}, kRoundHoleRadius, kRoundHoleFacets, -kOverreach,
                      kThickness + kOverreach);
    return slab;
}

/// The area of the slab's plan that `rectangles` cover, counted by cells, the parts outside the slab left
/// out.
double CoveredArea(const std::vector<Rectangle>& rectangles)
{
    std::vector<char> isCovered(kCellsAlong * kCellsAlong, false);
    for (const Rectangle& plan : rectangles) {
        for (int row = 0; row < kCellsAlong; ++row) {
            for (int column = 0; column < kCellsAlong; ++column) {
                const double x = (column + 0.5) * kCell;
                const double y = (row + 0.5) * kCell;
                if (x > plan.lowX && x < plan.highX && y > plan.lowY && y < plan.highY)
                    isCovered[row * kCellsAlong + column] = true;
            }
        }
    }
    return kCell * kCell * static_cast<double>(std::count(isCovered.begin(), isCovered.end(), true));
}

TEST(MergedHoles, ACutNearAHoleOfManyCornersMakesTheTopThatGeometryGives)
{
    const struct
    {
        const char* name;
        Rectangle cut;
        int holes; ///< Of the top's face, after the cut.
    } cases[] = {
        {"into the stair", SquareAbout(420.0, 300.0, 100.0), 3},
        {"beside the stair, clear of it", SquareAbout(600.0, 300.0, 60.0), 4},
        {"joining the stair to the small square", {560.0, 490.0, 700.0, 510.0}, 2},
        {"through the outline", SquareAbout(0.0, 1000.0, 100.0), 3},
    };
    const Body drilled = DrilledSlab();
    for (const auto& c : cases) {
        Body slab = drilled;
        slab -= ToolOf(c.cut);
        std::vector<Rectangle> cut = SquareHoles();
        cut.push_back(c.cut);
        const double area =
            kSide * kSide - CoveredArea(cut) - FacetedArea(kRoundHoleRadius, kRoundHoleFacets);
        EXPECT_TRUE(slab.isValid()) << c.name;
        EXPECT_NEAR(slab.volume(), area * kThickness, 1e-6 * area * kThickness) << c.name;
        EXPECT_EQ(FaceAtHeight(slab, kThickness)->contours().size(), static_cast<std::size_t>(c.holes + 1))
            << c.name;
    }
}

} // namespace
} // namespace Solids
