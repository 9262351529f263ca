/*
 * Drives the section builder one call at a time, without a script, and checks what each step
 * leaves in the attached cross section. A test has to create a section before it draws a contour,
 * and start a contour before it adds lines or arcs. The later tests need no cross section: they
 * check the static functions for arc bulges and unit factors against tables of cases.
 */
#include "PdlFixture.h"
#include "ZELTJobSettings.h"

using Shapes::Outline;
using Shapes::OutlineOf;

namespace {

class SectionAnalyser : public testing::Test
{
protected:
    using Line = ZELTSectionDimLine;

    SectionAnalyser() { builder.attachSection(&crossSection); }

    bool AddDimLine()
    {
        return builder.addDimLine(Line::kRadial, 1, 2, 3, 4, 5, L"v", nullptr, Line::kAlignIn, Line::kPosAv,
                                  Line::kDirDown);
    }

    void DrawSquare(double from, double to, bool isHole = false)
    {
        EXPECT_TRUE(builder.createContour(from, from, isHole));
        EXPECT_TRUE(builder.addLine(to, from) && builder.addLine(to, to));
        EXPECT_TRUE(builder.addLine(from, to) && builder.addLine(from, from));
    }

    void ExpectEveryStepRefused()
    {
        EXPECT_FALSE(builder.addAxis(1, 2, 3) || builder.addPoint(1, 2) || AddDimLine());
        EXPECT_FALSE(builder.createContour(0, 0, false) || builder.createCircle(0, 0, 1, false) ||
                     builder.addLine(1, 1));
    }

