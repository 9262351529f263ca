/*
 * Checks that length texts become numbers in the base unit, that conversion with an unknown unit
 * fails but still hands the input back, and that printed values carry no padding.
 */
#include "ZELTJobSettings.h"
#include "ZeltUnit.h"

#include <gtest/gtest.h>

TEST(Units, TextsAreReadAsBaseLengths)
{
    EXPECT_EQ(ZeltUnit::Text2BaseLength(L"-12.5"), -12.5);
    EXPECT_EQ(ZeltUnit::Text2BaseLength(L" 2.5 cm "), 25.0);
    for (const wchar_t* text : {L"", L"cm", L"3 yards", L"1e999"})
        EXPECT_FALSE(ZeltUnit::Text2BaseLength(text)) << text;

    // The metric flag is shared job state, hence the reset at the end. While it is off, 2ft reads
    // as 24.
    COMMON_JOBSET().metric = false;
    EXPECT_DOUBLE_EQ(ZeltUnit::Text2BaseLength(L"2ft").value_or(0.0), 24.0);
    ResetJobSettings();
}

TEST(Units, UnknownUnitLeavesTheValueUnconverted)
{
    double result = 0.0;
    EXPECT_TRUE(ConvertLengthValue(L"mm", L"m", 250.0, result));
    EXPECT_DOUBLE_EQ(result, 0.25);
    EXPECT_FALSE(ConvertLengthValue(L"mm", L"ell", 250.0, result));
    EXPECT_EQ(result, 250.0);
}

TEST(Units, DisplayTextHasNoTrailingZeros)
{
    EXPECT_EQ(ZeltUnit::BaseValue2Text(100.0, ZeltUnit::kLength).View(), L"100");
    EXPECT_EQ(ZeltUnit::BaseValue2Text(-0.25, ZeltUnit::kLength).View(), L"-0.25");
    EXPECT_EQ(ZeltUnit::BaseValue2Text(-1e-9, ZeltUnit::kLength).View(), L"0");
}
