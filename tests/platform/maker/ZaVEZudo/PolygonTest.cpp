/*
 * Checks bulged segments, polygons built from them and the Boolean operations on lists of
 * polygons. Single segments and contact tests come first, then cutting, merging and splitting into
 * monotone pieces. Boolean results are judged by area, by edge length per attribute and by how
 * many pieces cover a point, since the way an area is divided is mostly left open. The operations
 * work in place on the list passed first.
 */
#include "ZeltGePolygon.h"
#include "support/GeometryMatchers.h"

#include <random>
#include <set>

using namespace ZeltGe;
using KvGe::kPi;

namespace {

using Polygons = std::vector<Polygon>;

// Counterclockwise when left is below right and bottom below top; swapping left and right turns
// the loop clockwise. All four sides get the same attribute.
Polygon Rectangle(double left, double bottom, double right, double top, long attribute = 0)
{
    Polyline loop({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
    loop.Attributes().assign(4, attribute);
    return {loop, false};
}

Polygon Disc(const KvGePoint2d& center, double radius)
{
    SingleSegment2d circle;
    circle.Set(eCircle, center + KvGeVector2d(radius, 0), center + KvGeVector2d(0, -radius),
               center + KvGeVector2d(0, radius));
    Polyline loop;
    loop.AddSegment(circle);
    return {loop, true};
}

double AreaOf(const Polygons& polygons)
{
    double area = 0.0;
    for (const Polygon& polygon : polygons) {
        // Each piece has to run counterclockwise, otherwise a negative area could hide an overlap
        // in the sum.
        EXPECT_GT(polygon.GetSignedArea(), 0.0);
        area += polygon.GetSignedArea();
    }
    return area;
}

// Adds up the sides that carry the attribute, in all polygons; a side shared by two pieces counts
// in both.
double LengthWith(long attribute, const Polygons& polygons)
{
    double length = 0.0;
    for (const Polygon& polygon : polygons) {
        for (const Segment& edge : polygon.GetPolyline().GetSegments())
            length += edge.Attribute() == attribute ? edge.Length() : 0.0;
    }
    return length;
}

/// How often the loop changes between running right and running left.
int ReversalsOf(const Polygon& polygon)
{
    std::vector<bool> runsRight;
    for (const Segment& edge : polygon.GetPolyline().GetSegments()) {
        const double run = edge.EndPoint().x - edge.StartPoint().x;
        // Upright sides run neither way, and rounding could give them either sign, so they are
        // left out.
        if (std::abs(run) > 1e-9)
            runsRight.push_back(run > 0.0);
    }
    int reversals = 0;
    // The modulo compares the last run with the first, which closes the loop. A loop that goes
    // right once and back left once gives 2.
    for (std::size_t index = 0; index < runsRight.size(); ++index)
        reversals += runsRight[index] != runsRight[(index + 1) % runsRight.size()];
    return reversals;
}

// Gives 0 where nothing covers the point, 1 where one piece does and more where pieces overlap.
int PiecesAt(const KvGePoint2d& point, const Polygons& polygons)
{
    return static_cast<int>(std::ranges::count_if(
        polygons, [&](const Polygon& piece) { return piece.IsPointInside(point, false, false); }));
}

} // namespace

TEST(BulgeSegment, TouchingIsACrossingOnlyOnRequest)
{
    // With bulge 1 the segment is a half circle dipping to (5, -5). So the line from (5, -1) to
    // (5, 1) crosses the chord but misses the arc, and the line at y = -5 only touches it. Lying
    // along the segment counts as touching too.
    const struct
    {
        double bulge;
        KvGePoint2d from;
        KvGePoint2d to;
        bool crosses;
        bool touches;
    } cases[] = {
        {0, {5, -1}, {5, 1}, true, true},    {0, {5, 0}, {5, 1}, false, true},
        {0, {2, 0}, {20, 0}, false, true},   {0, {11, 0}, {20, 0}, false, false},
        {1, {5, -1}, {5, 1}, false, false},  {1, {5, -6}, {5, 1}, true, true},
        {1, {0, -5}, {10, -5}, false, true},
    };
    for (const auto& c : cases) {
        const Segment segment({0, 0}, {10, 0}, c.bulge);
        EXPECT_EQ(segment.Intersects(c.from, c.to, false), c.crosses ? 1 : 0) << &c - cases;
        EXPECT_EQ(segment.Intersects(c.from, c.to, true), c.touches ? 1 : 0) << &c - cases;
    }
}

TEST(BulgeSegment, OverlapNeedsTheSameCurveAndEnoughLength)
{
    const Segment line({0, 0}, {10, 0});
    // The two share x from 8 to 10, a length of 2, which is enough for 1.9 and too little for 2.1.
    EXPECT_TRUE(line.IsPartiallyOverlappedBy({{20, 0}, {8, 0}}, 1.9, -1));
    EXPECT_FALSE(line.IsPartiallyOverlappedBy({{20, 0}, {8, 0}}, 2.1, -1));
    EXPECT_FALSE(line.IsPartiallyOverlappedBy({{0, 0.1}, {10, 0.1}}, 1, -1));
    EXPECT_FALSE(line.IsPartiallyOverlappedBy({{0, 0}, {10, 0}, 0.5}, 1, -1));
    // A segment of no length can only pass with a negative minimum, and even then it must lie on
    // the line: x = 4 does, x = 14 does not.
    EXPECT_TRUE(line.IsPartiallyOverlappedBy({{4, 0}, {4, 0}}, -0.001, -1));
    EXPECT_FALSE(line.IsPartiallyOverlappedBy({{14, 0}, {14, 0}}, -0.001, -1));

    const Segment upperHalf({1, 0}, {-1, 0}, 1);
    const Segment rightHalf({0, 1}, {0, -1}, -1);
    // The halves share the quarter from 0 to 90 degrees, of length pi / 2 = 1.571. That they run
    // in opposite directions does not matter.
    EXPECT_TRUE(upperHalf.IsPartiallyOverlappedBy(rightHalf, 1.5, -1));
    EXPECT_FALSE(upperHalf.IsPartiallyOverlappedBy(rightHalf, 1.6, -1));
}

TEST(Polygon, KeepsBulgesAndAttributesButNoRepeatedPoints)
{
    // The points (2, 2) and (0, 0) both come up twice, the latter only on closing the loop. The
    // side from (2, 0) to (2, 2) bulges out as a half circle of radius 1, adding pi / 2 to the
    // area of 4 and reaching x = 3.
    Polyline polyline;
    polyline.Points().push_back({0, 0});
    polyline.AddSegment({{2, 0}, {2, 2}, 1.0, 7});
    polyline.Points().push_back({2, 2});
    polyline.AddSegment({{0, 2}, {0, 0}});

    const Polygon polygon(polyline, false);
    const Polyline& loop = polygon.GetPolyline();
    EXPECT_THAT(loop.Points(), testing::ElementsAre(IsAt(0, 0), IsAt(2, 0), IsAt(2, 2), IsAt(0, 2)));
    EXPECT_NEAR(polygon.GetSignedArea(), 4 + kPi / 2, 1e-12);
    EXPECT_NEAR(LengthWith(7, {polygon}), kPi, 1e-12);

    KvDbExtents extents;
    ASSERT_TRUE(loop.GetGeomExtents(extents));
    EXPECT_THAT(extents.maxPoint(), IsAt(3, 2, 0));

    KvGePoint2d start;
    KvGePoint2d end;
    double bulge = 0.0;
    EXPECT_FALSE(loop.GetSegment(loop.GetSegNum() + 1, start, end, bulge));
    // GetSegNum() itself is still a valid index, and it gives the closing side.
    ASSERT_TRUE(loop.GetSegment(loop.GetSegNum(), start, end, bulge));
    EXPECT_THAT(start, IsAt(0, 2));
    EXPECT_THAT(end, IsAt(0, 0));
}

TEST(Polygon, InsideFollowsTheArcs)
{
    const Polygon disc = Disc({0, 0}, 5);
    EXPECT_TRUE(disc.IsPointInside({0, 0}, false, false));
    EXPECT_TRUE(disc.IsPointInside({3, 3.99}, false, false));
    EXPECT_FALSE(disc.IsPointInside({3, 4.01}, true, true));
    // As 9 + 16 = 25, the point is exactly on the circle and is not inside when both flags are
    // off. A point 1e-6 beyond counts only with both set.
    EXPECT_FALSE(disc.IsPointInside({3, 4}, false, false));
    EXPECT_TRUE(disc.IsPointInside({0, 5 + 1e-6}, true, true));
    EXPECT_FALSE(disc.IsPointInside({0, 5 + 1e-6}, true, false));

    Polygon bitten = Rectangle(0, 0, 4, 4);
    // One bulge for four sides: the others stay straight. Being negative, it bends the bottom side
    // inwards, cutting a half disc of radius 2 out of the square, which takes (2, 1) but not (2,
    // 3).
    bitten.GetPolyline().Bulges() = {-1};
    EXPECT_FALSE(bitten.IsPointInside({2, 1}, true, true));
    EXPECT_FALSE(bitten.IsPointInside({2, 0}, true, true));
    EXPECT_TRUE(bitten.IsPointInside({2, 3}, true, true));
}

TEST(Polygon, InterferenceIncludesContactOnlyOnRequest)
{
    // The third rectangle passes right through without either having a corner in the other. The
    // disc at (7, 7) overlaps the square's bounding box, yet the corner (4, 4) is 4.24 from its
    // centre and its radius is 4.
    const struct
    {
        Polygon other;
        bool overlaps;
        bool touches;
    } cases[] = {
        {Rectangle(1, 1, 2, 2), true, true},
        {Rectangle(-1, -1, 9, 9), true, true},
        {Rectangle(1, -1, 2, 9), true, true},
        {Rectangle(4, 4, 5, 5), false, true},
        {Disc({7, 7}, 4), false, false},
        {Disc({6, 6}, 4), true, true},
        {Polygon(), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rectangle(0, 0, 4, 4).Interfere(c.other, false), c.overlaps) << &c - cases;
        EXPECT_EQ(Rectangle(0, 0, 4, 4).Interfere(c.other, true), c.touches) << &c - cases;
    }
}

TEST(Polygon, ManySidedPolygonsTouchWithinTheToleranceOrWhereAnArcBulgesOver)
{
    // Two 40-gons of radius 100, each starting on its far side, whose nearest corners lie `gap` apart. The
    // side of the second that leaves its nearest corner is an arc of `bulge`: a positive one bulges towards
    // the first 40-gon.
    constexpr int kCorners = 40;
    const auto ring = [](double centre, double nearest, double bulge) {
        Polyline loop;
        for (int corner = 0; corner < kCorners; ++corner) {
            const double angle = nearest + kPi + 2.0 * kPi * corner / kCorners;
            const double next = nearest + kPi + 2.0 * kPi * (corner + 1) / kCorners;
            // Halfway through the loop the angle is back at `nearest`, so only the side leaving
            // that corner gets the bulge.
            loop.AddVertex(Segment({centre + 100 * std::cos(angle), 100 * std::sin(angle)},
                                   {centre + 100 * std::cos(next), 100 * std::sin(next)},
                                   corner == kCorners / 2 ? bulge : 0.0, 0));
        }
        return Polygon(loop, false);
    };
    // Gaps of 5e-6 and 2e-5 lie on either side of the tolerance. A side is about 15.7 long, so a
    // bulge of 0.5 rises about 3.9, far more than the gap of 0.5; a negative one bends away.
    const struct
    {
        double gap;
        double bulge;
        bool touches;
    } cases[] = {
        {5e-6, 0.0, true}, {2e-5, 0.0, false}, {0.5, 0.5, true}, {0.5, 2.0, true}, {0.5, -0.5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ring(0, 0, 0).Interfere(ring(200 + c.gap, kPi, c.bulge), true), c.touches) << &c - cases;
}

TEST(PolygonBooleans, AHoleSplitsTheAreaAtCornersAndKeepsTheAttributes)
{
    Polygons pieces{Rectangle(0, 0, 40, 30, 7)};
    // The hole runs clockwise, as left and right are swapped, and is still subtracted: 1200 - 100
    // = 1100.
    Polygon::BoolOper(pieces, {Rectangle(20, 10, 10, 20, -8)}, eSubtract);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_DOUBLE_EQ(AreaOf(pieces), 1100);
    // The outline's 140 and the hole's 40 come back in full, so the cuts between the pieces carry
    // neither attribute.
    EXPECT_DOUBLE_EQ(LengthWith(7, pieces), 140);
    EXPECT_DOUBLE_EQ(LengthWith(-8, pieces), 40);
    // Outline and hole have 8 corners, and the two cuts repeat their 4 ends in both pieces. A
    // total of 12 means that the cuts run from corner to corner and add no points.
    EXPECT_EQ(pieces[0].GetPolyline().Points().size() + pieces[1].GetPolyline().Points().size(), 12U);
}

TEST(PolygonBooleans, MergingLeavesOnlyTrueCornersAndChangesOfAttribute)
{
    // With equal attributes the joints at (2, 0) and (2, 1) vanish and 4 corners remain. With
    // different ones they mark where the attribute changes and stay, making 6.
    for (const auto& [attribute, corners] : {std::pair(0L, 4U), std::pair(3L, 6U)}) {
        Polygons pieces{Rectangle(0, 0, 2, 1), Rectangle(2, 0, 5, 1, attribute)};
        PolygonCreator::MergePolygons(pieces, PolygonCreator::eMergeNeighbours);
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_EQ(pieces[0].GetPolyline().Points().size(), corners);
    }
}

TEST(PolygonBooleans, RandomCellsComeOutCoveredExactlyOnce)
{
    constexpr int kSize = 7;
    // The fixed seed repeats the same cells on each run, and SCOPED_TRACE names the round that
    // fails.
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        // Every third round stays aligned to the axes, where sides coincide exactly; the others
        // turn in steps of pi / 8, which brings in rounding.
        const KvGeMatrix2d turn = KvGeMatrix2d::rotation(round % 3 == 0 ? 0.0 : round * kPi / 8);
        const auto turned = [&](Polygon polygon) {
            for (KvGePoint2d& point : polygon.GetPolyline().Points())
                point.transformBy(turn);
            return polygon;
        };

        Polygons holes;
        std::vector<std::pair<KvGePoint2d, int>> probes;
        for (int cell = 0; cell < kSize * kSize; ++cell) {
            const KvGePoint2d corner(cell % kSize, cell / kSize);
            // About a quarter of the cells become holes, so neighbours often share a side or only
            // a corner.
            const bool isHole = random() % 4 == 0;
            if (isHole)
                holes.push_back(turned(Rectangle(corner.x, corner.y, corner.x + 1, corner.y + 1)));
            // The probe is off the cell's centre, so it lies on neither its sides nor its
            // diagonals, where a piece's border might run and make the count unclear.
            probes.emplace_back(turn * (corner + KvGeVector2d(0.4137, 0.5719)), isHole ? 0 : 1);
        }

        Polygons pieces{turned(Rectangle(0, 0, kSize, kSize))};
        Polygon::BoolOper(pieces, holes, eSubtract);
        Polygons monotone = pieces;
        Polygon::ConvertToAxMonotonePolygons(monotone);

        // The plain and the monotone pieces must cover the same area. The sum alone could hide a
        // gap that equals an overlap, hence the probe in each cell.
        for (const Polygons& result : {pieces, monotone}) {
            EXPECT_NEAR(AreaOf(result), kSize * kSize - std::ssize(holes), 1e-9);
            for (const auto& [point, count] : probes)
                EXPECT_EQ(PiecesAt(point, result), count);
        }
        for (const Polygon& piece : monotone)
            EXPECT_EQ(ReversalsOf(piece), 2);
    }
}

TEST(PolygonBooleans, SplittingAndUnitingAgainLeavesNoTraceOnRoundHoles)
{
    constexpr double kRadius = 100;
    constexpr int kFacets = 32;
    constexpr int kHoles = 9;
    // The second round moves everything out by 1e6, where coordinates are coarser and equal
    // corners harder to recognise.
    for (const double offset : {0.0, 1e6}) {
        Polygons holes;
        for (int hole = 0; hole < kHoles; ++hole)
            holes.push_back(Disc({offset + 500 * (1 + hole % 3), offset + 400 * (1 + hole / 3)}, kRadius));
        Polygons pieces{Rectangle(offset, offset, offset + 2000, offset + 1600)};
        Polygon::BoolOper(pieces, holes, eSubtract);
        Polygon::ConvertToAxMonotonePolygons(pieces);
        // The rectangle lies within the solid area and only touches the lowest points of the
        // bottom row of holes at y = 300. Uniting it adds nothing and must remove the cuts it
        // covers without leaving points behind.
        Polygon::BoolOper(pieces, {Rectangle(offset + 1, offset + 1, offset + 1700, offset + 300)}, eUnite);

        // The results have chords in place of arcs, so a hole is the 32-gon inscribed in its
        // circle.
        const double holeArea = kFacets * kRadius * kRadius * std::sin(2 * kPi / kFacets) / 2;
        EXPECT_NEAR(AreaOf(pieces), 2000 * 1600 - kHoles * holeArea, 1e-3);

        // Corners are compared exactly, so a point shared by pieces counts once only if each piece
        // holds the very same coordinates. Expected are the plate's 4 and 9 * 32 = 288 on the
        // holes.
        std::set<std::pair<double, double>> corners;
        for (const Polygon& piece : pieces) {
            for (const KvGePoint2d& point : piece.GetPolyline().Points())
                corners.emplace(point.x, point.y);
        }
        EXPECT_EQ(corners.size(), 4U + kHoles * kFacets);
    }
}
