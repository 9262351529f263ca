/*
 * Exercises a cross section as a container of sections: adding, replacing, removing, transforming,
 * filing and comparing them, and listing their points and dimension lines together with its own.
 * Sections are built from simple squares and rectangles, so that expected coordinates can be
 * worked out by hand. Much of it concerns the stored box, which is kept apart from the contours
 * and has to follow each edit; boxes are written with the highest corner first, then the lowest.
 */
#include "KvDbMemoryDwgFiler.h"
#include "KvGeMatrix2d.h"
#include "KvGeMatrix3d.h"
#include "support/SectionShapes.h"

#include <algorithm>
#include <utility>

using namespace Shapes;
using enum ZELTSectionPoint::eOffsetLabel;

namespace {

ZELTSection SquareSection(double from, double to)
{
    return SectionOf({Outer(Square(from, to))});
}

// A bad index is reported as a failed expectation, but the test goes on with an empty section.
ZELTSection SectionAt(const ZELTCrossSection& crossSection, int index)
{
    ZELTSection section;
    EXPECT_TRUE(crossSection.getSectionAt(index, section));
    return section;
}

/// Both kinds of owner offer the same operations on their own points and dimension lines.
template <class Owner>
void ExpectOwnListsEditable()
{
    Owner owner;
    for (const double value : {1, 2, 3}) {
        owner.addCustomPoint({value, 0});
        owner.addDimLine(DimLine(value));
    }
    // The item at index 2 has to be replaced before the removal, which leaves only indices 0 and
    // 1. The values 1, 2, 3 become 1, 2, 9 and then 2, 9.
    EXPECT_TRUE(owner.setCustomPointAt(2, {9, 0}) && owner.removeCustomPointAt(0));
    EXPECT_TRUE(owner.setDimLineAt(2, DimLine(9)) && owner.removeDimLineAt(0));
    // Two items are left, so -1 and 2 are the nearest indices outside the list on either side.
    for (const int index : {-1, 2}) {
        EXPECT_FALSE(owner.setCustomPointAt(index, {}) || owner.removeCustomPointAt(index));
        EXPECT_FALSE(owner.setDimLineAt(index, {}) || owner.removeDimLineAt(index));
    }

    ZELTPointArray points;
    ZELTDimLineArray dimLines;
    owner.getCustomPoints(points);
    owner.getDimLines(dimLines);
    EXPECT_THAT(points, testing::ElementsAre(ZELTSectionPoint(2, 0), ZELTSectionPoint(9, 0)));
    EXPECT_THAT(dimLines, testing::ElementsAre(DimLine(2), DimLine(9)));

    owner.removeAllCustomPoints();
    EXPECT_EQ(owner.numCustomPoints(), 0);
    // Points and dimension lines are separate lists: clearing the points leaves both dimension
    // lines in place.
    EXPECT_EQ(owner.numDimLines(), 2);
    owner.removeAllDimLines();
    EXPECT_EQ(owner.numDimLines(), 0);
}

} // namespace

TEST(CrossSection, SectionArrivesPlacedWithItsAnnotations)
{
    ZELTSection section = SquareSection(0, 2);
    section.addCustomPoint({1, 1});
    section.addDimLine(DimLine(2));
    section.setOffset({5, 5});
    ZELTCrossSection crossSection(true);

    EXPECT_EQ(crossSection.addSection(section), ZELTSection::kDone);

    // The offset (5, 5) is worked into the coordinates on arrival: the square 0 to 2 becomes 5 to
    // 7, the point (1, 1) becomes (6, 6), and the dimension line runs from (5, 5) to (7, 5).
    ZELTSection expected = SquareSection(5, 7);
    expected.addCustomPoint({6, 6});
    ZELTSectionDimLine moved = DimLine(2);
    moved.setBeginPoint({5, 5});
    moved.setEndPoint({7, 5});
    expected.addDimLine(moved);
    ASSERT_TRUE(crossSection.getSectionAt(0, section));
    EXPECT_TRUE(section == expected);
    EXPECT_EQ(StoredBoxOf(section), (Box{{7, 7}, {5, 5}}));
    EXPECT_FALSE(crossSection.getValidation());
}