    ZELTCrossSection crossSection;
    ZELTSectionAnalyser builder;
};

TEST_F(SectionAnalyser, StepsNeedACurrentSection)
{
    ExpectEveryStepRefused();
    EXPECT_EQ(crossSection, ZELTCrossSection());

    ASSERT_TRUE(builder.createSection());
    EXPECT_FALSE(builder.addLine(1, 1));
    builder.attachSection(&crossSection);
    ExpectEveryStepRefused();

    ASSERT_TRUE(builder.createSection());
    // The section is taken away behind the builder's back; it must notice instead of drawing into
    // a section that is gone.
    crossSection.removeSectionAt(0);
    ExpectEveryStepRefused();

    builder.attachSection(nullptr);
    EXPECT_FALSE(builder.createSection());
    ExpectEveryStepRefused();
}

TEST_F(SectionAnalyser, DrawsIntoTheLatestSection)
{
    ASSERT_TRUE(builder.createSection() && builder.createSection() && builder.createContour(1, 1, true));
    crossSection.setValidation(true);
    // From (1, 1) to (9, 9) the half chord is about 5.7, more than the radius of 1, so no arc
    // fits. Refused steps must leave the validation flag on and the contour where it was.
    EXPECT_FALSE(builder.createCircle(0, 0, 0, false) || builder.addArc(9, 9, -1, false));
    EXPECT_TRUE(crossSection.getValidation());
    EXPECT_TRUE(builder.addArc(2, 1, 0.625, false) && builder.addArc(2, 2, 0.625, true));
    // The second line has no length, yet its vertex is kept; the expected bulge of 1 is what
    // `getBulgeByArc` gives for chord 0 and radius 0.
    EXPECT_TRUE(builder.addLine(0, 2) && builder.addLine(0, 2));
    EXPECT_FALSE(crossSection.getValidation());

    EXPECT_TRUE(builder.createCircle(1, 0, 5, false));
    EXPECT_FALSE(builder.addLine(9, 9));

    EXPECT_TRUE(ContoursOf(crossSection, 0).empty());
    const auto contours = ContoursOf(crossSection, 1);
    ASSERT_EQ(contours.size(), 2U);
    EXPECT_EQ(contours[0], Shapes::Outer(Shapes::Circle(5, 1, 0)));
    EXPECT_EQ(OutlineOf(contours[1]), (Outline{{1, 1, 2}, {2, 1, -0.5}, {2, 2}, {0, 2, 1}, {0, 2}}));
    EXPECT_TRUE(contours[1].getIsHole());
}

TEST_F(SectionAnalyser, TheCurrentContourIsFollowedThroughTheSorting)
{
    builder.createSection();
    DrawSquare(0, 2);
    DrawSquare(0.5, 1, /*isHole=*/true);
    // This square is drawn last but sorted to the front, so the builder must keep hold of it while
    // contours change places, or its remaining lines would go into another one.
    DrawSquare(10, 20);

    EXPECT_THAT(ContoursOf(crossSection), testing::ElementsAre(Shapes::Outer(Shapes::Square(10, 20)),
                                                               Shapes::Outer(Shapes::Square(0, 2)),
                                                               Shapes::Hole(Shapes::Square(0.5, 1))));
}

TEST_F(SectionAnalyser, PlacementAndAnnotationsGoToTheCrossSectionItself)
{
    ASSERT_TRUE(builder.createSection() && builder.addAxis(1, 2, 3) && builder.addPoint(4, 5) &&
                AddDimLine());

    ZELTCrossSection expected;
    ZELTPDLAnalyser analyser;
    analyser.attachSection(&expected);
    // `Axis` takes the angle first, `addAxis` takes it last.
    analyser.setDefinition(
        L"Axis(3,1,2); StartGroup(); Point(4,5); DimLine(rad,1,2,3,4,5,\"v\",\"\",in,av,down);");
    EXPECT_EQ(crossSection, expected);
}

TEST(BulgeByArc, SignOfRadiusAndDirectionPickTheArc)
{
    // With chord 1 and radius 0.625 the centre lies 0.375 off the chord, so the arc rises by 0.625
    // + 0.375 = 1 or 0.625 - 0.375 = 0.25; divided by the half chord this gives 2 or 0.5. Around a
    // half circle there is some slack: a half chord 2.75e-6 over the radius of 0.5 still gives 1,
    // and one 3.25e-6 over gives 0.
    const struct
    {
        double chord;
        double radius;
        bool clockwise;
        double bulge;
    } cases[] = {
        {1, 0.625, false, 2},
        {1, -0.625, false, 0.5},
        {1, 0.625, true, -0.5},
        {1, -0.625, true, -2},
        {1, 0.5, false, 1},
        {1, 0.5, true, -1},
        {1, 0.4, false, 0},
        {1, NAN, false, 0},
        {1, INFINITY, true, 0},
        {8.2, 4.1, true, -1},
        {1.0000055, 0.5, false, 1},
        {1.0000065, 0.5, false, 0},
        {1.0000009, 0.5000009, false, 1},
        {0.000003, 0, false, 0},
        {0, 0, false, 1},
        {0, 2, false, 0},
        {0, -2, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ZELTSectionAnalyser::getBulgeByArc({0, 0}, {c.chord, 0}, c.radius, c.clockwise), c.bulge,
                    1e-9)
            << c.chord << ' ' << c.radius;
    }
}

TEST(UnitFactors, KnownPairsConvertAndAreFoundAgainByTheirFactor)
{
    // Without a known factor the result is 1, and looking 1 up gives the target unit itself, or an
    // empty text for a null target.
    const struct
    {
        const wchar_t* from;
        const wchar_t* to;
        double factor;
        const wchar_t* unitFound;
    } cases[] = {
        {L"m", L"mm", 1000, L"m"},         {L"inch", L"mm", 25.4, L"in"},
        {L"foot", L"in", 12, L"ft"},       {L"cm", L"in", 1 / 2.54, L"cm"},
        {L"lb", L"kg", 0.45359237, L"lb"}, {L"G", L"lb", 0.002204622622, L"g"},
        {L"kG", L"kg", 1, L"kg"},          {L"m", L"ft", 1, L"ft"},
        {L"M", L"mm", 1, L"mm"},           {nullptr, L"mm", 1, L"mm"},
        {L"m", nullptr, 1, L""},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ZELTSectionAnalyser::calcCrossFactor(c.from, c.to), c.factor);
        EXPECT_STREQ(ZELTSectionAnalyser::getDbUnitsByFactor(c.factor + 1e-6, c.to), c.unitFound);
    }
    EXPECT_EQ(ZELTSectionAnalyser::getDbUnitsByFactor(25.40002, L"mm"), nullptr);
    EXPECT_EQ(ZELTSectionAnalyser::getDbUnitsByFactor(25.4, nullptr), nullptr);
}

TEST(UnitFactors, TheMeasuringSystemPicksTheTable)
{
    COMMON_JOBSET().metric = false;
    EXPECT_EQ(ZELTSectionAnalyser::getCoeff(L"mm"), 2.1166666666666667);
    // The settings are shared, so they are put back before the metric factors are checked and for
    // the tests that follow.
    ResetJobSettings();
    EXPECT_EQ(ZELTSectionAnalyser::getCoeff(L"mm"), 1000.0);
    EXPECT_EQ(ZELTSectionAnalyser::getCoeff(L"MM"), 1.0);
}

} // namespace
