/*
 * Checks that regions are made from closed outlines and combined by union, intersection and
 * subtraction. createFromCurves turns curves into faces, each an outline with its holes, and
 * booleanOper combines two regions that lie in one plane. Results are judged by area and often by
 * the count of edges per loop, which betrays edges left split or wrongly joined even when the area
 * is right. Some tests also fix the order of faces and holes. A refused call leaves the region as
 * it was.
 */
#include "KvDbLine.h"
#include "support/Outlines.h"

#include <algorithm>

using namespace Outlines;
using KvDb::kBoolIntersect;
using KvDb::kBoolSubtract;
using KvDb::kBoolUnite;
using KvGe::kPi;

namespace {

/// The numbers of edges of the loops, face by face, negative for a hole.
std::vector<int> EdgeCounts(const KvDbRegion& region)
{
    std::vector<int> counts;
    for (const KvDbRegion::Face& face : region.faces()) {
        // A box with a round hole gives {4, -2}, as a circle is made of two arcs.
        counts.push_back(static_cast<int>(face.outline.size()));
        for (const KvDbRegion::Loop& hole : face.holes)
            counts.push_back(-static_cast<int>(hole.size()));
    }
    return counts;
}

} // namespace

TEST(KvDbRegion, TakesOutlinesOfEitherDirectionAndClosure)
{
    const Corners counterClockwise = {{0, 0}, {4, 0, 1.0}, {4, 2}, {0, 2}};
    // All three come out counterclockwise from (0, 0). The second repeats the first corner, and
    // the bulge of 5 there has no length to act on. The third runs the other way, so its bulge
    // changes sign and moves to the corner where the reversed arc starts; its doubled (4, 0)
    // disappears.
    const KvDbPolyline polylines[] = {
        Polyline(counterClockwise, true),
        Polyline({{0, 0}, {4, 0, 1.0}, {4, 2}, {0, 2}, {0, 0, 5.0}}, true),
        Polyline({{0, 0}, {0, 2}, {4, 2, -1.0}, {4, 0}, {4, 0}, {0, 0}}),
    };
    for (const KvDbPolyline& polyline : polylines) {
        const KvDbRegion region = Region(polyline);
        ASSERT_EQ(region.faces().size(), 1u);
        EXPECT_EQ(CornersOf(region.faces()[0].outline), counterClockwise);
        EXPECT_NEAR(AreaOf(region), 8 + kPi / 2, 1e-12);
    }
}

TEST(KvDbRegion, RefusesOutlinesThatEncloseNoProperArea)
{
    const KvDbPolyline good = Polyline(Box(0, 0, 1, 1));
    // In order: no corner, one corner, ends that do not meet, corners in a line, an arc retraced
    // backwards, sides that cross, an arc that bows through the opposite side, a circle run twice,
    // a coordinate that is no number and an infinite bulge.
    const Corners refused[] = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 0}, {1, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {0, 0}},
        {{0, 0, 1.0}, {2, 0, -1.0}, {0, 0}},
        {{0, 0}, {2, 2}, {2, 0}, {0, 1}, {0, 0}},
        {{0, 0, -1.0}, {4, 0}, {4, 1}, {0, 1}, {0, 0}},
        {{0, 0, 1.0}, {2, 0, 1.0}, {0, 0, 1.0}, {2, 0, 1.0}, {0, 0}},
        {{0, 0}, {1, 0}, {std::nan(""), 1}, {0, 0}},
        {{0, 0}, {1, 0, HUGE_VAL}, {1, 1}, {0, 0}},
    };
    KvArray<KvDbRegion*> regions;
    for (const Corners& corners : refused) {
        const KvDbPolyline bad = Polyline(corners);
        // The good outline comes first, yet one bad curve refuses the whole call and no region is
        // handed out.
        EXPECT_EQ(KvDbRegion::createFromCurves({&good, &bad}, regions), Kvad::eInvalidInput)
            << testing::PrintToString(corners);
    }
    const KvDbLine line;
    EXPECT_EQ(KvDbRegion::createFromCurves({&line}, regions), Kvad::eInvalidInput);
    EXPECT_EQ(KvDbRegion::createFromCurves({}, regions), Kvad::eInvalidInput);
    EXPECT_TRUE(regions.isEmpty());
}