TEST(CrossSection, OutlinesTakenOverArriveAsCopiesWould)
{
    // A copy lies in the plane of what holds it, whatever plane its original had; a lift shows the plane.
    const KvGeMatrix3d tilt = KvGeMatrix3d::rotation(kPi / 2, KvGeVector3d::kXAxis, KvGePoint3d::kOrigin);
    const KvGeMatrix3d lift = KvGeMatrix3d::translation({0, 0, 5});
    const auto tilted = [&](ZELTContour contour) {
        contour.transformBy(tilt);
        contour.setOffset({1, 2});
        return contour;
    };

    const ZELTContour original = tilted(Outer(Square(0, 10)));
    ZELTSection copiedSection;
    copiedSection.addContour(original);
    ZELTSection takenSection;
    takenSection.addContour(tilted(Outer(Square(0, 10))));
    // The hole goes in before the lift, so that an outline still lying in its tilted plane would
    // be shifted differently from the hole and from the outline in the other section.
    for (ZELTSection* section : {&copiedSection, &takenSection}) {
        section->addContour(Hole(Square(2, 8)));
        section->transformBy(lift);
    }
    ASSERT_EQ(ContoursOf(takenSection), ContoursOf(copiedSection));

    // The same comparison one level up: both sections are tilted, one is then added as a copy and
    // the other is moved in, and the lift again brings out any difference in plane.
    copiedSection.transformBy(tilt);
    takenSection.transformBy(tilt);
    ZELTCrossSection copied;
    copied.addSection(copiedSection);
    ZELTCrossSection taken;
    taken.addSection(std::move(takenSection));
    copied.transformBy(lift);
    taken.transformBy(lift);
    EXPECT_TRUE(taken == copied);
}

TEST(CrossSection, ASectionHandedOverIsLeftWithoutContoursAndMeasuresAfresh)
{
    ZELTSection section = SquareSection(10, 20);
    ZELTCrossSection crossSection;
    crossSection.addSection(std::move(section));
    // NOLINTNEXTLINE(bugprone-use-after-move): what was taken is the contours.
    ASSERT_EQ(section.numContours(), 0);

    section.addContour(Outer(Square(1, 2)));
    // A box left over from the contours given away would reach from 1 to 20. Both the stored box
    // and the measured one have to show the new square alone.
    EXPECT_EQ(StoredBoxOf(section), (Box{{2, 2}, {1, 1}}));
    EXPECT_EQ(ExtentsOf(section), (Box{{2, 2}, {1, 1}}));
}

TEST(CrossSection, CanBeAddedToItselfWithoutItsOwnPoints)
{
    ZELTCrossSection crossSection = CrossSectionOf({SquareSection(1, 2), SquareSection(3, 4)});
    crossSection.addCustomPoint({1, 1});
    crossSection.setAlpha(kPi);

    // The sections to add come from the very list that grows, so the two that were there at the
    // start must be added once each, giving four.
    EXPECT_EQ(crossSection.addSection(crossSection), ZELTSection::kDone);

    EXPECT_EQ(crossSection.numSections(), 4);
    EXPECT_EQ(crossSection.numAllCustomPoints(), 1);
    // The angle of half a turn is applied to the sections as they arrive: the square 1 to 2 lands
    // on -2 to -1. The originals stay where they were, so the box spans -4 to 4.
    EXPECT_EQ(ExtentsOf(SectionAt(crossSection, 2)), (Box{{-1, -1}, {-2, -2}}));
    EXPECT_EQ(StoredBoxOf(crossSection), (Box{{4, 4}, {-4, -4}}));
}

