/*
 * Runs short drawing scripts and compares the cross-section they leave behind with shapes built
 * directly in C++. The fixture's analyser draws into its crossSection, and the tests read back
 * contours, placement, custom points and dimension lines from there. Later tests feed in extreme
 * numbers and illegal arguments, where the run must still end in a known state.
 */
#include "PdlFixture.h"

#include <array>

using Shapes::Outline;
using Shapes::OutlineOf;

namespace {

using PdlDrawing = PdlFixture;

TEST_F(PdlDrawing, ContoursHoldExactlyWhatWasDrawn)
{
    const struct
    {
        const wchar_t* text;
        // The optional third number belongs to the vertex where an arc starts and equals the arc's
        // height over half its chord, positive for CCW. For a chord of 1 and a radius of 0.625 the
        // centre lies 0.375 off the chord, so the height is 1 or 0.25 and the number 2 or 0.5. The
        // sign of the radius picks the side of the centre, and with it the long or the short arc.
        Outline outline;
    } cases[] = {
        {L"StartGroup(); StartContour(1,2,ext); LineTo(10,2); LineTo(10,5);", {{1, 2}, {10, 2}, {10, 5}}},
        {L"StartContour(3);", {{3, 0}}},
        {L"LineTo(5,5); LineTo(5,5);", {{0, 0}, {5, 5}, {5, 5}}},
        {L"ArcTo(1,0,0.625);", {{0, 0, 2}, {1, 0}}},
        {L"StartContour(1,1); ArcTo(2,1,0.625,CW); ArcTo(2,2,-0.625,CCW);",
         {{1, 1, -0.5}, {2, 1, 0.5}, {2, 2}}},
        {L"Circle(1,2,5);", Shapes::Circle(5, 1, 2)},
        {L"StartContour(7,7); Circle(0,0,2);", Shapes::Circle(2)},
    };
    for (const auto& c : cases) {
        RunCleanly(c.text);
        ASSERT_EQ(crossSection.numSections(), 1);
        ASSERT_EQ(ContoursOf(crossSection).size(), 1U);
        EXPECT_EQ(OutlineOf(ContoursOf(crossSection)[0]), c.outline) << std::wstring(c.text);
    }
}

TEST_F(PdlDrawing, ACircleTakesOverOnlyAContourWithoutSegments)
{
    RunCleanly(L"StartContour(0,0,hole); Circle(0,0,2);");
    EXPECT_TRUE(ContoursOf(crossSection).at(0).getIsHole());

    // The hole already has a segment here, so the circle becomes an outer contour of its own. It
    // is listed before the hole although it was drawn after it.
    RunCleanly(L"StartContour(0,0,hole); LineTo(1,0); Circle(0,0,2);");
    const auto contours = ContoursOf(crossSection);
    ASSERT_EQ(contours.size(), 2U);
    EXPECT_EQ(contours[0], Shapes::Outer(Shapes::Circle(2)));
    EXPECT_EQ(contours[1], Shapes::Hole({{0, 0}, {1, 0}}));
}

TEST_F(PdlDrawing, ANewSectionEndsTheOpenContourAndSection)
{
    // LineTo opens the first section by itself, and StartSection and StartGroup each open another.
    // Nothing is drawn in the middle one, and the arc in the last starts from the origin again.
    RunCleanly(L"LineTo(4,4); StartSection(\"a\", bsCross, 7, stp32); StartGroup(); ArcTo(2,0,1);");
    ASSERT_EQ(crossSection.numSections(), 3);
    EXPECT_EQ(OutlineOf(ContoursOf(crossSection, 0).at(0)), (Outline{{0, 0}, {4, 4}}));
    EXPECT_TRUE(ContoursOf(crossSection, 1).empty());
    EXPECT_EQ(OutlineOf(ContoursOf(crossSection, 2).at(0)), (Outline{{0, 0, 1}, {2, 0}}));
}

TEST_F(PdlDrawing, AxisStoresItsNormalisedAngleUnconverted)
{
    RunCleanly(L"Axis(30, 1, 2);");
    EXPECT_EQ(crossSection.getOffset(), KvGePoint2d(1, 2));

    const struct
    {
        int given;
        // Angles from -180 to 180 stay as given, both ends included. Beyond that whole turns are
        // taken off, and 540 becomes 540 - 720 = -180, not 180.
        double stored;
    } cases[] = {{190, -170}, {180, 180}, {-180, -180}, {540, -180}, {-540, 180}, {-730, -10}};
    for (const auto& c : cases) {
        RunCleanly(L"Axis(" + std::to_wstring(c.given) + L");");
        EXPECT_EQ(crossSection.getAlpha(), c.stored);
        // The offset survives from run to run, so the zeros show that Axis resets it when called
        // with an angle alone.
        EXPECT_EQ(crossSection.getOffset(), KvGePoint2d(0, 0));
    }
}

TEST_F(PdlDrawing, PointsAndDimensionLinesTakeTheirFlagsOrTheDefaults)
{
    RunCleanly(L"Point(1,2); Point(1,2,370,show,angle,delta); Thickness(1, 2); Face(0,0,1,1,5,-1);"
               L"DimLine(lin,0,0,5,0,5); DimLine(rad,1,2,3,4,5,10,\"h (total)\",\"3\",av,down);");
    EXPECT_EQ(crossSection.numSections(), 0);

    ZELTPointArray points;
    crossSection.getCustomPoints(points);
    ZELTSectionPoint point(1, 2);
    EXPECT_EQ(points[0], point);
    // The 370 degrees of the script must compare equal to 10.
    point.setAngle(10);
    point.setShowOnly(true);
    point.setUseAngle(true);
    point.setByValue(false);
    EXPECT_EQ(points[1], point);

    ZELTDimLineArray lines;
    crossSection.getDimLines(lines);
    ZELTSectionDimLine line = Shapes::DimLine(5);
    EXPECT_EQ(lines[0], line);
    line.setBeginPoint({1, 2});
    line.setEndPoint({3, 4});
    line.setValueString(L"10");
    line.setDescString(L"h (total)");
    line.setDimLineType(ZELTSectionDimLine::kRadial);
    // The script gives the alignment as the string "3", which is read as the number of out2.
    line.setTextAlign(ZELTSectionDimLine::kAlignOut2);
    line.setValuePos(ZELTSectionDimLine::kPosAv);
    line.setValueDir(ZELTSectionDimLine::kDirDown);
    EXPECT_EQ(lines[1], line);
}

TEST_F(PdlDrawing, NumbersThatAreNotFiniteAreDrawnWithoutHarm)
{
    for (const double number : std::array<double, 4>{NAN, INFINITY, 1e308, 1e-308}) {
        analyser.setConstant(L"k", number);
        RunCleanly(
            L"Axis(k); Circle(k,0,1); Circle(0,0,1); StartContour(k,-k,hole); ArcTo(1,1,k); ArcTo(k,1,2);"
            L"StartContour(); ArcTo(1,0,k); ArcTo(1,1,-k); LineTo(k,k); LineTo(0,0); Point(k,k,k);");
        EXPECT_EQ(ContoursOf(crossSection).size(), 4U) << number;
    }
}

TEST_F(PdlDrawing, AnIllegalArgumentEndsTheRunBeforeAnythingIsDrawn)
{
    for (ZELTCrossSection* attached : std::array<ZELTCrossSection*, 2>{&crossSection, nullptr}) {
        analyser.attachSection(attached);
        for (const std::wstring call :
             {L"Circle(0,0,0)", L"Circle(0,0,0/0)", L"Thickness(0)", L"StartContour(0,0,7)",
              L"StartContour(0,0,1/0)", L"ArcTo(1,0,1,2)", L"StartGroup(\"\",8)", L"StartGroup(\"\",-1)",
              L"StartGroup(\"\",0,0,1)", L"Point(1,2,0,5)", L"Point(1,2,0,0,1)", L"Point(1,2,0,0,0,2)",
              L"DimLine(1,0,0,1,0,1)", L"DimLine(0,0,0,1,0,1,0,0,4)", L"DimLine(0,0,0,1,0,1,0,0,0,1)",
              L"DimLine(0,0,0,1,0,1,0,0,0,0,1)"}) {
            EXPECT_EQ(MessagesOf(L";\n" + call + L"; Point(0,0);"), Messages{L"Illegal argument in line 2"})
                << call;
            EXPECT_EQ(crossSection, ZELTCrossSection()) << call;
        }
    }
}

} // namespace
