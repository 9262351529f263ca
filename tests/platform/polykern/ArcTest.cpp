#include "PolykernArc2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace Polykern {
namespace {

TEST(Arc2d, EndsExactlyAtItsEnds)
{
    const Arc2d arc{{0.1, 0.7}, {3.3, -1.9}, 0.3};
    for (const auto& [fraction, end] : {std::pair(0.0, arc.from), std::pair(1.0, arc.to)}) {
        EXPECT_EQ(arc.pointAt(fraction).x, end.x) << fraction;
        EXPECT_EQ(arc.pointAt(fraction).y, end.y) << fraction;
    }
}

TEST(Arc2d, TheAreaBetweenAnArcAndItsChordIsTheSegmentsOfItsCircle)
{
    // About the arc's start the chord bounds no area, and the arc the segment of its circle: r² / 2 times
    // the sweep less its sine, which for a small sweep is taken from its series.
    const struct
    {
        const char* name;
        double bulge;
    } cases[] = {{"a half circle", 1.0}, {"a bulge of a half", 0.5}, {"a flat one", 1e-6}, {"turned", -0.5}};
    constexpr double kChord = 2.0;
    for (const auto& c : cases) {
        const Arc2d arc{{0, 0}, {kChord, 0}, c.bulge};
        const double sweep = 4.0 * std::atan(c.bulge);
        const double radius = kChord / (2.0 * std::sin(sweep / 2.0));
        const double cubed = sweep * sweep * sweep;
        const double lessSine =
            std::abs(sweep) > 1e-2 ? sweep - std::sin(sweep) : cubed / 6.0 - cubed * sweep * sweep / 120.0;
        const double segment = radius * radius / 2.0 * lessSine;
        EXPECT_NEAR(arc.areaAbout(arc.from), segment, 1e-12 * std::abs(segment) + 1e-15) << c.name;
    }
}

} // namespace
} // namespace Polykern
