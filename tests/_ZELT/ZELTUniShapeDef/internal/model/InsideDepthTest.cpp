#include "model/detail/InsideDepth.h"

#include "KvGeAngles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ZeltShape::DoubledArea;
using ZeltShape::LiesNearItsEdgesThroughout;
using ZeltShape::Vertices;

Vertices Closed(Vertices outline)
{
    outline.push_back(outline.front());
    return outline;
}

/// A square of side 10, counter-clockwise from the origin: its middle lies 5 from every side.
const Vertices kSquare = Closed({{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}});

/// The same square stood on a corner, its corners 10 from its middle, which lies 10 / sqrt(2) from its sides.
const Vertices kDiamond = Closed({{{0, -10}}, {{10, 0}}, {{0, 10}}, {{-10, 0}}});

/// A needle 10 long and 0.2 wide.
const Vertices kNeedle = Closed({{{0, 0}}, {{10, 0}}, {{10, 0.2}}, {{0, 0.2}}});

/// A band 1 wide about a path that runs to and fro `laps` times between x = 0.5 and x = 19.5, each lap 2
/// above the one before, turning by upright pieces at alternate ends: no point of it lies more than 1.5 from
/// the floor or the ceiling below and above it, and the middles of its laps lie 0.5 from their sides.
Vertices Meander(int laps)
{
    std::vector<KvGePoint2d> path;
    for (int lap = 0; lap < laps; ++lap) {
        const double height = 0.5 + 2.0 * lap;
        const bool runsRight = lap % 2 == 0;
        path.push_back({runsRight ? 0.5 : 19.5, height});
        path.push_back({runsRight ? 19.5 : 0.5, height});
    }
    // Each corner of the path moved half the width to one side of each of its sides.
    const auto beside = [&](std::size_t corner, double towardsLeft) {
        KvGeVector2d shift;
        if (corner > 0)
            shift = shift + (path[corner] - path[corner - 1]).normal().perpVector();
        if (corner + 1 < path.size())
            shift = shift + (path[corner + 1] - path[corner]).normal().perpVector();
        return ZeltShape::Vertex{path[corner] + shift * (0.5 * towardsLeft)};
    };
    Vertices outline;
    for (std::size_t corner = 0; corner < path.size(); ++corner)
        outline.push_back(beside(corner, -1.0));
    for (std::size_t corner = path.size(); corner-- > 0;)
        outline.push_back(beside(corner, 1.0));
    return Closed(outline);
}

/// A sunburst of `corners` corners about the origin, its tips 100 from the middle and its valleys 1 from
/// it: the middle lies 1 from every edge, each spike far less.
Vertices Sunburst(int corners)
{
    Vertices outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2.0 * KvGe::kPi * corner / corners;
        const double radius = corner % 2 == 0 ? 100.0 : 1.0;
        outline.push_back({{radius * std::cos(angle), radius * std::sin(angle)}});
    }
    return Closed(outline);
}

Vertices Reversed(Vertices outline)
{
    std::ranges::reverse(outline);
    return outline;
}

TEST(LiesNearItsEdgesThroughout, AnswersYesOnlyWhereNoPointLiesTheDistanceFromEveryEdge)
{
    const Vertices meander = Meander(5);
    const Vertices sunburst = Sunburst(64);
    const struct
    {
        const char* name;
        const Vertices& outline;
        double distance;
        bool liesNear;
    } cases[] = {
        {"square, past its middle", kSquare, 5.01, true},
        {"square, short of its middle", kSquare, 4.99, false},
        {"diamond, past its middle", kDiamond, 7.08, true},
        {"diamond, short of its middle", kDiamond, 7.06, false},
        {"needle, past its middle", kNeedle, 0.101, true},
        {"needle, short of its middle", kNeedle, 0.099, false},
        {"meander, past its upright pieces", meander, 1.6, true},
        {"meander, short of its strips' middles", meander, 0.49, false},
        {"sunburst, past its middle", sunburst, 1.5, true},
        {"sunburst, short of its middle", sunburst, 0.99, false},
    };
    for (const auto& c : cases) {
        for (const bool reversed : {false, true}) {
            const Vertices outline = reversed ? Reversed(c.outline) : c.outline;
            EXPECT_EQ(LiesNearItsEdgesThroughout(outline, DoubledArea(outline), c.distance), c.liesNear)
                << c.name << (reversed ? ", reversed" : "");
        }
    }
}

TEST(LiesNearItsEdgesThroughout, CannotTellOfAnOutlineThatTouchesItself)
{
    // Two squares of side 1 that meet at a corner, passed twice: every point lies within 0.5 of an edge,
    // but the sweep cannot tell the squares' insides apart there.
    const Vertices bowTie =
        Closed({{{0, 0}}, {{1, 0}}, {{1, 1}}, {{2, 1}}, {{2, 2}}, {{1, 2}}, {{1, 1}}, {{0, 1}}});
    EXPECT_FALSE(LiesNearItsEdgesThroughout(bowTie, DoubledArea(bowTie), 0.6));
}

} // namespace
