#include "SolidChecks.h"

#include <algorithm>
#include <array>
#include <random>
#include <tuple>

namespace Solids {
namespace {

constexpr double kPitch = 100.0;
constexpr double kThickness = 10.0;

/// The ends of a bridge, the lower first, x, y and z of each.
using Bridge = std::array<double, 6>;

bool IsBefore(const Point3d& one, const Point3d& other)
{
    return std::tie(one.x, one.y, one.z) < std::tie(other.x, other.y, other.z);
}

/// The bridges of the top face, in the order of their ends.
std::vector<Bridge> TopBridges(const Body& slab)
{
    std::vector<Bridge> bridges;
    for (const Edge* edge : FaceAtHeight(slab, kThickness)->edges()) {
        const Point3d& from = edge->point();
        const Point3d& to = edge->endPoint();
        if (edge->isBridge() && IsBefore(from, to))
            bridges.push_back({from.x, from.y, from.z, to.x, to.y, to.z});
    }
    std::sort(bridges.begin(), bridges.end());
    return bridges;
}

/// A square tool through the slab whose base begins at its corner `firstCorner`.
Body SquareTool(int row, int column, int firstCorner)
{
    const double left = kPitch * column + 40.0;
    const double bottom = kPitch * row + 40.0;
    std::vector<Point3d> base{{left, bottom, 0}, {left + 20, bottom, 0}, {left + 20, bottom + 20, 0}, {left, bottom + 20, 0}};
    std::rotate(base.begin(), base.begin() + firstCorner, base.end());
    return Prism(base, {0, 0, kThickness});
}

/// A slab with `side` by `side` square holes at one pitch in both directions, drilled in an order and
/// from first corners that `seed` shuffles. Every hole has equally short bridges to its neighbours, and
/// between two neighbours there are two equally short ones.
Body GridOfHoles(int side, unsigned seed)
{
    std::vector<int> holes(side * side);
    for (int hole = 0; hole < side * side; ++hole)
        holes[hole] = hole;
    std::mt19937 random(seed);
    if (seed > 0)
        std::shuffle(holes.begin(), holes.end(), random);
    Body slab = Box({0, 0, 0}, {kPitch * side, kPitch * side, kThickness});
    for (const int hole : holes)
        slab -= SquareTool(hole / side, hole % side, seed > 0 ? static_cast<int>(random() % 4) : 0);
    return slab;
}

TEST(Bridges, DependNeitherOnTheOrderOfTheContoursNorOnTheirFirstCorners)
{
    // A few holes are searched one by one; from 64 contours on, they are swept and banded.
    for (const int side : {3, 8}) {
        const std::vector<Bridge> bridges = TopBridges(GridOfHoles(side, 0));
        ASSERT_EQ(bridges.size(), static_cast<std::size_t>(side * side));
        for (unsigned seed = 1; seed <= 3; ++seed)
            EXPECT_EQ(TopBridges(GridOfHoles(side, seed)), bridges) << side << " by " << side << ", seed " << seed;
    }
}

} // namespace
} // namespace Solids
