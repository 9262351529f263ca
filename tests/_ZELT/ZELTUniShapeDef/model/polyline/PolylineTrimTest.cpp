/*
 * Checks cutting and extending an outline to a range of lengths measured along it from its first
 * vertex. A negative start or an end beyond the total length extends the outline; values inside it
 * cut it, dropping whole segments where needed. The table drives trimPolyline directly, and the
 * last test goes through ZELTContour, where a refused range must leave the outline as it was.
 */
#include "support/SectionShapes.h"

using namespace Outlines;
using KvGe::kPi;
using Shapes::Outer;
using Shapes::OutlineOf;

namespace {

// Lengths along it run from 0 to 8, with the corner at 4.
const Corners kCorner = {{0, 0}, {4, 0}, {4, 4}};

/// A clockwise half circle of radius 1, over the top.
const Corners kArch = {{-1, 0, -1.0}, {1, 0, 0.5}};

/// Three unit steps, a half circle over the bottom and a last line up.
const Corners kStairs = {{0, 0}, {1, 0}, {1, 1}, {2, 1, 1.0}, {4, 1}, {4, 3}};
// Three unit lines, pi for the half circle and 2 for the last line.
const double kStairsLength = 5 + kPi;

} // namespace

TEST(PolylineTrim, CutsAndExtendsBothEnds)
{
    const double diagonal = std::sqrt(0.5);
    // A bulge is the tangent of a quarter of the sweep, here 3 * pi / 2 after a half circle gains
    // a quarter turn.
    const double threeQuarters = std::tan(3 * kPi / 8);
    const struct
    {
        const char* name;
        Corners before;
        double start;
        double end;
        // If set, an arc is extended along its circle, otherwise by a tangent line. An extension
        // that would complete the circle is left out, yet the call still succeeds.
        bool extendArcs;
        // A piece of 2e-7 beyond a vertex is dropped when another segment remains, but kept when
        // it is all that is left of the outline.
        Corners after;
    } cases[] = {
        {"whole", kCorner, 5e-8, 8 - 5e-8, false, kCorner},
        {"end at a vertex", kCorner, 0, 4 + 2e-7, false, {{0, 0}, {4, 0}}},
        {"start at a vertex", kCorner, 4 - 2e-7, 8, false, {{4, 0}, {4, 4}}},
        {"within one line", kCorner, 5, 7, false, {{4, 1}, {4, 3}}},
        {"lines extended", kCorner, -2, 13, true, {{-2, 0}, {4, 0}, {4, 9}}},
        {"a stump extended backwards", kCorner, -1, 2e-7, false, {{-1, 0}, {2e-7, 0}}},
        {"only a stump left", kCorner, 8 - 2e-7, 8, false, {{4, 4 - 2e-7}, {4, 4}}},
        {"within one arc",
         kArch,
         kPi / 4,
         3 * kPi / 4,
         false,
         {{-diagonal, diagonal, -kQuarter}, {diagonal, diagonal}}},
        {"arc by tangents", kArch, -2, kPi + 3, false, {{-1, -2}, {-1, 0, -1.0}, {1, 0}, {1, -3}}},
        {"arc's end along its circle", kArch, 0, 1.5 * kPi, true, {{-1, 0, -threeQuarters}, {0, -1, 0.5}}},
        {"arc's start along its circle", kArch, -kPi / 2, kPi, true, {{0, -1, -threeQuarters}, {1, 0, 0.5}}},
        {"never to a full turn", kArch, -kPi, 2 * kPi, true, kArch},
        {"three vertices dropped", kStairs, 3, kStairsLength, false, {{2, 1, 1.0}, {4, 1}, {4, 3}}},
        {"two dropped, one moved",
         kStairs,
         2.5,
         kStairsLength,
         false,
         {{1.5, 1}, {2, 1, 1.0}, {4, 1}, {4, 3}}},
        {"all but the last segment dropped", kStairs, 4 + kPi, kStairsLength, false, {{4, 2}, {4, 3}}},
    };
    for (const auto& c : cases) {
        for (const bool closedFlag : {false, true}) {
            KvDbPolyline polyline = Polyline(c.before, closedFlag);
            // Lengths and vertices are in the polyline's own plane, so a slanted normal must not
            // change the result.
            polyline.setNormal(closedFlag ? KvGeVector3d(1, 2, -3) : KvGeVector3d::kZAxis);
            EXPECT_TRUE(ZELTBaseContour::trimPolyline(polyline, c.start, c.end, c.extendArcs)) << c.name;
            EXPECT_EQ(CornersOf(polyline.vertices()), c.after) << c.name;
        }
    }
}

TEST(PolylineTrim, AContourPassesARefusalOn)
{
    // Refused are ranges that are reversed, empty, not finite, or wholly beyond either end.
    const struct
    {
        double start;
        double end;
    } refused[] = {{3, 2}, {2, 2}, {8, 9}, {-2, 0}, {std::nan(""), 2}, {0, HUGE_VAL}};
    ZELTContour contour = Outer(kCorner);
    for (const auto& c : refused)
        EXPECT_FALSE(contour.trimContour(c.start, c.end, false)) << c.start << " to " << c.end;
    EXPECT_EQ(OutlineOf(contour), kCorner);

    EXPECT_TRUE(contour.trimContour(1, 2, false));
    EXPECT_EQ(OutlineOf(contour), (Corners{{1, 0}, {2, 0}}));
    EXPECT_FALSE(ZELTContour().trimContour(0, 1, false));
    EXPECT_FALSE(Outer({{1, 1}}).trimContour(-1, 1, false));
}