TEST(KvDbRegion, BooleansKeepArcsAndJoinEdges)
{
    const double lens = 2 * kPi / 3 - std::sqrt(3.0) / 2;
    const struct
    {
        const char* name;
        Corners first;
        KvDb::BoolOperType operation;
        Corners second;
        double area;
        // As EdgeCounts gives them. Flush boxes lose their common side and join the edges in line,
        // so 4; boxes that share a corner stay two faces; the circle inscribed in a box leaves
        // four corner pieces of two sides and an arc each.
        std::vector<int> edges;
    } cases[] = {
        {"overlapping boxes", Box(0, 0, 2, 2), kBoolUnite, Box(1, 1, 3, 3), 7, {8}},
        {"flush boxes", Box(0, 0, 2, 2), kBoolUnite, Box(2, 0, 3, 2), 6, {4}},
        {"boxes that meet in a corner", Box(0, 0, 1, 1), kBoolUnite, Box(1, 1, 2, 2), 2, {4, 4}},
        {"disjoint", Box(0, 0, 1, 1), kBoolIntersect, Circle(5, 5, 1), 0, {}},
        {"hole across the boundary", Box(0, 0, 4, 4), kBoolSubtract, Circle(4, 2, 1, 0.3), 16 - kPi / 2, {6}},
        {"concentric", Circle(1, 2, 3), kBoolSubtract, Circle(1, 2, 2.9999, 1), kPi * 5.9999e-4, {2, -2}},
        {"one circle twice", Circle(1, 2, 3), kBoolUnite, Circle(1, 2, 3, 1), 9 * kPi, {2}},
        {"circle less itself", Circle(1, 2, 3), kBoolSubtract, Circle(1, 2, 3, 1), 0, {}},
        {"lens", Circle(0, 0, 1), kBoolIntersect, Circle(0.6, 0.8, 1), lens, {2}},
        {"touching outside", Circle(0, 0, 2), kBoolUnite, Circle(3, 4, 3), 13 * kPi, {2, 2}},
        {"touching inside", Circle(0, 0, 10), kBoolSubtract, Circle(3, 4, 5), 75 * kPi, {2, -2}},
        {"hole touching a side", Box(0, 0, 4, 4), kBoolSubtract, Circle(2, 1, 1, 1), 16 - kPi, {4, -2}},
        {"inscribed circle", Box(0, 0, 2, 2), kBoolSubtract, Circle(1, 1, 1, 1), 4 - kPi, {3, 3, 3, 3}},
        {"inscribed square",
         Circle(0, 0, 1),
         kBoolSubtract,
         {{1, 0}, {0, 1}, {-1, 0}, {0, -1}},
         kPi - 2,
         {2, 2, 2, 2}},
        {"rounded end", Box(0, 0, 4, 2), kBoolUnite, Circle(4, 1, 1, 2), 8 + kPi / 2, {4}},
    };
    // Both operands get the same placement and so stay in one plane. The last one is tilted and
    // far from the origin, where rounding is coarser, and the result has to be the same.
    const KvGeMatrix3d placements[] = {
        KvGeMatrix3d::kIdentity,
        KvGeMatrix3d::rotation(0.7, KvGeVector3d::kZAxis),
        KvGeMatrix3d::translation({3e5, -2e5, 7}) * KvGeMatrix3d::rotation(2.1, {1, 2, 3}),
    };
    for (const auto& c : cases) {
        for (const KvGeMatrix3d& placement : placements) {
            KvDbRegion first = Region(c.first);
            KvDbRegion second = Region(c.second);
            first.transformBy(placement);
            second.transformBy(placement);
            const KvDbRegion result = Combined(first, c.operation, second);
            EXPECT_NEAR(AreaOf(result), c.area, 1e-7) << c.name;
            EXPECT_EQ(EdgeCounts(result), c.edges) << c.name;
        }
    }
}

TEST(KvDbRegion, AnIslandInAHoleIsAFaceOfItsOwn)
{
    KvDbRegion region;
    region = Combined(region, kBoolSubtract, Region(Circle(0, 0, 1)));
    EXPECT_TRUE(region.isNull());

    // The first round makes a ring of 100 - 64 = 36 pi, the second a ring in its hole of 36 - 16 =
    // 20 pi, together 56 pi.
    for (const double radius : {10.0, 6.0}) {
        region = Combined(region, kBoolUnite, Region(Circle(0, 0, radius)));
        region = Combined(region, kBoolSubtract, Region(Circle(0, 0, radius - 2)));
    }
    EXPECT_NEAR(AreaOf(region), 56 * kPi, 1e-9);
    EXPECT_EQ(EdgeCounts(region), (std::vector{2, -2, 2, -2}));
}

