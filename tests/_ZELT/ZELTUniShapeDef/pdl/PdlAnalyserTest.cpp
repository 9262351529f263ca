/*
 * Tests the analyser as its callers use it: a script or a profile record goes in, and a count of
 * messages and a filled cross-section come out. The first tests check whole profiles, what stays
 * after an error and what a new run replaces. The others cover state that outlives a run, namely
 * the attached section, global variables and constants, and how copying treats it. The last test
 * looks for a slope value in a text without running it.
 */
#include "PdlFixture.h"
#include "support/PdlScripts.h"

#include <numeric>

using Shapes::kPi;

namespace {

using PdlAnalyser = PdlFixture;

TEST_F(PdlAnalyser, ProfilesHaveTheirClosedFormAreasAndPerimeters)
{
    // Four corners of radius r fill squares of 4r² with quarter circles of πr² in total, so the
    // area loses (4 - π)r². Their edges shrink from 8r to 2πr, which is 2(4 - π)r off the
    // perimeter.
    constexpr double kCornerLoss = 4 - kPi; // What rounding four corners takes, for a radius of 1.
    const struct
    {
        const wchar_t* text;
        double area;
        double perimeter;
    } cases[] = {
        {PdlScripts::kRolledI, 2 * 150 * 10.7 + (300 - 2 * 10.7) * 7.1 + kCornerLoss * 15 * 15,
         2 * 300 + 4 * 150 - 2 * 7.1 - 2 * kCornerLoss * 15},
        {PdlScripts::kHollowRectangle, 200 * 100 - 184 * 84 - kCornerLoss * (20 * 20 - 12 * 12),
         2 * (200 + 100 + 184 + 84) - 2 * kCornerLoss * (20 + 12)},
        {PdlScripts::kTube, kPi * (168.3 - 6.3) * 6.3, 2 * kPi * (168.3 - 6.3)},
    };
    for (const auto& c : cases) {
        RunCleanly(c.text);
        // Dividing by the expected value makes the tolerance relative, so one bound serves
        // profiles of different size.
        EXPECT_NEAR(crossSection.getArea() / c.area, 1.0, 1e-6);
        EXPECT_NEAR(crossSection.getPerimeter() / c.perimeter, 1.0, 1e-6);
    }
}

TEST_F(PdlAnalyser, WhatWasDrawnBeforeAnErrorStays)
{
    EXPECT_EQ(MessagesOf(L"StartContour(1,1);\nLineTo(2,1);\nLineTo(*);\nLineTo(3,3);"),
              ParserError(L"syntax error", 3));
    EXPECT_EQ(Shapes::OutlineOf(ContoursOf(crossSection).at(0)), (Shapes::Outline{{1, 1}, {2, 1}}));
}

TEST_F(PdlAnalyser, ARunReplacesEverythingButThePlacement)
{
    // An empty text and a null pointer both count as a valid run that draws nothing: the result is
    // 0, and contours, points and dimension lines are gone, while offset and angle stay.
    for (const wchar_t* emptyText : {L"", static_cast<const wchar_t*>(nullptr)}) {
        EXPECT_EQ(analyser.setDefinition(L"Axis(5,1,2); LineTo(1,1); Point(0,0); DimLine(lin,0,0,1,0,1); x;"),
                  2);
        EXPECT_EQ(analyser.setDefinition(emptyText), 0);

        ZELTCrossSection placedOnly;
        placedOnly.setOffset({1, 2});
        placedOnly.setAlpha(5);
        EXPECT_EQ(crossSection, placedOnly);
    }
}

TEST_F(PdlAnalyser, WithoutACrossSectionTheTextRunsAndDrawsNothing)
{
    analyser.attachSection(nullptr);
    RunCleanly(
        L"var g; main() { Axis(1); StartGroup(); StartContour(); LineTo(1,0); ArcTo(0,0,1); Circle(0,0,1);"
        L"Point(0,0); DimLine(lin,0,0,1,0,1); g = 7; }");
    EXPECT_EQ(analyser.setDefinitionByData(ZELTDBProfileData(), 0.0), 0);
    EXPECT_EQ(crossSection, ZELTCrossSection());

    analyser.attachSection(&crossSection);
    // `g` was set while no section was attached, and it still has its value after the run of the
    // empty record.
    EXPECT_EQ(NumberOf(L"g"), 7.0);
}

TEST_F(PdlAnalyser, ConstantsAreAddedOrReplaced)
{
    // The result tells whether the name was already known, so the built-in M_PI gives true, as
    // does a null name. Names are cut to 32 characters, which is why the constant set with 40
    // letters is read back with 32.
    EXPECT_FALSE(analyser.setConstant(L"k", 1.0));
    EXPECT_TRUE(analyser.setConstant(L"k", 2.5));
    EXPECT_TRUE(analyser.setConstant(L"M_PI", 3.0));
    EXPECT_TRUE(analyser.setConstant(nullptr, 9.0));
    EXPECT_FALSE(analyser.setConstant(Repeated(L"n", 40).c_str(), 10.0));
    EXPECT_EQ(NumberOf(L"k + M_PI + " + Repeated(L"n", 32)), 15.5);
}

/// Far more than the names' ends tell apart, so the constants are spread by their whole names.
TEST_F(PdlAnalyser, EachOfManyConstantsNamedAlikeIsAddedOnceAndThenReplaced)
{
    constexpr int kConstants = 600;
    for (int index = 0; index < kConstants; ++index)
        EXPECT_FALSE(analyser.setConstant((L"c" + std::to_wstring(index)).c_str(), index)) << index;
    EXPECT_TRUE(analyser.setConstant(L"c7", -7.0));
    EXPECT_TRUE(analyser.setConstant(L"c450", -450.0));
    EXPECT_TRUE(analyser.setConstant(L"M_PI", 3.0));
    EXPECT_FALSE(analyser.setConstant(Repeated(L"n", 40).c_str(), 10.0));
    // -7 - 450 + 599 + 0 + 3 + 10 = 155, so a replacement that hit the wrong constant would show
    // in the sum.
    EXPECT_EQ(NumberOf(L"c7 + c450 + c599 + c0 + M_PI + " + Repeated(L"n", 32)), 155.0);
}

TEST_F(PdlAnalyser, CopiesShareTheAttachmentButNotTheConstants)
{
    analyser.setConstant(L"k", 1.0);
    ZELTPDLAnalyser copy(analyser);
    // Equality holds although `k` was not copied, so it does not cover constants.
    EXPECT_TRUE(copy == analyser);
    EXPECT_FALSE(copy.setConstant(L"k", 1.0));

    ZELTPDLAnalyser assigned;
    assigned.setConstant(L"own", 4.0);
    EXPECT_TRUE(assigned != analyser);
    assigned = analyser;
    // `own` outlives the assignment and `k` does not come with it, which accounts for the two
    // messages. The point lands in the fixture's section because the attachment was taken over.
    EXPECT_EQ(assigned.setDefinition(L"Point(own, 0); k;"), 2);
    EXPECT_EQ(Shown(), Numbers{4});
}

TEST_F(PdlAnalyser, ARecordBindsEachFieldToItsConstant)
{
    std::wstring text;
    for (const std::wstring name :
         {L"ID",   L"DIM1",     L"DIM2",    L"DIM3", L"SHAPE_TYPE", L"MASS",        L"SURF",  L"H",
          L"B",    L"EA",       L"ES",      L"RA",   L"RS",         L"GAP",         L"SX",    L"SY",
          L"SZ",   L"IX",       L"IY",      L"IZ",   L"IOMEGA",     L"VY",          L"VPY",   L"VZ",
          L"VPZ",  L"MSY",      L"MSZ",     L"TORS", L"SHEAR_QY",   L"SHEAR_QZ",    L"GAMMA", L"A_1",
          L"A_2",  L"HAS_MATS", L"IS_THIN", L"B_2",  L"ES_2",       L"P1_L",        L"P1_T",  L"P2_L",
          L"P2_T", L"P3_L",     L"P3_T",    L"P4_L", L"P4_T",       L"SLOPE_FACTOR"})
        text += L"Point(db." + name + L", 0);";
    // The numbers 1 to 45 fill the fields in their declared order, and the second argument below
    // supplies 46 for SLOPE_FACTOR. The script draws the constants in that same order, so a field
    // bound to the wrong name breaks the sequence.
    const ZELTDBProfileData record{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,  15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,  31, 32,
                                   33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, text};

    EXPECT_EQ(analyser.setDefinitionByData(record, 46), 0);
    Numbers expected(46);
    std::iota(expected.begin(), expected.end(), 1.0);
    EXPECT_EQ(Shown(), expected);
}

TEST_F(PdlAnalyser, ARecordScalesItsShapeEvenAfterAnError)
{
    ZELTDBProfileData record;
    record.h = 3.0;
    record.scale = 2.0;
    // H is 3, so the first circle is drawn with radius 3 around (1, 0). B is left unset and its
    // circle is refused, yet the scale of 2 must still turn the first into radius 6 around (2, 0).
    record.definition = L"Circle(1, 0, db.H); Circle(0, 0, db.B);";
    EXPECT_EQ(analyser.setDefinitionByData(record, 0.0), 1);
    EXPECT_EQ(Shapes::OutlineOf(ContoursOf(crossSection).at(0)), Shapes::Circle(6, 2, 0));
}

TEST_F(PdlAnalyser, FindsTheDigitsOfTheFirstSlopeAssignment)
{
    const struct
    {
        const wchar_t* text;
        int offset;
    } found[] = {{L"a slope =\t2.5", 10}, {L"myslope=4", 8}, {L"slope slope=1", 12}};
    // Compares pointers, not text: the result points into the string that was passed in. The word
    // may be the end of a longer one, as in `myslope`, and a `slope` without an equals sign is
    // passed over.
    for (const auto& c : found)
        EXPECT_EQ(analyser.findNextSlopeValue(c.text), c.text + c.offset);

    // The value must start with a digit, and the first assignment decides: after `slope = -1` the
    // search does not go on to the second one.
    for (const wchar_t* text :
         {L"", L"slope", L"slope 3", L"Slope=1", L"slope = .5", L"slope = -1; slope = 2"})
        EXPECT_EQ(analyser.findNextSlopeValue(text), nullptr);
    EXPECT_EQ(analyser.findNextSlopeValue(nullptr), nullptr);
}

} // namespace