TEST(CrossSection, StoredBoxFollowsEveryChange)
{
    ZELTCrossSection shape = CrossSectionOf({SquareSection(0, 1), SquareSection(8, 9)});
    EXPECT_EQ(shape.setSectionAt(2, ZELTSection()), ZELTSection::kBadIndex);
    EXPECT_FALSE(shape.removeSectionAt(2));

    // The arc from (4, 2) to (4, 4) is a half circle that bulges to x = 5. The hole reaches beyond
    // its outline, to 7, and so sets the highest corner of the box until it is removed.
    shape.setSectionAt(1,
                       SectionOf({Outer(Closed({{2, 2}, {4, 2, 1}, {4, 4}, {2, 4}})), Hole(Square(3, 7))}));
    EXPECT_EQ(StoredBoxOf(shape), (Box{{7, 7}, {0, 0}}));
    EXPECT_TRUE(shape.hasHoles() && shape.hasArcs());
    EXPECT_EQ(shape.removeInternalContours(), 1);
    EXPECT_EQ(StoredBoxOf(shape), (Box{{5, 4}, {0, 0}}));
    shape.simplify(false);
    EXPECT_FALSE(shape.hasHoles() || shape.hasArcs());
    shape.removeSectionAt(0);
    // The box still reaches x = 5 although the arc is gone, so the simplified outline keeps the
    // full width of the bulge.
    EXPECT_EQ(StoredBoxOf(shape), (Box{{5, 4}, {2, 2}}));
    shape.enlargeBy(1);
    EXPECT_EQ(StoredBoxOf(shape), (Box{{6, 5}, {1, 1}}));
    shape.scaleBy(-2);
    // A negative factor swaps the ends: the highest corner (6, 5) becomes the lowest, (-12, -10),
    // and (1, 1) becomes the highest, (-2, -2).
    EXPECT_EQ(StoredBoxOf(shape), (Box{{-2, -2}, {-12, -10}}));
    shape.removeAllSections();
    EXPECT_EQ(StoredBoxOf(shape), (Box{{0, 0}, {0, 0}}));
}

TEST(CrossSection, AddedSectionsGrowTheBoxOfThoseThereNow)
{
    ZELTCrossSection shape = CrossSectionOf({SquareSection(20, 30)});
    shape.addSection(SquareSection(-1, 0));
    EXPECT_EQ(StoredBoxOf(shape), (Box{{30, 30}, {-1, -1}}));

    shape.removeSectionAt(0);
    shape.addSection(SquareSection(0, 2));
    // The square up to 30 is gone, so the box must grow from what is left, -1 to 0, and not from
    // the largest box there ever was.
    EXPECT_EQ(StoredBoxOf(shape), (Box{{2, 2}, {-1, -1}}));

    shape.removeAllSections();
    shape.addSection(SquareSection(3, 4));
    // An empty cross section has a box of zeros at the origin. It must not be joined with the
    // first section added, or the lowest corner would be (0, 0) and not (3, 3).
    EXPECT_EQ(StoredBoxOf(shape), (Box{{4, 4}, {3, 3}}));

    shape.transformBy(KvGeMatrix2d::translation({10, 0}));
    shape.addSection(CrossSectionOf({SquareSection(5, 6)}));
    // The transform has moved the square to 13 to 14 in x and left it at 3 to 4 in y. With the
    // square 5 to 6 the box becomes 5 to 14 by 3 to 6.
    EXPECT_EQ(StoredBoxOf(shape), (Box{{14, 6}, {5, 3}}));

    // A record whose box is not that of its sections: reading takes it as filed, and the next add measures
    // the sections read.
    ZELTCrossSection filed = CrossSectionOf({SquareSection(1, 2)});
    // Scaling through the base class changes the stored box to 10 to 20 and leaves the contours at
    // 1 to 2, which gives a record that disagrees with itself.
    static_cast<ZELTSectionParams&>(filed).scaleBy(10);
    KvDbMemoryDwgFiler filer;
    ASSERT_EQ(filed.dwgOutFields(&filer), Kvad::eOk);
    ASSERT_EQ(shape.dwgInFields(&filer), Kvad::eOk);
    EXPECT_EQ(StoredBoxOf(shape), (Box{{20, 20}, {10, 10}}));
    shape.addSection(SquareSection(3, 4));
    EXPECT_EQ(StoredBoxOf(shape), (Box{{4, 4}, {1, 1}}));
}