TEST(KvDbRegion, FacesAndHolesFarFromTheOperandStayWhileThoseNearItAreCombined)
{
    // Apart boxes, then one that runs flush between the first two.
    KvDbRegion region;
    for (const double left : {0.0, 3.0, 6.0})
        region = Combined(region, kBoolUnite, Region(Box(left, 0, left + 1, 1)));
    EXPECT_EQ(EdgeCounts(region), (std::vector{4, 4, 4}));
    // Fills the gap from x = 1 to 3, so two faces and the box become one of 4 by 1.
    region = Combined(region, kBoolUnite, Region(Box(1, 0, 3, 1)));
    EXPECT_NEAR(AreaOf(region), 5, 1e-12);
    EXPECT_EQ(EdgeCounts(region), (std::vector{4, 4}));

    // A plate with nine holes, then a bar across that cuts it in two and notches the middle holes' row.
    KvDbRegion plate = Region(Box(0, 0, 10, 10));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            plate = Combined(plate, kBoolSubtract,
                             Region(Box(1 + 3 * column, 1 + 3 * row, 2 + 3 * column, 2 + 3 * row)));
    }
    EXPECT_NEAR(AreaOf(plate), 91, 1e-12);
    EXPECT_EQ(EdgeCounts(plate), (std::vector{4, -4, -4, -4, -4, -4, -4, -4, -4, -4}));

    plate = Combined(plate, kBoolSubtract, Region(Box(-1, 4.5, 11, 5.5)));
    // The nine holes take 9 and the bar 10, but 1.5 of the bar falls into the middle holes, three
    // times 1 by 0.5.
    EXPECT_NEAR(AreaOf(plate), 100 - (9 + 10 - 1.5), 1e-12);
    // The lower half keeps the notches, and each keeps a row of holes.
    std::vector<std::size_t> outlineSizes;
    for (const KvDbRegion::Face& half : plate.faces()) {
        outlineSizes.push_back(half.outline.size());
        EXPECT_EQ(half.holes.size(), 3u);
    }
    std::ranges::sort(outlineSizes);
    // 16 is the four sides and four more edges for each of the three notches.
    EXPECT_EQ(outlineSizes, (std::vector<std::size_t>{4, 16}));

    // The upper half lies far from the box, and an intersection drops it.
    plate = Combined(plate, kBoolIntersect, Region(Box(0, 0, 10, 3)));
    EXPECT_NEAR(AreaOf(plate), 27, 1e-12);
    EXPECT_EQ(EdgeCounts(plate), (std::vector{4, -4, -4, -4}));
}

TEST(KvDbRegion, FacesAndHolesKeepTheOrderOfTheLoopsTheyComeFrom)
{
    const auto firstCorners = [](const KvDbRegion& region) {
        std::vector<KvGePoint2d> corners;
        for (const KvDbRegion::Face& face : region.faces()) {
            // The first corner of each loop stands for the loop, an outline before its holes.
            corners.push_back(face.outline.front().point);
            for (const KvDbRegion::Loop& hole : face.holes)
                corners.push_back(hole.front().point);
        }
        return corners;
    };
    using Points = std::vector<KvGePoint2d>;

    KvDbRegion three;
    for (const double left : {0.0, 3.0, 6.0})
        three = Combined(three, kBoolUnite, Region(Box(left, 0, left + 1, 1)));
    // Two faces that become one stand where the first of them stood,
    EXPECT_EQ(firstCorners(Combined(three, kBoolUnite, Region(Box(1, 0, 3, 1)))), (Points{{0, 0}, {6, 0}}));
    // and the halves of a face cut in two where it stood.
    EXPECT_EQ(firstCorners(Combined(three, kBoolSubtract, Region(Box(0.4, -1, 0.6, 2)))),
              (Points{{0, 0}, {1, 0}, {3, 0}, {6, 0}}));

    // A hole that grows keeps its place among the others.
    KvDbRegion plate = Region(Box(0, 0, 10, 10));
    for (const double bottom : {1.0, 4.0, 7.0}) {
        for (const double left : {1.0, 4.0, 7.0})
            plate = Combined(plate, kBoolSubtract, Region(Box(left, bottom, left + 1, bottom + 1)));
    }
    EXPECT_EQ(firstCorners(Combined(plate, kBoolSubtract, Region(Box(4.5, 4.5, 5.5, 5.5)))),
              (Points{{0, 0}, {1, 1}, {4, 1}, {7, 1}, {1, 4}, {4, 4}, {7, 4}, {1, 7}, {4, 7}, {7, 7}}));

    // A face that touches an earlier one at a corner is filed beside it, and starts at that corner, also
    // when the operand meets it alone. The box joined last touches the first and the third at corners.
    KvDbRegion corners;
    for (const Corners& box : {Box(5, 5, 8, 7), Box(3, 3, 4, 5), Box(10, 9, 13, 10), Box(8, 7, 10, 9)})
        corners = Combined(corners, kBoolUnite, Region(box));
    // The last box touches the first at (8, 7) and so stands second; the one at (10, 9) stays
    // behind (3, 3).
    EXPECT_EQ(firstCorners(corners), (Points{{5, 5}, {8, 7}, {3, 3}, {10, 9}}));
    // This box overlaps the one from (10, 9) to (13, 10) alone, but the joined face touches its
    // neighbour at (10, 9) and so moves ahead of (3, 3).
    corners = Combined(corners, kBoolUnite, Region(Box(11, 8, 15, 12)));
    EXPECT_EQ(firstCorners(corners), (Points{{5, 5}, {8, 7}, {10, 9}, {3, 3}}));
}

