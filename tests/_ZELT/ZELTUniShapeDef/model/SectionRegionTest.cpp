/*
 * Checks that contours, sections and cross sections become host regions and that regions are
 * imported back as sections. Several tests go there and back through `Reimported` and compare
 * areas, outlines and stored boxes with figures that can be worked out by hand. Others import
 * through a plane of their own, damage the boundary while it is read, or combine contours at
 * different heights, where the result must be an error code or no region.
 */
#include "KvBrFaults.h"
#include "KvDbRegion.h"
#include "KvGeMatrix3d.h"
#include "KvGePlane.h"
#include "support/SectionShapes.h"

#include <memory>

using namespace Shapes;

namespace {

template <class Shape>
std::unique_ptr<KvDbRegion> RegionOf(const Shape& shape)
{
    // The raw pointer from `createRegion` becomes the caller's to delete, and is null where no
    // region could be made.
    return std::unique_ptr<KvDbRegion>(shape.createRegion());
}

/// `shape` made a region and imported again.
template <class Shape>
ZELTSection Reimported(const Shape& shape)
{
    ZELTSection section;
    const std::unique_ptr<KvDbRegion> region = RegionOf(shape);
    // A null region fails here before it is dereferenced, and the section is returned as
    // constructed.
    EXPECT_TRUE(region && section.setFromRegion(*region) == ZELTSection::kImported);
    return section;
}

} // namespace

TEST(SectionRegion, NothingMakesNoRegion)
{
    EXPECT_EQ(RegionOf(ZELTContour()), nullptr);
    // This outline crosses itself at (2.4, 2.4). Its lobes differ in size, leaving a signed area
    // of 4, so the refusal cannot come from an area of zero.
    EXPECT_EQ(RegionOf(Outer(Closed({{0, 0}, {4, 4}, {4, 0}, {0, 6}}))), nullptr);
    EXPECT_EQ(RegionOf(ZELTSection()), nullptr);
    EXPECT_EQ(RegionOf(ZELTCrossSection()), nullptr);
}

TEST(SectionRegion, OpenContourIsClosedForGood)
{
    // The contour is const, yet making the region closes it: `isValid` is false before and true
    // after. The order of the three checks therefore matters. The closed triangle has the area 4 *
    // 3 / 2 = 6.
    const ZELTContour contour = Outer({{0, 0}, {4, 0}, {0, 3}});
    EXPECT_FALSE(contour.isValid());
    EXPECT_NEAR(Reimported(contour).getArea(), 6, kPrecision);
    EXPECT_TRUE(contour.isValid());
}

TEST(SectionRegion, TubeInsideATubeKeepsBothBores)
{
    // The area left is (100 - 64 + 36 - 16) * pi = 56 * pi, and the loop below expects the radii
    // 10, 8, 6 and 4 in that order.
    const ZELTSection tubes =
        Reimported(SectionOf({Outer(Circle(10)), Hole(Circle(8)), Outer(Circle(6)), Hole(Circle(4))}));

    ASSERT_EQ(tubes.numContours(), 4);
    EXPECT_NEAR(tubes.getArea(), 56 * kPi, kPrecision);
    double radius = 10;
    for (const ZELTContour& contour : ContoursOf(tubes)) {
        using testing::Field;
        // A circle comes back as two half circles, each of bulge 1, the tangent of a quarter of
        // 180 degrees, and a closing vertex of bulge 0. Holes run the same way round as outer
        // contours.
        EXPECT_THAT(OutlineOf(contour),
                    testing::ElementsAre(Field(&OutlineVertex::bulge, 1), Field(&OutlineVertex::bulge, 1),
                                         Field(&OutlineVertex::bulge, 0)));
        EXPECT_EQ(StoredBoxOf(contour), (Box{{radius, radius}, {-radius, -radius}}));
        radius -= 2;
    }
}

TEST(SectionRegion, OverlappingSectionsAddUpButTheirRegionIsTheUnion)
{
    const ZELTCrossSection shape =
        CrossSectionOf({SectionOf({Outer(Square(0, 2))}), SectionOf({Outer(Square(1, 3))})});
    // Area and perimeter are plain sums over the sections, 4 + 4 and 8 + 8. The region counts the
    // shared unit square once, hence 7 below.
    EXPECT_NEAR(shape.getArea(), 8, kPrecision);
    EXPECT_NEAR(shape.getPerimeter(), 16, kPrecision);

    const ZELTSection united = Reimported(shape);
    EXPECT_EQ(united.numContours(), 1);
    EXPECT_NEAR(united.getArea(), 7, kPrecision);
    EXPECT_EQ(StoredBoxOf(united), (Box{{3, 3}, {0, 0}}));
}

