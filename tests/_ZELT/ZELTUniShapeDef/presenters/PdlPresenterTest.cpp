/*
 * Checks that a cross section written as a script reads back as the same cross section. `Written`
 * and `Read` are the two halves of the trip: the presenter turns a cross section into text, and an
 * analyser that must report no errors turns text into a cross section. The tests compare texts or
 * geometry, and also cover awkward strings, placement and indexes without a cross section.
 */
#include "ZELTPDLAnalyser.h"
#include "ZELTPDLPresenter.h"
#include "support/PdlScripts.h"
#include "support/SectionShapes.h"

using namespace Shapes;

namespace {

std::wstring Written(const ZELTCrossSection& crossSection)
{
    ZELTPDLPresenter presenter;
    presenter.attachSection(&crossSection);
    // Filled beforehand, so a presenter that appended instead of replacing would show.
    ZELTString text = L"left over";
    EXPECT_TRUE(presenter.getDefinition(text, 0));
    return text.GetString();
}

ZELTCrossSection Read(const std::wstring& text)
{
    ZELTCrossSection crossSection;
    ZELTPDLAnalyser analyser;
    analyser.attachSection(&crossSection);
    EXPECT_EQ(analyser.setDefinition(text.c_str()), 0) << text;
    return crossSection;
}

TEST(PdlPresenter, WritesWhatItReadStatementForStatement)
{
    // The text is in the form the presenter writes, with six decimals and the optional arguments
    // given, so it must come back unchanged. The arcs of chord 1 and radius 0.625 cover the four
    // pairs of sign and direction; brackets and comment signs inside the strings must stay text.
    const std::wstring text =
        L"Axis(30.000000,1.000000,-2.500000);\r\n"
        L"StartGroup();\r\n"
        L"StartContour(0.000000,0.000000,ext);\r\n"
        L"ArcTo(1.000000,0.000000,-0.625000,CCW);\r\n"
        L"ArcTo(2.000000,0.000000,0.625000,CW);\r\n"
        L"ArcTo(3.000000,0.000000,0.625000,CCW);\r\n"
        L"ArcTo(4.000000,0.000000,-0.625000,CW);\r\n"
        L"ArcTo(5.000000,0.000000,0.500000,CCW);\r\n"
        L"ArcTo(6.000000,0.000000,0.500000,CW);\r\n"
        L"LineTo(0.000000,0.000000);\r\n"
        L"StartContour(1.000000,2.000000,hole);\r\n"
        L"StartGroup();\r\n"
        L"DimLine(lin,1.000000,2.000000,3.000000,4.000000,5.000000,\"\",\"h (total)\",auto,va,down);\r\n"
        L"DimLine(rad,1.000000,2.000000,3.000000,4.000000,5.000000,\")\",\"/* {\",in,av,up);\r\n"
        L"DimLine(lin,0.000000,0.000000,0.000000,0.000000,0.000000,\"\",\"\",out1,va,up);\r\n"
        L"DimLine(lin,0.000000,0.000000,0.000000,0.000000,0.000000,\"\",\"\",out2,va,up);\r\n"
        L"Point(1.000000,2.000000,45.000000,show,coord,value);\r\n"
        L"Point(3.000000,4.000000,0.000000,set,angle,value);\r\n"
        L"Point(5.000000,6.000000,0.000000,set,coord,delta);\r\n";
    EXPECT_EQ(Written(Read(text)), text);
}

TEST(PdlPresenter, ProfilesReadBackToTheSameShape)
{
    for (const wchar_t* text :
         {PdlScripts::kRolledI, PdlScripts::kHollowRectangle, PdlScripts::kTube, L"Circle(0,0,4.1);"}) {
        const ZELTCrossSection first = Read(text);
        const ZELTCrossSection second = Read(Written(first));
        // Ratios are compared because the written numbers are rounded to six decimals, so the
        // shapes need not be equal.
        EXPECT_NEAR(second.getArea() / first.getArea(), 1.0, 1e-6) << std::wstring(text);
        EXPECT_NEAR(second.getPerimeter() / first.getPerimeter(), 1.0, 1e-6) << std::wstring(text);
    }
}

TEST(PdlPresenter, WritesEmptyContoursAndTheAnnotationsOfSections)
{
    ZELTSection section = SectionOf({ZELTContour()});
    // The first number rounds to zero at six decimals, and the second must be written out without
    // an exponent.
    section.addCustomPoint({0.0000004, 1e7});
    section.addDimLine(DimLine(2));
    EXPECT_EQ(Written(CrossSectionOf({section})),
              L"Axis(0.000000,0.000000,0.000000);\r\n"
              L"StartGroup();\r\n"
              L"StartContour(0.000000,0.000000,ext);\r\n"
              L"DimLine(lin,0.000000,0.000000,2.000000,0.000000,2.000000,\"\",\"\",auto,va,up);\r\n"
              L"Point(0.000000,10000000.000000,0.000000,set,coord,value);\r\n");
}

TEST(PdlPresenter, NoTextCanBreakOutOfItsString)
{
    ZELTSectionDimLine line = DimLine(2);
    line.setValueString(L"5\");\nCircle(0,0,1);");
    // A quote is written as two apostrophes, so these would make 200; only 79 are expected.
    line.setDescString(std::wstring(100, L'"').c_str());
    ZELTCrossSection crossSection = CrossSectionOf({ZELTSection()});
    crossSection.addDimLine(line);

    const std::wstring text = Written(crossSection);
    EXPECT_THAT(text, testing::HasSubstr(L",\"" + std::wstring(79, L'\'') + L"\","));
    const ZELTCrossSection readBack = Read(text);
    // The circle in the value string must not have been drawn.
    EXPECT_EQ(readBack.getArea(), 0.0);
    ASSERT_TRUE(readBack.getDimLineAt(0, line));
    EXPECT_STREQ(line.getValueString(), L"5''); Circle(0,0,1);");
}

TEST(PdlPresenter, TheHeldPlacementServesEveryIndexThatHasACrossSection)
{
    ZELTCrossSection withoutSections = Read(L"Axis(1,2,3); Point(0,0);");
    ZELTPDLPresenter presenter;
    presenter.attachSection({nullptr, &withoutSections});
    const ZELTSectionPoint offset(7, 8, ZELTSectionPoint::kMidLabel, ZELTSectionPoint::kMidLabel);
    const double angle = 9.0;

    ZELTString text;
    // An override replaces just its own half of the placement: angle 1 comes from the script, and
    // offset (7, 8) from the presenter. The next call drops that offset again, so (2, 3) returns.
    presenter.setOffset(&offset, nullptr);
    EXPECT_TRUE(presenter.getDefinition(text, 1));
    EXPECT_EQ(text.View(), L"Axis(1.000000,7.000000,8.000000);\r\n");
    presenter.setOffset(nullptr, &angle);
    EXPECT_TRUE(presenter.getDefinition(text, 1));
    EXPECT_EQ(text.View(), L"Axis(9.000000,2.000000,3.000000);\r\n");

    // Index 0 holds a null pointer and index 2 lies past the end; both must also clear the text.
    for (const unsigned int index : {0U, 2U}) {
        text = L"left over";
        EXPECT_FALSE(presenter.getDefinition(text, index));
        EXPECT_TRUE(text.IsEmpty());
    }
}

} // namespace