TEST(KvDbRegion, AnArcReachesWhatLiesBeyondItsChord)
{
    // The box covers the disc above y = 0.5, which the arcs reach though their ends lie on the x axis.
    const double cap = kPi / 3 - std::sqrt(0.75) / 2;
    // cap, about 0.614, is the part of the disc above y = 0.5, which pi + 3 would count twice.
    const KvDbRegion region = Combined(Region(Circle(0, 0, 1)), kBoolUnite, Region(Box(-1, 0.5, 1, 2)));
    EXPECT_NEAR(AreaOf(region), kPi + 3 - cap, 1e-9);
    EXPECT_EQ(region.faces().size(), 1u);
}

TEST(KvDbRegion, NearlyTangentFilletsKeepTheirShape)
{
    for (const double scale : {1.0, 1 / 25.4, 1e-3}) {
        SCOPED_TRACE(scale);
        const auto scaled = [scale](double length) { return length * scale; };
        const KvDbRegion section = Region(RolledSection(NearlyQuarter(scaled(15)), scale));
        // Dividing by the square of the scale brings the area back to full size, which also
        // magnifies rounding, so the tolerance widens as the scale shrinks.
        EXPECT_NEAR(AreaOf(section) / (scale * scale), 5381.2017, 1e-3 / scale);
        EXPECT_EQ(EdgeCounts(section), std::vector{16});

        // The web plate is flush with the web, and its sides touch the fillets at their ends.
        const KvDbRegion web = Region(Box(scaled(-3.55), scaled(-150), scaled(3.55), scaled(150)));
        EXPECT_EQ(EdgeCounts(Combined(section, kBoolUnite, web)), std::vector{16});
        // Four pieces are left, each with four straight edges and a fillet arc.
        EXPECT_EQ(EdgeCounts(Combined(section, kBoolSubtract, web)), (std::vector{5, 5, 5, 5}));

        // A bar lies in one fillet.
        const KvDbRegion bar = Region(Circle(scaled(18.55), scaled(124.3), scaled(15), 1.0));
        // The bar touches the section along the fillet without overlapping it, so they share no
        // area. In the union the fillet gives way to the rest of the circle, and the count stays
        // 16.
        EXPECT_TRUE(Combined(section, kBoolIntersect, bar).isNull());
        EXPECT_EQ(EdgeCounts(Combined(section, kBoolUnite, bar)), std::vector{16});
    }
}

TEST(KvDbRegion, CombinesOnlyWithinOnePlane)
{
    KvDbRegion box = Region(Box(0, 0, 4, 4));
    KvDbRegion flipped = Region(Circle(4, 2, 1));
    flipped.transformBy(KvGeMatrix3d::mirroring(KvGePlane()));
    KvGeVector3d normal;
    flipped.getNormal(normal);
    EXPECT_EQ(normal, -KvGeVector3d::kZAxis);
    // Opposite normals still mean one plane, so the half disc within the box is cut away.
    EXPECT_NEAR(AreaOf(Combined(box, kBoolSubtract, flipped)), 16 - kPi / 2, 1e-12);

    // Tilting about a line through the circle's centre leaves the two planes crossing.
    flipped.transformBy(KvGeMatrix3d::rotation(0.1, KvGeVector3d::kXAxis, {4, 2, 0}));
    EXPECT_EQ(box.booleanOper(kBoolUnite, &flipped), Kvad::eNonCoplanarGeometry);
    EXPECT_EQ(box.booleanOper(kBoolUnite, nullptr), Kvad::eInvalidInput);
    EXPECT_NEAR(AreaOf(box), 16, 1e-12);
}

TEST(KvDbRegion, InTheXyPlaneItReportsTheWorldsFrame)
{
    KvDbRegion region = Region(Box(1, 1, 2, 2));
    region.transformBy(KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis, {5, 6, 0}));
    KvGePlane plane;
    region.getPlane(plane);
    // Though turned by 1 radian, the region gives plane coordinates equal to the world's x and y.
    EXPECT_EQ(plane.paramOf({3, 4, 0}), KvGePoint2d(3, 4));
}