TEST(CrossSection, AnnotationsFollowPlaneTransformsOnly)
{
    ZELTSection section = SquareSection(0, 1);
    section.addCustomPoint({1, 0});
    ZELTCrossSection shape = CrossSectionOf({section});
    shape.addCustomPoint({0, 1});
    shape.addDimLine(DimLine(1));
    shape.setOffset({3, 4});

    // The shift by 1 and the doubling move the annotations with the outlines: (0, 1) goes to (1,
    // 1) and then (2, 2), (1, 0) to (2, 0) and then (4, 0). The offset (3, 4) ignores the shift
    // and is only doubled. The last transform, in space, moves the outlines by 10 in y and leaves
    // points, dimension lines and offset alone.
    shape.transformBy(KvGeMatrix2d::translation({1, 0}));
    shape.scaleBy(2);
    shape.transformBy(KvGeMatrix3d::translation({0, 10, 0}));

    ZELTPointArray points;
    shape.getAllCustomPoints(points);
    EXPECT_THAT(points, testing::ElementsAre(ZELTSectionPoint(2, 2), ZELTSectionPoint(4, 0)));
    ZELTSectionDimLine dimLine;
    shape.getDimLineAt(0, dimLine);
    EXPECT_EQ(dimLine.getEndPoint(), KvGePoint2d(4, 0));
    EXPECT_EQ(shape.getOffset(), KvGePoint2d(6, 8));
    EXPECT_EQ(StoredBoxOf(shape), (Box{{4, 12}, {2, 10}}));
}

TEST(CrossSection, OwnPointsAndDimLinesAreEditedAsInASection)
{
    ExpectOwnListsEditable<ZELTSection>();
    ExpectOwnListsEditable<ZELTCrossSection>();
}

TEST(CrossSection, CombinedListsHoldOwnItemsFirst)
{
    ZELTSection first;
    first.addCustomPoint({1, 0});
    ZELTSection second;
    second.addCustomPoint({2, 0});
    second.addDimLine(DimLine(1));
    second.addDimLine(DimLine(2));
    ZELTCrossSection shape = CrossSectionOf({first, second});
    shape.addCustomPoint({0, 0});
    shape.addDimLine(DimLine(0));

    EXPECT_EQ(shape.numAllCustomPoints(), 3);
    EXPECT_EQ(shape.numAllDimLines(), 3);
    ZELTSectionPoint point;
    ZELTSectionDimLine dimLine;
    for (int index = -1; index <= 3; ++index) {
        const bool exists = index >= 0 && index < 3;
        EXPECT_EQ(shape.getCustomPointAt(index, point), exists);
        EXPECT_EQ(shape.getDimLineAt(index, dimLine), exists);
        // A call that fails leaves its argument as it was: at -1 the point still has its initial x
        // of 0, and at 3 it keeps the 2 read just before. That is why the index is clamped.
        EXPECT_EQ(point.getPoint().x, std::clamp(index, 0, 2));
        EXPECT_EQ(dimLine.getLength(), std::clamp(index, 0, 2));
    }

    ZELTDimLineArray dimLines;
    // The line of length 9 must be gone afterwards, since the call replaces what the array held.
    dimLines.append(DimLine(9));
    shape.getAllDimLines(dimLines);
    EXPECT_THAT(dimLines, testing::ElementsAre(DimLine(0), DimLine(1), DimLine(2)));
}

