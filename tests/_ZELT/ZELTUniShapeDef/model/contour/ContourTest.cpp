/*
 * Pins down how a contour measures, changes, copies, validates and compares its outline. Contours
 * are built from vertex lists, altered through one call or a short sequence, and read back as
 * vertices, flags or boxes. Two boxes are told apart: the extents, which must fit the current
 * outline after a change, and the stored box, which some changes leave alone. Comparison also
 * comes in two kinds, an exact one that respects vertex order and placement, and a tolerant one
 * that pairs segments regardless of start and direction.
 */
#include "KvDbMemoryDwgFiler.h"
#include "KvGeMatrix2d.h"
#include "KvGeMatrix3d.h"
#include "support/SectionShapes.h"

#include <functional>

using namespace Shapes;

// The signed value is twice the polygon area over the vertices alone, positive when
// counterclockwise: the square of side 10 gives 200, the clockwise 3-4-5 triangle -12. A full
// circle or half disc gives 0, because its chords enclose nothing.
TEST(Contour, MeasuresIncludeArcsButTheSignedAreaDoesNot)
{
    const struct
    {
        Outline outline;
        double area;
        double perimeter;
        double signedArea;
        Box box;
    } cases[] = {
        {Square(0, 10), 100, 40, 200, {{10, 10}, {0, 0}}},
        {Closed({{0, 0}, {0, 3}, {4, 0}}), 6, 12, -12, {{4, 3}, {0, 0}}},
        {Circle(5, 5, 0), 25 * kPi, 10 * kPi, 0, {{10, 5}, {0, -5}}},
        {Closed({{0, 0, -1}, {10, 0}}), 12.5 * kPi, 10 + 5 * kPi, 0, {{10, 5}, {0, 0}}},
        {{{3, 4}}, 0, 0, 0, {{3, 4}, {3, 4}}},
        {{}, 0, 0, 0, {{0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.outline));
        const ZELTContour contour = Outer(c.outline);
        EXPECT_NEAR(contour.getArea(), c.area, kPrecision);
        EXPECT_NEAR(contour.getPerimeter(), c.perimeter, kPrecision);
        EXPECT_EQ(contour.getSignedArea(), c.signedArea);
        EXPECT_EQ(ExtentsOf(contour), c.box);
        EXPECT_EQ(StoredBoxOf(contour), c.box);
    }
    // Twice this area is 2e-10, which has to come back as exactly zero.
    EXPECT_EQ(Outer(Square(0, 1e-5)).getSignedArea(), 0.0);
}

TEST(Contour, BoundariesOfASegmentRangeWrapAround)
{
    // Segment i starts at vertex i, so segment 2 is the half circle from (4, 4) to (1, 4) with
    // radius 1.5, whose top lies at y = 5.5.
    const ZELTBaseContour contour = Outer(Closed({{0, 0}, {4, 0}, {4, 4, 1}, {1, 4}, {-1, 2}}));
    KvGePoint2d max;
    KvGePoint2d min;

    // Runs from segment 3 over the closing point to segment 1. The arc of segment 2 stays outside
    // the range, so the top remains at 4 rather than 5.5.
    ASSERT_TRUE(contour.getBoundaries(3, 1, max, min));
    EXPECT_EQ(BoxOf(max, min), (Box{{4, 4}, {-1, 0}}));
    ASSERT_TRUE(contour.getBoundaries(2, max, min));
    EXPECT_EQ(BoxOf(max, min), (Box{{4, 5.5}, {1, 4}}));
    EXPECT_FALSE(ZELTBaseContour().getBoundaries(max, min));
}

TEST(Contour, BoxFollowsEveryChangeOfTheOutline)
{
    const Outline closed = RolledI();
    const Outline open = {{0, 0}, {4, 0, 0.5}, {4, 4}, {1, 5}};
    KvDbMemoryDwgFiler record;
    // The qualified call writes the base class fields only; the "reading" case below reads them
    // back through the matching base method.
    Outer(Circle(2, 7, 7)).ZELTBaseContour::dwgOutFields(&record);
    KvGeMatrix2d mirror;
    mirror(0, 0) = -1.0;

    const struct
    {
        const char* change;
        const Outline& outline;
        std::function<void(ZELTContour&)> apply;
    } cases[] = {
        {"2D transform", closed, [&](ZELTContour& contour) { contour.transformBy(mirror); }},
        {"3D transform", closed,
         [](ZELTContour& contour) {
             contour.transformBy(KvGeMatrix3d::translation({1, 2, 0}));
         }},
        {"scaling", closed, [](ZELTContour& contour) { contour.scaleBy(2); }},
        {"reversal", open, [](ZELTContour& contour) { contour.reverse(); }},
        {"enlarging", closed, [](ZELTContour& contour) { contour.enlargeBy(10); }},
        {"shrinking to nothing", closed, [](ZELTContour& contour) { contour.enlargeBy(-200); }},
        {"simplifying", closed, [](ZELTContour& contour) { contour.simplify(false); }},
        {"closing", open, [](ZELTContour& contour) { contour.closeContour(true); }},
        {"trimming", open, [](ZELTContour& contour) { contour.trimContour(1, 12, false); }},
        {"reading", closed, [&](ZELTContour& contour) { contour.ZELTBaseContour::dwgInFields(&record); }},
        {"assigning", closed, [](ZELTContour& contour) { contour = Outer(Square(1, 2)); }},
        {"emptying", closed, [](ZELTContour& contour) { contour.setPolyline(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        ZELTContour contour = Outer(c.outline);
        // Asking for the extents before the change matters: a result kept from this call would
        // show up as outdated in the last check.
        ASSERT_EQ(ExtentsOf(contour), ExtentsOf(Outer(c.outline)));

        c.apply(contour);
        const Outline changed = OutlineOf(contour);
        // Guards against a case that changes nothing and would therefore pass without testing
        // anything.
        ASSERT_NE(changed, c.outline);
        EXPECT_EQ(ExtentsOf(contour), ExtentsOf(Outer(changed)));
    }
}

// A bulge belongs to the segment that starts at its vertex, so after reversal it must sit at the
// segment's former end, with the opposite sign. The last vertex starts no segment, so its bulge
// keeps both its place at the end of the list and its sign: 0.5 and 0.2 here. Five and two
// vertices cover lists with and without a middle element.
TEST(Contour, ReversalHandsEachBulgeToTheOtherEndNegated)
{
    ZELTContour odd = Outer({{0, 0, 0.1}, {4, 0, 0.2}, {4, 4, 0.3}, {0, 4, 0.4}, {0, 0, 0.5}});
    odd.reverse();
    EXPECT_EQ(OutlineOf(odd), (Outline{{0, 0, -0.4}, {0, 4, -0.3}, {4, 4, -0.2}, {4, 0, -0.1}, {0, 0, 0.5}}));

    ZELTContour even = Outer({{0, 0, 0.1}, {4, 0, 0.2}});
    even.reverse();
    EXPECT_EQ(OutlineOf(even), (Outline{{4, 0, -0.1}, {0, 0, 0.2}}));
}

// Mirroring turns x = 1 into -1 and the translation adds 2 to y, while the bulge stays 0.5 and the
// stored box keeps its values from before both calls. The z part of the translation ends up in the
// polyline's elevation.
TEST(Contour, TransformsKeepTheBulgesAndTheStoredBox)
{
    ZELTContour contour = Outer({{1, 0, 0.5}, {3, 1}});
    const Box stored = StoredBoxOf(contour);
    KvGeMatrix2d mirror;
    mirror(0, 0) = -1.0;

    contour.transformBy(mirror);
    contour.transformBy(KvGeMatrix3d::translation({0, 2, 7}));

    EXPECT_EQ(OutlineOf(contour), (Outline{{-1, 2, 0.5}, {-3, 3}}));
    EXPECT_EQ(StoredBoxOf(contour), stored);
    KvDbPolyline polyline;
    contour.getPolyline(polyline);
    EXPECT_EQ(polyline.elevation(), 7.0);
}

TEST(Contour, StoredBoxFollowsScalingAndEnlarging)
{
    ZELTContour contour = Outer(Square(0, 10));
    contour.setOffset({1, 2});
    contour.setAlpha(0.5);

    // Scaling covers the offset as well, from (1, 2) to (2, 4), but leaves the angle alone.
    contour.scaleBy(2);
    EXPECT_EQ(OutlineOf(contour), Square(0, 20));
    EXPECT_EQ(StoredBoxOf(contour), (Box{{20, 20}, {0, 0}}));
    EXPECT_EQ(contour.getOffset(), KvGePoint2d(2, 4));
    EXPECT_EQ(contour.getAlpha(), 0.5);

    // Each side moves outward by 1, so the square becomes 22 wide. Moving the sides back in by 11
    // then leaves nothing, and the stored box falls back to zeros.
    contour.enlargeBy(1);
    EXPECT_EQ(StoredBoxOf(contour), (Box{{21, 21}, {-1, -1}}));
    contour.enlargeBy(-11);
    EXPECT_EQ(StoredBoxOf(contour), (Box{{0, 0}, {0, 0}}));
}

TEST(Contour, CopiesAreDeepAndCarryTheClosedFlag)
{
    // The first vertex is not repeated, so only the flag closes this triangle. The copy can be
    // valid only if the flag is carried along.
    KvDbPolyline polyline = Outlines::Polyline({{0, 0}, {1, 0}, {0, 1}}, /*closedFlag=*/true);
    ZELTContour source(true);
    ASSERT_EQ(source.setPolyline(&polyline), ZELTContour::kPolylineTaken);

    // Starts as a hole without validation, so that the assignment has to overwrite both settings.
    ZELTContour copy = Hole(Square(0, 5));
    copy = source;
    // Scaling the source after the assignment would show in the copy if the two shared their
    // vertices.
    source.scaleBy(2);

    EXPECT_EQ(OutlineOf(copy), (Outline{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(copy.isValid());
    EXPECT_TRUE(copy.getValidation());
    EXPECT_FALSE(copy.getIsHole());

    // An empty contour must clear the vertices already in the caller's polyline.
    ZELTContour().getPolyline(polyline);
    EXPECT_EQ(polyline.numVerts(), 0U);
}

// Offset, angle and point are not part of the base contour, so they return to their defaults,
// while the hole flag comes across. The exact comparison would fail on a leftover placement.
TEST(Contour, AssigningABaseContourResetsThePlacement)
{
    ZELTContour contour;
    contour.setOffset({1, 2});
    contour.setAlpha(3);
    contour.setPoint(4);

    contour = ZELTBaseContour(Hole(Square(1, 2)));

    EXPECT_TRUE(contour == Hole(Square(1, 2)));
    EXPECT_EQ(StoredBoxOf(contour), (Box{{2, 2}, {1, 1}}));
}

// Validation guards both ways in: a refused polyline leaves the old outline in place, and
// switching validation on fails, and leaves it off, while the current outline is open. The result
// of setValidation tells whether the request was accepted, not the previous setting. An empty
// contour is acceptable.
TEST(Contour, ValidationAdmitsOnlyValidOutlines)
{
    KvDbPolyline open = Outlines::Polyline({{0, 0}, {1, 0}, {1, 1}});
    ZELTContour contour = Outer(Square(0, 10));

    EXPECT_TRUE(contour.setValidation(true));
    EXPECT_EQ(contour.setPolyline(&open), ZELTContour::kPolylineRefused);
    EXPECT_EQ(OutlineOf(contour), Square(0, 10));

    EXPECT_TRUE(contour.setValidation(false));
    EXPECT_EQ(contour.setPolyline(&open), ZELTContour::kPolylineTaken);
    EXPECT_FALSE(contour.setValidation(true));
    EXPECT_FALSE(contour.getValidation());

    EXPECT_EQ(contour.setPolyline(nullptr), ZELTContour::kPolylineTaken);
    EXPECT_EQ(StoredBoxOf(contour), (Box{{0, 0}, {0, 0}}));
    EXPECT_TRUE(contour.setValidation(true));
}

// The exact comparison ignores the validation setting and accepts vertices 1e-12 apart, but not a
// bulge or angle off by 1e-15. The tolerant one ignores placement, start and direction, yet still
// tells holes, extra vertices and the side of an arc apart. With a tolerance of 0.01, a vertex
// moved by 0.005 matches and one moved by 0.02 does not.
TEST(Contour, ExactAndTolerantComparison)
{
    const ZELTContour shape = Outer(Closed({{0, 0, 1}, {10, 0}, {10, 10}, {0, 10}}));
    ZELTContour validated = shape;
    validated.setValidation(true);
    ZELTContour turned = shape;
    turned.setAlpha(1e-15);
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.01);

    const struct
    {
        const char* change;
        ZELTContour other;
        bool exact;
        bool tolerant;
    } cases[] = {
        {"validation", validated, true, true},
        {"placement", turned, false, true},
        {"rounding", Outer(Closed({{0, 0, 1}, {10, 0}, {10, 10 + 1e-12}, {0, 10}})), true, true},
        {"last digit of a bulge", Outer(Closed({{0, 0, 1 + 1e-15}, {10, 0}, {10, 10}, {0, 10}})), false,
         true},
        {"start and direction", Outer(Closed({{10, 10}, {10, 0, -1}, {0, 0}, {0, 10}})), false, true},
        {"half the tolerance", Outer(Closed({{0, 0, 1}, {10, 0}, {10, 10.005}, {0, 10}})), false, true},
        {"twice the tolerance", Outer(Closed({{0, 0, 1}, {10, 0}, {10, 10.02}, {0, 10}})), false, false},
        {"side of the arc", Outer(Closed({{0, 0, -1}, {10, 0}, {10, 10}, {0, 10}})), false, false},
        {"no arc", Outer(Square(0, 10)), false, false},
        {"repeated vertex", Outer(Closed({{0, 0, 1}, {10, 0}, {10, 0}, {10, 10}, {0, 10}})), false, false},
        {"hole", Hole(OutlineOf(shape)), false, false},
        {"empty", ZELTContour(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape == c.other, c.exact) << c.change;
        EXPECT_EQ(shape.isEqualTo(c.other, tolerance), c.tolerant) << c.change;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.other.isEqualTo(shape, tolerance), c.tolerant) << c.change;
    }
    EXPECT_TRUE(ZELTContour().isEqualTo(ZELTContour(), tolerance));
}

TEST(Contour, TolerantComparisonFindsTheMatchAmongManySegmentsAtOnePoint)
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.01);
    // Twenty triangular petals from the origin, so that forty segments start or end there.
    Outline fan;
    for (int petal = 0; petal < 20; ++petal) {
        const double angle = 2.0 * kPi * petal / 20;
        const double nextAngle = 2.0 * kPi * (petal + 0.5) / 20;
        fan.push_back({0, 0});
        fan.push_back({10 * std::cos(angle), 10 * std::sin(angle)});
        fan.push_back({10 * std::cos(nextAngle), 10 * std::sin(nextAngle)});
    }
    const auto variant = [&](int turn, bool reversed, double tipShift) {
        Outline corners = fan;
        // Vertex 4 is the first tip of the second petal. It is moved before the rotation, while
        // its index still holds, and closing comes last so that the repeated vertex is the new
        // start.
        corners[4].y += tipShift;
        std::rotate(corners.begin(), corners.begin() + turn, corners.end());
        if (reversed)
            std::reverse(corners.begin(), corners.end());
        return Outer(Closed(corners));
    };
    const ZELTContour shape = Outer(Closed(fan));

    const struct
    {
        int turn;
        bool reversed;
        double tipShift;
        bool isEqual;
    } cases[] = {
        {0, false, 0.0, true},  {1, false, 0.0, true},   {31, true, 0.0, true},
        {4, true, 0.009, true}, {4, true, 0.011, false}, {0, false, 0.015, false},
    };
    for (const auto& c : cases) {
        const ZELTContour other = variant(c.turn, c.reversed, c.tipShift);
        EXPECT_EQ(shape.isEqualTo(other, tolerance), c.isEqual) << c.turn << " " << c.tipShift;
        EXPECT_EQ(other.isEqualTo(shape, tolerance), c.isEqual) << c.turn << " " << c.tipShift;
    }
}

// Fixes the outcome where the pairing order matters. In sliver the side from the origin comes
// first and takes the other's side ending at (0, 0.0625); the slanted side is then left with one
// ending 0.125 away, beyond the tolerance of 0.1. In slanted the same triangle starts with the
// slanted side, which takes the near one, and the remaining sides fit. Changing the search order
// can flip these results.
TEST(Contour, TolerantComparisonPairsEachSegmentWithTheFirstMatchFromTheEnd)
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.1);
    // The long side from the origin matches both long sides of the other, but the slanted side only
    // the first of them: which of the two the long side takes decides.
    const ZELTContour sliver = Outer({{0, 0}, {10, 0}, {0, 0.125}, {0, 0}});
    const ZELTContour slanted = Outer({{10, 0}, {0, 0.125}, {0, 0}, {10, 0}});
    const ZELTContour other = Outer({{0, 0.0625}, {10, 0}, {0, 0}, {0, 0.0625}});

    EXPECT_FALSE(sliver.isEqualTo(other, tolerance));
    EXPECT_FALSE(other.isEqualTo(sliver, tolerance));
    EXPECT_TRUE(slanted.isEqualTo(other, tolerance));
    EXPECT_TRUE(sliver.isEqualTo(sliver, KvGeTol()));
}
