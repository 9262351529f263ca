/*
 * Pins the edges of wide-text handling: number prefixes, null and overflowing input, conversion to
 * UTF-8, and how CString formats, compares and cuts.
 */
#include "CString.h"
#include "WinText.h"

#include <gtest/gtest.h>

TEST(WideNumbers, ReadTheLongestDecimalPrefix)
{
    const struct
    {
        const wchar_t* text;
        double real;
        // Read separately from `real`: in "-12.5e1x" it stops at the point and gives -12, not
        // -125. Values beyond 32 bits clamp to the nearer limit.
        long whole;
    } cases[] = {
        {L" \t-12.5e1x", -125.0, -12},
        {L".5", 0.5, 0},
        {L"7e", 7.0, 7},
        {L"1,5", 1.0, 1},
        {L"0x10", 0.0, 0},
        {L"inf", 0.0, 0},
        {L"-nan", 0.0, 0},
        {nullptr, 0.0, 0},
        {L"4294967296", 4294967296.0, 2147483647},
        {L"-1000000000000000000000", -1e21, -2147483648},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WideToDouble(c.text), c.real) << c.text;
        EXPECT_EQ(WideToLong(c.text), c.whole) << c.text;
    }
}

TEST(WideText, ConvertsToUtf8)
{
    EXPECT_EQ(WideToUtf8(L"a\u00E4\u20AC\U0001F3D7"), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8F\x97");
    // A surrogate without its partner becomes U+FFFD.
    EXPECT_EQ(WideToUtf8(std::wstring(1, wchar_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(CString, FormatsTextsOfAnyLengthAndItself)
{
    CString text = std::wstring(500, L'\u00E4');
    // The text is its own argument, so its old content must be read before it is replaced.
    text.Format(L"%ls %d %f", text.GetString(), -3, 0.5);
    EXPECT_EQ(text.Mid(499).View(), L"\u00E4 -3 0.500000");
}

TEST(CString, ComparesAndCutsWithinItsBounds)
{
    const CString text = L"12*Bar";
    EXPECT_EQ(text.CompareNoCase(L"12*bAR"), 0);
    EXPECT_LT(text.CompareNoCase(L"12*bars"), 0);
    EXPECT_EQ(text.Find(L"*"), 2);
    EXPECT_EQ(text.Find(L"*", 3), -1);
    EXPECT_EQ(text.Left(99), text);
    // Counts and positions out of range are clamped.
    EXPECT_TRUE(text.Left(-1).IsEmpty());
    EXPECT_TRUE(text.Mid(99).IsEmpty());
}