TEST(CrossSection, SnapPointsListTheBoxThenTheCustomPoints)
{
    ZELTCrossSection shape = CrossSectionOf({SectionOf({Outer(Rectangle(1, 10, 3, 30))})});
    // This point is the middle of the box, which is already listed, so it does not appear a second
    // time.
    shape.addCustomPoint({2, 20});
    shape.addCustomPoint({7, 7});

    ZELTPointArray points;
    shape.getAllSnapPoints(points);

    // First the nine points of the box, row by row from the bottom; then its four edge values,
    // each with 0 for the other coordinate and no label there; then the origin; last the custom
    // points.
    const std::vector<ZELTSectionPoint> expected = {
        {1, 10, kMinLabel, kMinLabel}, {2, 10, kMidLabel, kMinLabel}, {3, 10, kMaxLabel, kMinLabel},
        {1, 20, kMinLabel, kMidLabel}, {2, 20, kMidLabel, kMidLabel}, {3, 20, kMaxLabel, kMidLabel},
        {1, 30, kMinLabel, kMaxLabel}, {2, 30, kMidLabel, kMaxLabel}, {3, 30, kMaxLabel, kMaxLabel},
        {0, 10, kNulLabel, kMinLabel}, {0, 30, kNulLabel, kMaxLabel}, {1, 0, kMinLabel, kNulLabel},
        {3, 0, kMaxLabel, kNulLabel},  {0, 0, kNulLabel, kNulLabel},  {7, 7},
    };
    EXPECT_THAT(points, testing::ElementsAreArray(expected));
    // The list above has 15 entries; the count is 14, the number of those that come before the
    // custom point (7, 7).
    EXPECT_EQ(shape.numAllSnapPoints(), 14);
    // With the lowest corner at the origin, the five points that have a zero coordinate fall on
    // corners of the box, so nine are left.
    EXPECT_EQ(CrossSectionOf({SquareSection(0, 2)}).numAllSnapPoints(), 9);
}

TEST(CrossSection, SnapPointsKeepTheFirstOfThoseAtOnePlaceAndLetNoDroppedPointHideAnother)
{
    ZELTCrossSection shape = CrossSectionOf({SectionOf({Outer(Rectangle(1, 10, 3, 30))})});
    const double tolerance = KvGeContext::gTol.equalPoint();
    // In order: kept; within the tolerance of the first, on either side of it and above it; beyond
    // it, though within the tolerance of a dropped point; at a box point.
    for (const KvGePoint2d place :
         {KvGePoint2d(7, 7), KvGePoint2d(7 + 0.7 * tolerance, 7), KvGePoint2d(7 - 0.5 * tolerance, 7),
          KvGePoint2d(7, 7 + 0.9 * tolerance), KvGePoint2d(7 + 1.4 * tolerance, 7),
          KvGePoint2d(3, 30 - 0.5 * tolerance)})
        shape.addCustomPoint(ZELTSectionPoint(place));

    ZELTPointArray points;
    shape.getAllSnapPoints(points);

    // The 14 points that come from the box, and two of the six custom points.
    ASSERT_EQ(points.length(), 16);
    EXPECT_EQ(points[8], ZELTSectionPoint(3, 30, kMaxLabel, kMaxLabel));
    EXPECT_EQ(points[14], ZELTSectionPoint(7, 7));
    // It lies 0.7 of the tolerance from the second point, but that one was dropped. Only kept
    // points count, and the nearest of those, (7, 7), is 1.4 tolerances away.
    EXPECT_EQ(points[15].getPoint().x, 7 + 1.4 * tolerance);
}