TEST(SectionRegion, ArcsComeBackOnTheirOwnSide)
{
    const ZELTSection shape =
        SectionOf({Outer(RolledI()), Hole(Closed({{-2, 0, 0.5}, {2, 0}, {2, 9, -0.25}, {-2, 9}}))});
    KvGeTol tolerance;
    tolerance.setEqualPoint(kPrecision);

    EXPECT_TRUE(Reimported(shape).isEqualTo(shape, tolerance));
}

TEST(SectionRegion, ImportReplacesEverythingAndUsesTheGivenPlane)
{
    const std::unique_ptr<KvDbRegion> region = RegionOf(Outer(Closed({{0, 0, 0.5}, {4, 0}, {0, 3}})));
    region->transformBy(KvGeMatrix3d::translation({0, 0, 5}));
    // The plane's axes are x and minus y from (1, 0, 5), so (x, y) is imported as (x - 1, -y): (0,
    // 3) becomes (-1, -3). Mirroring also turns the arc round, from bulge 0.5 to -0.5. The region
    // is lifted by 5 to lie in this plane.
    const KvGePlane fromBelow({1, 0, 5}, KvGeVector3d::kXAxis, -KvGeVector3d::kYAxis);
    ZELTSection section = SectionOf({Outer(Square(8, 9))});
    section.addCustomPoint({1, 1});
    section.addDimLine(DimLine(1));

    ASSERT_EQ(section.setFromRegion(*region, fromBelow), ZELTSection::kImported);

    EXPECT_TRUE(section.isEqualTo(SectionOf({Outer(Closed({{-1, 0, -0.5}, {3, 0}, {-1, -3}}))}), KvGeTol()));
    EXPECT_EQ(section.numCustomPoints() + section.numDimLines(), 0);
}

TEST(SectionRegion, UnusableLoopOrEdgeStopsTheImportAfterTheLoopsBeforeIt)
{
    using enum KvBr::faults::Damage;
    const struct
    {
        KvBr::faults::Damage damage;
        int code;
    } cases[] = {
        {kUnclassifiedLoop, ZELTSection::kUnknownLoop},
        {kForeignCurve, ZELTSection::kUnsupportedCurve},
        {kUnreadableArc, ZELTSection::kUnreadableArc},
        {kPointCircle, ZELTSection::kDegenerateCircle},
    };
    const std::unique_ptr<KvDbRegion> region = RegionOf(SectionOf({Outer(Square(-5, 5)), Hole(Circle(2))}));
    for (const auto& c : cases) {
        ZELTSection section = SectionOf({Outer(Square(8, 9))});
        section.addCustomPoint({1, 1});

        // Armed afresh for each case, as one import uses the damage up; the undamaged import after
        // the loop confirms that none is left over.
        KvBr::faults::damageNextBoundary(c.damage);
        EXPECT_EQ(section.setFromRegion(*region), c.code) << c.damage;

        ASSERT_EQ(section.numContours(), 1) << c.damage;
        // The area is 100, without the hole's 4 * pi taken off: the square was imported before the
        // second loop failed. What the section held earlier is gone, but its stored box is all
        // zeros, so it does not describe the contour after an error.
        EXPECT_NEAR(section.getArea(), 100, kPrecision) << c.damage;
        EXPECT_EQ(StoredBoxOf(section), (Box{{0, 0}, {0, 0}})) << c.damage;
        EXPECT_EQ(section.numCustomPoints(), 0) << c.damage;
    }
    EXPECT_NEAR(Reimported(SectionOf({Outer(Square(-5, 5)), Hole(Circle(2))})).getArea(), 100 - 4 * kPi,
                kPrecision);
}

TEST(SectionRegion, ContourThatTheHostCannotCombineLeavesNoRegion)
{
    // A region is flat, so a contour lifted by 7 can be neither united with nor cut out of one at
    // height 0. Even a hole that fails this way leaves no region, rather than one without the
    // hole.
    const auto raised = [](ZELTContour contour) {
        contour.transformBy(KvGeMatrix3d::translation({0, 0, 7}));
        return contour;
    };
    const ZELTSection sections[] = {
        SectionOf({Outer(Square(0, 4)), raised(Outer(Square(6, 8)))}),
        SectionOf({Outer(Square(0, 4)), raised(Hole(Square(1, 2)))}),
    };
    for (const ZELTSection& section : sections)
        EXPECT_FALSE(RegionOf(section)) << section.getArea();

    // Height alone is no obstacle: the lifted section makes a region by itself, and only together
    // with the level one does it make none.
    const ZELTSection level = SectionOf({Outer(Square(0, 4))});
    ZELTSection high = level;
    high.transformBy(KvGeMatrix3d::translation({0, 0, 7}));
    EXPECT_TRUE(RegionOf(high));
    EXPECT_FALSE(RegionOf(CrossSectionOf({level, high})));
}
