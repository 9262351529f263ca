/*
 * Checks how contours, sections and cross sections are written to a DWG filer and read back. The
 * builders nest a placed hole in a section and that in a cross section, so that one object carries
 * values at each depth. Those objects are filed and compared, matched byte for byte against a
 * record laid out by hand, and read from records that are cut short, hold impossible counts or
 * have one byte changed.
 */
#include "KvDbRegion.h"
#include "support/Filing.h"
#include "support/SectionShapes.h"

#include <climits>
#include <memory>

using namespace Shapes;

namespace {

ZELTContour PlacedHole()
{
    ZELTContour contour = Hole(Circle(2));
    contour.setValidation(true);
    contour.setOffset({1, 2});
    contour.setPoint(3);
    return contour;
}

ZELTSection AnnotatedSection()
{
    ZELTSection section = SectionOf({Outer(Square(-5, 5)), PlacedHole()});
    section.setValidation(true);
    section.setAlpha(0.25);
    section.addCustomPoint({1, 2});
    ZELTSectionDimLine dimLine = DimLine(10);
    dimLine.setValueString(L"b");
    section.addDimLine(dimLine);
    return section;
}

ZELTCrossSection AnnotatedCrossSection()
{
    ZELTCrossSection shape = CrossSectionOf({AnnotatedSection(), SectionOf({Outer(Square(7, 8))})});
    shape.setValidation(true);
    shape.setDx(4);
    shape.addCustomPoint({3, 4});
    shape.addDimLine(DimLine(1));
    return shape;
}

// Takes its argument by value, so that naming a base type as `Filed` slices the object and the
// base's own filing and comparison are put to the test rather than the derived type's.
template <class Filed>
void ExpectFiledSoundly(Filed value)
{
    EXPECT_TRUE(DwgRoundTrip(value) == value);
    ExpectTruncatedDwgRefused(value);
    EXPECT_EQ(value.dwgOutFields(nullptr), Kvad::eNoFiler);
    EXPECT_EQ(value.dwgInFields(nullptr), Kvad::eNoFiler);
}

/// A base section's record that holds nothing but its flag and these counts.
DwgBytes RecordOfCounts(const std::vector<int>& counts)
{
    // The counts stand in filing order: contours, custom points, dimension lines. Fewer than three
    // end the record early.
    KvDbMemoryDwgFiler filer;
    filer.writeBool(false);
    for (const int count : counts)
        filer.writeInt32(count);
    return filer.bytes();
}

} // namespace

TEST(SectionFiling, EveryRecordRoundTripsAndIsRefusedWhenCutShort)
{
    ExpectFiledSoundly<ZELTSectionParams>(PlacedHole());
    ExpectFiledSoundly<ZELTBaseContour>(PlacedHole());
    ExpectFiledSoundly(PlacedHole());
    ExpectFiledSoundly(ZELTContour());
    ExpectFiledSoundly(ZELTSectionPoint(1, 2));
    ExpectFiledSoundly(DimLine(3));
    ExpectFiledSoundly<ZELTBaseSection>(AnnotatedSection());
    ExpectFiledSoundly(AnnotatedSection());
    ExpectFiledSoundly(AnnotatedCrossSection());
}

