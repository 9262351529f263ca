/*
 * Checks the outline that solids cast when seen from above: its contours, its profile, its growth
 * by a shift, and whether it meets another outline. An analyzer is built on a pointer to the body
 * and a merge flag, and the helpers reduce its contours to a count or a total area that can be
 * worked out by hand. Heights play no part in the outline, so bodies at different levels unite or
 * touch as if they lay on one floor.
 */
#include "ZelxGeTopViewContourAnalyzer.h"
#include "support/GeometryMatchers.h"
#include "support/Members.h"

using ZeltGe::MultiBody;
using ZeltGe::Polygon;
using ZelxGe::TopViewContourAnalyzer;

namespace {

std::vector<Polygon> ContoursOf(const TopViewContourAnalyzer& analyzer)
{
    std::vector<Polygon> contours;
    EXPECT_TRUE(analyzer.GetContours(contours));
    return contours;
}

// Adds up areas without their signs. A hole returned as a contour of its own would therefore raise
// the sum instead of lowering it.
double AreaOf(const TopViewContourAnalyzer& analyzer)
{
    double area = 0.0;
    for (const Polygon& contour : ContoursOf(analyzer))
        area += std::abs(contour.GetSignedArea());
    return area;
}

TEST(TopView, BoxGivesOneRectangle)
{
    const MultiBody box = Block({400, 300, 200});
    // Starts as a circle, so the rectangle can only come from the analyzer.
    ZelxComposedProfile profile = Section(Round(1));
    ASSERT_TRUE(TopViewContourAnalyzer(&box, false).GetProfile(profile));

    double width = 0.0;
    double height = 0.0;
    double angle = 0.0;
    ASSERT_TRUE(profile.IsRectangle(width, height, angle));
    EXPECT_THAT(KvGeVector2d(width, height), IsAt(400, 300));
}

TEST(TopView, CylinderGetsItsArcsBack)
{
    const MultiBody cylinder(Prism(Section(Round(100)), 1000));
    std::vector<Polygon> contours;
    ASSERT_TRUE(TopViewContourAnalyzer::GetBodyTopViewContour(&cylinder, contours, true));
    ASSERT_EQ(contours.size(), 1u);
    // Each of the 32 arcs spans 2 * pi / 32 = pi / 16, and a bulge is the tangent of a quarter of
    // that angle, hence tan(pi / 64).
    EXPECT_THAT(contours[0].GetPolyline().Bulges(),
                testing::AllOf(testing::SizeIs(32),
                               testing::Each(testing::DoubleNear(std::tan(KvGe::kPi / 64), 1e-9))));
}

TEST(TopView, ChordThatWasCutShortEndsOnItsCircle)
{
    Polykern::Body body = Prism(Section(Round(100)), 1000);
    body -= Polykern::Plane({50, 0, 0}, {1, 0, 0});
    const MultiBody cut(body);
    // The plane at half the radius cuts off a segment of 120 degrees. What stays is a sector of
    // 240 degrees, 2 * pi / 3 times the squared radius, and a triangle of sqrt(3) / 4 times it.
    // The straight chords of the solid would fall short of this.
    EXPECT_NEAR(AreaOf({&cut, false}), 100 * 100 * (2 * KvGe::kPi / 3 + std::sqrt(3.0) / 4), 1e-6);
}

TEST(TopView, ThroughHolesAreLeftOut)
{
    const MultiBody slab(Prism(Section(Oblong(4000, 3000), {Oblong(1000, 1000, {1000, 1000})}), 200));
    const MultiBody perforated(Prism(PerforatedSlab(3), 200));
    for (const bool merge : {false, true}) {
        // The whole rectangle is 12e6 and the hole 1e6. Were the hole a separate contour, the sum
        // would be 13e6.
        EXPECT_NEAR(AreaOf({&slab, merge}), 11e6, 1e-3);
        EXPECT_NEAR(AreaOf({&perforated, merge}), 84e6 - 3 * KvGe::kPi * 100 * 100, 1e-3);
    }
}

TEST(TopView, FacesAtAllHeightsAndOfAllBodiesAreUnited)
{
    MultiBody stairs = Block({100, 100, 10});
    // Lies 10 higher and reaches from 50 to 150 in X, so it overlaps the lower step by half and
    // widens the outline to 150.
    stairs.AddBody(ZeltGe::Body(Polykern::Body::box({50, 0, 10}, {100, 100, 10})));
    const TopViewContourAnalyzer analyzer(&stairs, true);
    EXPECT_EQ(ContoursOf(analyzer).size(), 1u);
    EXPECT_NEAR(AreaOf(analyzer), 150 * 100, 1e-6);
}

TEST(TopView, HiddenFacesGiveNothingUntilTheyShow)
{
    MultiBody box = Block({400, 300, 200});
    // Colour 4 hides the faces from the analyzer, while colour 1 below shows them again. The same
    // analyzer gives the new answer, so it has to look at the body afresh.
    box.SingleBody().PolykernBody().setColor(4, true);
    const TopViewContourAnalyzer analyzer(&box, false);
    ZelxComposedProfile profile = Section(Arch());
    std::vector<Polygon> contours(1);
    EXPECT_FALSE(analyzer.GetContours(contours));
    EXPECT_FALSE(analyzer.GetProfile(profile));
    // A refused profile keeps what it held before.
    EXPECT_TRUE(profile == Section(Arch()));

    box.SingleBody().PolykernBody().setColor(1, true);
    EXPECT_NEAR(AreaOf(analyzer), 400 * 300, 1e-6);
}

TEST(TopView, ShiftedOutlineGrowsUntilItMeetsANeighbour)
{
    const MultiBody box = Block({100, 100, 10});
    const MultiBody neighbour = Block({100, 100, 10}, {110, 110, 500});
    TopViewContourAnalyzer analyzer(&box, false);
    EXPECT_FALSE(analyzer.ContoursInterfere({&neighbour, false}));

    EXPECT_TRUE(analyzer.ShiftContourEdges(10));
    // Each side moves out by 10, so the outline runs from -10 to 110. Its corner then just meets
    // the neighbour's at 110, 110; the neighbour's height of 500 does not matter.
    EXPECT_NEAR(AreaOf(analyzer), 120 * 120, 1e-6);
    EXPECT_TRUE(analyzer.ContoursInterfere({&neighbour, false}));
}

TEST(TopView, OutlinesTouchWithinTheTolerance)
{
    const MultiBody box = Block({100, 100, 10});
    const TopViewContourAnalyzer analyzer(&box, false);
    // The tolerance lies between these two gaps.
    for (const auto& [gap, touches] : {std::pair{5e-6, true}, std::pair{2e-5, false}}) {
        const MultiBody neighbour = Block({100, 100, 10}, {100 + gap, 0, 0});
        EXPECT_EQ(analyzer.ContoursInterfere({&neighbour, false}), touches) << gap;
    }
}

/// A row of L shapes, 200 wide and 200 high, 300 apart, each notched at its top right by a square of 100.
MultiBody RowOfLs(int count)
{
    MultiBody row;
    for (int index = 0; index < count; ++index) {
        const double left = 300.0 * index;
        row.AddBody(ZeltGe::Body(Polykern::Body::box({left, 0, 0}, {200, 100, 10})));
        row.AddBody(ZeltGe::Body(Polykern::Body::box({left, 100, 0}, {100, 100, 10})));
    }
    return row;
}

TEST(TopView, OfManyOutlinesOnlyThoseThatComeWithinTheToleranceInterfere)
{
    constexpr int kLs = 30;
    const MultiBody ls = RowOfLs(kLs);
    const TopViewContourAnalyzer analyzer(&ls, false);
    // The two boxes of an L share an edge and unite, while the gap of 100 keeps neighbouring Ls
    // apart.
    ASSERT_EQ(ContoursOf(analyzer).size(), static_cast<std::size_t>(kLs));

    // A square of 60 in each notch lies inside the L's box, 20 from the L itself.
    const auto squaresInNotches = [] {
        MultiBody squares;
        for (int index = 0; index < kLs; ++index)
            squares.AddBody(ZeltGe::Body(Polykern::Body::box({300.0 * index + 120, 120, 0}, {60, 60, 10})));
        return squares;
    };
    // The last L starts at 300 * 29 = 8700, so its upright ends and its notch begins at 8800.
    const double lastNotch = 300.0 * (kLs - 1) + 100;
    const struct
    {
        KvGePoint3d corner;
        bool interferes;
    } cases[] = {
        {{-100 - 2e-5, 0, 0}, false},              // left of the first L, just beyond the tolerance
        {{-100 - 5e-6, 0, 0}, true},               // left of the first L, within the tolerance
        {{lastNotch + 5e-6, 120, 0}, true},        // in the last notch, against the L's upright
        {{lastNotch + 120, 200 + 5e-6, 0}, false}, // above the last notch, touching no L's box
        {{lastNotch, 200 + 5e-6, 0}, true},        // on the corner of the last L, within the tolerance
    };
    for (const auto& c : cases) {
        MultiBody squares = squaresInNotches();
        squares.AddBody(ZeltGe::Body(Polykern::Body::box(c.corner, {100, 100, 10})));
        EXPECT_EQ(analyzer.ContoursInterfere({&squares, false}), c.interferes)
            << c.corner.x << " " << c.corner.y;
        // Asking the other way round must give the same answer.
        EXPECT_EQ(TopViewContourAnalyzer(&squares, false).ContoursInterfere(analyzer), c.interferes)
            << c.corner.x << " " << c.corner.y;
    }
    const MultiBody squares = squaresInNotches();
    // Without the added square nothing touches, although each small square lies within the
    // bounding box of an L.
    EXPECT_FALSE(analyzer.ContoursInterfere({&squares, false}));
}

} // namespace