TEST(CrossSection, TolerantComparisonPairsEachSectionWithTheFirstMatchFromTheEnd)
{
    KvGeTol tolerance;
    tolerance.setEqualPoint(0.1);
    // Each section holds a mark at one corner, so that all share their lowest ends, and twenty of them
    // a rectangle of its own. The square at 0.1875 equals both squares of the other cross section, that
    // at 0.25 only the one at 0.21875.
    const auto marked = [](const Outline& outline) {
        return SectionOf({Outer(Rectangle(-5, -5, -4, -4)), Outer(outline)});
    };
    // The square at first is added before the square at last, so a search from the end meets last
    // sooner.
    const auto crossSection = [&](double last, double first) {
        std::vector<ZELTSection> sections;
        for (int index = 0; index < 20; ++index)
            sections.push_back(marked(Rectangle(0, 0, 11 + index, 10)));
        sections.push_back(marked(Rectangle(first, 0, first + 10, 10)));
        sections.push_back(marked(Rectangle(last, 0, last + 10, 10)));
        return CrossSectionOf(sections);
    };
    const ZELTCrossSection righter = crossSection(0.1875, 0.25);

    // The square at 0.1875 is paired first and takes 0.21875, the one nearest the end. That leaves
    // 0.125 for the square at 0.25, which is 0.125 away and beyond the tolerance of 0.1.
    EXPECT_FALSE(righter.isEqualTo(crossSection(0.21875, 0.125), 0, tolerance));
    // With the other order 0.1875 takes 0.125, and 0.21875 is still there for 0.25.
    EXPECT_TRUE(righter.isEqualTo(crossSection(0.125, 0.21875), 0, tolerance));
    // Here 0.25 is paired first and takes its only match, so the other cross section that failed
    // above now passes.
    EXPECT_TRUE(crossSection(0.25, 0.1875).isEqualTo(crossSection(0.21875, 0.125), 0, tolerance));
    // No pairing could succeed: 0.375 is at least 0.125 away from both squares.
    EXPECT_FALSE(righter.isEqualTo(crossSection(0.375, 0.21875), 0, tolerance));
}

TEST(CrossSection, EqualsItsTurnedCopyOnlyUnderTheOppositeAngle)
{
    // Legs of different length, 6 and 4, keep the shape from matching itself after a quarter or
    // half turn.
    const ZELTSection angle = SectionOf({Outer(Closed({{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 4}, {0, 4}}))});
    const ZELTCrossSection shape = CrossSectionOf({angle, SquareSection(2, 3)});
    ZELTCrossSection other = CrossSectionOf({SquareSection(2, 3), angle});
    other.transformBy(KvGeMatrix2d::rotation(kPi / 2, {20, 30}));

    // The angle is given in degrees here, though the matrix above takes radians. Neither the
    // swapped order of the sections nor the turn about (20, 30), which carries the copy elsewhere,
    // prevents the match at -90.
    for (const double degrees : {-90, 0, 90, 180})
        EXPECT_EQ(shape.isEqualTo(other, degrees, KvGeTol()), degrees == -90) << degrees;
    EXPECT_FALSE(shape.isEqualTo(CrossSectionOf({angle}), 0, KvGeTol()));
    EXPECT_TRUE(ZELTCrossSection().isEqualTo(ZELTCrossSection(), 30, KvGeTol()));
}

TEST(CrossSection, SideExtensionsOfAllSectionsReplaceTheTargetsContours)
{
    ZELTSection target = SquareSection(5, 6);

    ASSERT_TRUE(CrossSectionOf({SquareSection(0, 1), SquareSection(2, 4)})
                    .generateSideExtensions(true, false, target));
    EXPECT_EQ(ContoursOf(target), (std::vector{Outer({{0, 0}, {1, 0}}), Outer({{2, 2}, {4, 2}})}));
    // The box stays at zeros although the target now holds two contours: generating extensions
    // does not measure them.
    EXPECT_EQ(StoredBoxOf(target), (Box{{0, 0}, {0, 0}}));

    EXPECT_FALSE(ZELTCrossSection().generateSideExtensions(true, false, target));
    // The target loses its old contours even when there is nothing to put in and the call returns
    // false.
    EXPECT_EQ(target.numContours(), 0);
}
