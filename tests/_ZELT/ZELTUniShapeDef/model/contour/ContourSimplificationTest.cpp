/*
 * Checks which arcs of a closed outline are replaced by sharp corners and which ones survive. The
 * shared helper repeats a case from each start vertex in both directions and compares without
 * regard to vertex order, while the last test compares the vertex lists exactly. A bulge is the
 * tangent of a quarter of the arc's angle, positive when the arc runs counterclockwise.
 */
#include "support/SectionShapes.h"

#include <algorithm>

using namespace Shapes;

namespace {

/// Expects the same result from every start vertex and in both directions.
void ExpectSimplified(Outline corners, bool restricted, const Outline& expected)
{
    for (std::size_t start = 0; start < corners.size(); ++start) {
        for (const bool backwards : {false, true}) {
            ZELTContour contour = Outer(Closed(corners));
            if (backwards)
                contour.reverse();
            contour.simplify(restricted);
            EXPECT_TRUE(contour.isEqualTo(Outer(Closed(expected)), KvGeTol()))
                << testing::PrintToString(OutlineOf(contour));
            EXPECT_EQ(StoredBoxOf(contour), ExtentsOf(contour));
        }
        // Moves the start by one vertex, so that the arc under test also comes to lie at the
        // closing point, where its neighbours wrap around.
        std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    }
}

constexpr bool kRestricted = true;
constexpr bool kEverywhere = false;

} // namespace

TEST(ContourSimplification, ConvexFilletGoesOnlyWhenUnrestricted)
{
    const Outline rounded = {{0, 0}, {9, 0, kQuarterBulge}, {10, 1}, {10, 10}, {0, 10}};
    ExpectSimplified(rounded, kEverywhere, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ExpectSimplified(rounded, kRestricted, rounded);
}

TEST(ContourSimplification, ReentrantFilletAlwaysGoes)
{
    // The lines y = 2 and x = 2 meet at (2, 2), which replaces both ends of the fillet.
    const Outline angle = {{0, 0}, {10, 0}, {10, 2}, {3, 2, -kQuarterBulge}, {2, 3}, {2, 10}, {0, 10}};
    for (const bool restricted : {kRestricted, kEverywhere})
        ExpectSimplified(angle, restricted, {{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}});
}

TEST(ContourSimplification, WideArcBecomesAChamferThroughItsMiddle)
{
    // Bulge 1 is a half circle, here of radius 2 with its middle at (12, 2). The neighbours are
    // parallel and never meet, so both are extended to x = 12.
    const Outline roundEnd = {{0, 0}, {10, 0, 1}, {10, 4}, {0, 4}};
    ExpectSimplified(roundEnd, kEverywhere, {{0, 0}, {12, 0}, {12, 4}, {0, 4}});
    ExpectSimplified(roundEnd, kRestricted, roundEnd);
}

TEST(ContourSimplification, OtherArcsStay)
{
    const Outline outlines[] = {
        {{0, 0}, {10, 0, 1.5}, {10, 4}, {0, 4}},               // more than a half circle
        {{0, 0}, {10, 0, 0.3}, {12, 2, 0.3}, {10, 4}, {0, 4}}, // next to an arc
        {{0, 0}, {10, 0, 0.3}, {10, 4}, {0, 4}},               // between parallel lines
        {{0, 1}, {10, 0, 0.3}, {10, 4}, {0, 3}},               // between lines that meet behind it
    };
    for (const Outline& outline : outlines)
        ExpectSimplified(outline, kEverywhere, outline);
}

TEST(ContourSimplification, RolledSectionLosesItsRoots)
{
    // Slightly below tan(pi/8), so the arc is not quite tangent to its neighbours but must still
    // count as a fillet.
    constexpr double kSixDigitBulge = 0.414213;
    for (const double bulge : {kQuarterBulge, kSixDigitBulge}) {
        ZELTSection section(true);
        ASSERT_EQ(section.addContour(Outer(RolledI(bulge))), ZELTSection::kDone);
        EXPECT_TRUE(ContoursOf(section).front().isValid());
        EXPECT_NEAR(section.getArea(), 5381.2017, 1e-3);
        EXPECT_NEAR(section.getPerimeter(), 1160.0478, 1e-4);

        section.simplify(kRestricted);
        // Twelve corners plus the repeated first vertex. The area drops by about 193.14, the
        // material in the roots, and no longer depends on the bulge.
        EXPECT_EQ(ContoursOf(section).front().numVerts(), 13);
        EXPECT_NEAR(section.getArea(), 5188.06, 1e-8);
    }
}

TEST(ContourSimplification, CornersSharpenedOneAfterTheOtherKeepTheOrderOfTheRest)
{
    constexpr double q = kQuarterBulge;
    const Outline square = Closed({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const struct
    {
        const char* name;
        Outline rounded;
        Outline sharpened;
    } cases[] = {
        {"from the end of a fillet",
         Closed({{1, 0}, {9, 0, q}, {10, 1}, {10, 9, q}, {9, 10}, {1, 10, q}, {0, 9}, {0, 1, q}}), square},
        {"from the start of a fillet",
         Closed({{0, 1, q}, {1, 0}, {9, 0, q}, {10, 1}, {10, 9, q}, {9, 10}, {1, 10, q}, {0, 9}}), square},
        {"with a chamfer", Closed({{1, 0}, {9, 0, 1}, {9, 4}, {1, 4, q}, {0, 3}, {0, 1, q}}),
         Closed({{0, 0}, {11, 0}, {11, 4}, {0, 4}})},
    };
    for (const auto& c : cases) {
        ZELTContour contour = Outer(c.rounded);
        contour.simplify(kEverywhere);
        // Order counts here: a fillet that touches the closing point must leave (0, 0) as both
        // first and last vertex. In the chamfer case the half circle reaches x = 11, which gives
        // (11, 0) and (11, 4).
        EXPECT_EQ(OutlineOf(contour), c.sharpened) << c.name;
    }
}
