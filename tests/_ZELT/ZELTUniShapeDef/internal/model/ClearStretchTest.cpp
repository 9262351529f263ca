#include "model/detail/ClearStretch.h"

#include <gtest/gtest.h>

namespace {

using ZeltShape::MayLieClearWithin;
using ZeltShape::OutlineEdges;
using ZeltShape::Vertices;

/// A needle 10 long and 0.2 wide along the x axis, counter-clockwise from the origin, closed by repetition.
const Vertices kNeedle = {{{0, 0}}, {{10, 0}}, {{10, 0.2}}, {{0, 0.2}}, {{0, 0}}};

/// A square of side 10, counter-clockwise from the origin, closed by repetition.
const Vertices kSquare = {{{0, 0}}, {{10, 0}}, {{10, 10}}, {{0, 10}}, {{0, 0}}};

constexpr double kHair = 1e-9;
constexpr std::size_t kEdgesToAsk = 1000;

TEST(MayLieClearWithin, NoPointOfAStretchNearerThanTheReachOrOutsideLiesClear)
{
    const struct
    {
        const char* name;
        const Vertices& outline;
        KvGePoint2d start;
        KvGePoint2d end;
        double reach;
        bool mayLieClear;
    } cases[] = {
        // The needle's bottom shifted in by 1 lies outside it, 0.8 from its top.
        {"beside the needle", kNeedle, {0, 1}, {10, 1}, 0.999, false},
        // The same run on far past both ends, where no edge comes near and it lies outside.
        {"on past the needle", kNeedle, {-40, 1}, {50, 1}, 0.999, false},
        // Through the needle itself, within it but never 0.1 from its long sides.
        {"along the needle", kNeedle, {1, 0.1}, {9, 0.1}, 0.15, false},
        // Across the middle of the square, which lies 5 from every side.
        {"through the square's middle", kSquare, {2, 5}, {8, 5}, 4.9, true},
        {"the square shrunk past its middle", kSquare, {2, 5}, {8, 5}, 5.1, false},
        // Near the bottom of the square, clear of it by more than the reach in its middle.
        {"low in the square", kSquare, {1, 2}, {9, 2}, 1.5, true},
    };
    for (const auto& c : cases) {
        OutlineEdges edges(c.outline);
        std::size_t edgesLeft = kEdgesToAsk;
        EXPECT_EQ(MayLieClearWithin(edges, c.outline, 0, c.start, c.end, c.reach, kHair, edgesLeft),
                  c.mayLieClear)
            << c.name;
    }
}

TEST(MayLieClearWithin, AnswersYesOnceTheEdgesToAskRunOut)
{
    OutlineEdges edges(kNeedle);
    std::size_t edgesLeft = 0;
    EXPECT_TRUE(MayLieClearWithin(edges, kNeedle, 0, {-40, 1}, {50, 1}, 0.999, kHair, edgesLeft));
}

} // namespace