TEST(SectionFiling, CrossSectionIsFiledFieldByField)
{
    const Outline outline = Closed({{1, 2, 0.25}, {1, 4}, {-3, 2}, {9, 0}});
    ZELTCrossSection shape = CrossSectionOf({SectionOf({Hole(outline)})});
    shape.setOffset({5, 6});
    shape.setAlpha(0.5);
    shape.setPoint(7);
    shape.setValidation(true);
    shape.addCustomPoint({8, 9});

    KvDbMemoryDwgFiler expected;
    expected.writePoint2d({5, 6});
    expected.writeDouble(0.5);
    expected.writeInt32(7);
    // The extents over the corners: x from -3 to 9, y from 0 to 4. The bulge of 0.25 adds nothing,
    // as its arc leaves the chord at x = 1 by only a quarter of the half chord, 0.25.
    expected.writePoint2d({-3, 0});
    expected.writePoint2d({9, 4});
    expected.writeBool(true);
    expected.writeInt32(1);    // sections
    expected.writeBool(false); // the section's validation
    expected.writeInt32(1);    // contours
    expected.writeBool(true);  // hole
    expected.writeBool(false); // the contour's validation
    // Four corners and the repeated first one that closes the outline.
    expected.writeInt32(5);
    for (const OutlineVertex& vertex : outline) {
        expected.writePoint2d({vertex.x, vertex.y});
        expected.writeDouble(vertex.bulge);
    }
    expected.writeInt32(0); // the section's points
    expected.writeInt32(0); // the section's dimension lines
    // The cross section's own points and dimension lines come after all its sections.
    expected.writeInt32(1);
    ZELTSectionPoint(8, 9).dwgOutFields(&expected);
    expected.writeInt32(0);

    EXPECT_EQ(DwgBytesOf(shape), expected.bytes());
}

TEST(SectionFiling, ReadingReplacesWhatTheObjectHeld)
{
    const ZELTCrossSection small = CrossSectionOf({SectionOf({Outer(Circle(1))})});
    const ZELTCrossSection large = AnnotatedCrossSection();
    ZELTCrossSection target = large;

    // The small record goes into the full object first, where lists that were appended to instead
    // of replaced would show; the second reading then has to fill the object again.
    DwgRoundTrip(small, target);
    EXPECT_TRUE(target == small);
    DwgRoundTrip(large, target);
    EXPECT_TRUE(target == large);

    ZELTContour contour = PlacedHole();
    DwgRoundTrip(ZELTContour(), contour);
    EXPECT_TRUE(contour == ZELTContour());
}

TEST(SectionFiling, NegativeCountsReadAsEmptyLists)
{
    // Starts from a full section, so that equality with a new one also proves the old lists and
    // the validation flag were overwritten.
    ZELTBaseSection section = AnnotatedSection();
    EXPECT_EQ(ReadDwg(RecordOfCounts({-1, INT_MIN, -7}), section), Kvad::eOk);
    EXPECT_TRUE(section == ZELTBaseSection());
}

TEST(SectionFiling, HugeCountsEndAtTheEndOfTheRecord)
{
    // Each record puts the huge count in another list, with no elements behind it. Reading has to
    // stop where the data ends; reserving room for the count beforehand would ask for two billion
    // elements.
    for (const std::vector<int>& counts : {std::vector{INT_MAX}, {0, INT_MAX}, {0, 0, INT_MAX}}) {
        ZELTBaseSection section;
        EXPECT_EQ(ReadDwg(RecordOfCounts(counts), section), Kvad::eEndOfFile);
    }
}

TEST(SectionFiling, AnyDamagedByteLeavesAUsableCrossSection)
{
    const DwgBytes intact = DwgBytesOf(AnnotatedCrossSection());
    for (std::size_t position = 0; position < intact.size(); ++position) {
        DwgBytes damaged = intact;
        // As the top byte of a count, 0x7F makes it more than two billion; as the top byte of a
        // double, it makes a number beyond 1e303. Whatever was read then goes through simplifying,
        // enlarging and region making, which must all come to an end.
        damaged[position] = 0x7F;
        KvDbMemoryDwgFiler filer(damaged);
        ZELTCrossSection shape;

        const Kvad::ErrorStatus status = shape.dwgInFields(&filer);

        EXPECT_EQ(status, filer.filerStatus());
        shape.simplify(false);
        shape.enlargeBy(0.5);
        const std::unique_ptr<KvDbRegion> region(shape.createRegion());
        // Filing the shape again bounds its size: a damaged count must not leave behind many more
        // elements than the record had bytes for.
        EXPECT_LT(DwgBytesOf(shape).size(), 2 * intact.size()) << position;
    }
}
