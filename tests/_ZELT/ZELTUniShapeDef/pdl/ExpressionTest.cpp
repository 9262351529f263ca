/*
 * Evaluates single expressions of the script language and checks the number or the text they give.
 * Numbers come back through the fixture's helpers, texts through the value string of a dimension
 * line that the expression is drawn into. The tables cover literals, operators, comparisons,
 * shifts, strings, number formatting, assignments, built-in functions and constants. Many rows pin
 * down results that differ from C++, so a change to the evaluator that looks like a tidy-up may
 * alter what existing scripts draw.
 */
#include "PdlFixture.h"

#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// -2147483648, which is also what int() gives for a number that is not finite or does not fit into
// 32 bits.
constexpr double kSmallestInteger = std::numeric_limits<std::int32_t>::min();

class PdlExpression : public PdlFixture
{
protected:
    // What TextOf returns for an expression without a value, to tell it from one whose value is an
    // empty text.
    static constexpr const wchar_t* kNoValue = L"(no value)";

    struct NumberCase
    {
        const wchar_t* expression;
        double number;
    };

    // Holds strings of its own, unlike NumberCase, because some rows are put together at run time
    // with Repeated.
    struct TextCase
    {
        std::wstring expression;
        std::wstring text;
    };

    void ExpectNumbers(std::initializer_list<NumberCase> cases)
    {
        for (const NumberCase& c : cases)
            EXPECT_EQ(NumberOf(c.expression), c.number) << std::wstring(c.expression);
    }

    void ExpectTexts(std::initializer_list<TextCase> cases)
    {
        for (const TextCase& c : cases)
            EXPECT_EQ(TextOf(c.expression), c.text) << c.expression;
    }

private:
    /// The length of the dimension line tells whether the expression has a value.
    std::wstring TextOf(const std::wstring& expression)
    {
        // The expression is compared with itself to give the length: 1 if it has a value, but 0
        // for one such as `()`, since a comparison without a value on one side answers 0. The
        // parentheses keep it a single operand of `==`. It is evaluated three times per run.
        RunCleanly(L"DimLine(lin,0,0,0,0, (" + expression + L") == (" + expression + L"), " + expression +
                   L");");
        ZELTSectionDimLine line;
        crossSection.getDimLineAt(0, line);
        return line.getLength() != 0.0 ? line.getValueString() : kNoValue;
    }
};

TEST_F(PdlExpression, LiteralsAreReadByTheirPointOrTheirX)
{
    // Without a point or an x a literal is a whole number: 012 is not octal, 1e3 stops at the 1,
    // and 3000000000 is held at the largest 32-bit integer. A sign ends the literal, so 1.e-3 is 1
    // - 3 = -2. In hexadecimal the digits before the x do not count, a letter such as G stands as
    // a zero digit, and the lowest 32 bits are kept as a signed number.
    ExpectNumbers({
        {L"012", 12},
        {L"12abc", 12},
        {L"1e3", 1},
        {L"1.5e3", 1500},
        {L"1.e-3", -2},
        {L"3000000000", 2147483647},
        {L"3000000000.", 3e9},
        {L"1.e999", INFINITY},
        {L"1.5\u0135", 1.5},
        {L"0x10", 16},
        {L"7XfF", 255},
        {L"0xFFFFFFFF", -1},
        {L"0x1G2", 0x102},
        {L"0x100000002", 2},
        {L"0x1.8", 0},
        {L"'A'", 65},
        {L"' '", 32},
        {L"'''", 39},
    });
}

TEST_F(PdlExpression, OperatorsBindAndAssociateInTheirLevels)
{
    // Shifts bind more loosely than sums, so 1 + 1 << 1 + 1 is 2 << 2 = 8. Division keeps
    // fractions, and a remainder takes the sign of its left operand.
    ExpectNumbers({
        {L"2 + 3 * 4", 14},
        {L"(2 + 3) * 4", 20},
        {L"10 - 3 - 2", 5},
        {L"40 / 4 / 4", 2.5},
        {L"-7 % 3", -1},
        {L"7.5 % -2", 1.5},
        {L"2 * -3", -6},
        {L"2 - -3", 5},
        {L"+4", 4},
        {L"1 + 1 << 1 + 1", 8},
        {L"3 == 1 + 2", 1},
        {L"/*c*/5", 5},
        {L"1 +\r\n\t2", 3},
        {L"1 + 1\n\n7", 2},
    });
}

TEST_F(PdlExpression, ComparisonsGiveOneOrZero)
{
    const struct
    {
        const wchar_t* left;
        const wchar_t* right;
        // In the order <, <=, >, >=, ==, !=. `<=` means "not greater" and `>=` "not less", so both
        // hold for 0/0 although neither `<` nor `==` does. Two strings compare as text, which puts
        // "10" before "9", but against a number "10" counts as 10.
        Numbers answers;
    } cases[] = {
        {L"1", L"2", {1, 1, 0, 0, 0, 1}},          {L"2", L"2", {0, 1, 0, 1, 1, 0}},
        {L"1/0", L"1/0", {0, 1, 0, 1, 1, 0}},      {L"0/0", L"1", {0, 1, 0, 1, 0, 1}},
        {L"\"10\"", L"\"9\"", {1, 1, 0, 0, 0, 1}}, {L"\"a\"", L"\"A\"", {0, 0, 1, 1, 0, 1}},
        {L"\"10\"", L"9", {0, 0, 1, 1, 0, 1}},     {L"()", L"1", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Numbers answers;
        for (const std::wstring comparison : {L"<", L"<=", L">", L">=", L"==", L"!="})
            answers.push_back(NumberOf(c.left + comparison + c.right));
        EXPECT_EQ(answers, c.answers) << std::wstring(c.left) << std::wstring(c.right);
    }
}

TEST_F(PdlExpression, ShiftsWorkOnBitsAndOnCharacters)
{
    // The left number loses its fraction, so 2.9 << 2 is 2 << 2 = 8, and the count works modulo
    // 32, so 33 shifts by 1. A count of zero or less leaves the number as it is, fraction
    // included.
    ExpectNumbers({
        {L"2.9 << 2", 8},
        {L"1 << 33", 2},
        {L"1 << 31", kSmallestInteger},
        {L"-8 >> 1", -4},
        {L"2.5 << 0", 2.5},
        {L"2.5 >> -1", 2.5},
        {L"1 << \"0.3e1\"", 8},
        {L"1 << 1/0", 1},
        {L"0/0 >> 31", -1},
    });
    // On a string `<<` drops characters from the front and `>>` from the end; a count at or beyond
    // its length leaves an empty text.
    ExpectTexts({
        {L"\"abcd\" << 1", L"bcd"},
        {L"\"abcd\" >> 3", L"a"},
        {L"\"abcd\" << 9", L""},
        {L"\"abcd\" >> 4", L""},
        {L"1 << ()", kNoValue},
    });
}

TEST_F(PdlExpression, TheLeftOperandDecidesHowAStringIsUsed)
{
    // A string on the left joins the right side as text. A number on the left reads as much of the
    // string as forms a decimal number: " 2.5e1m" is 25, while "0x10", "inf" and "nan" add 0.
    // Texts arrive cut to 32 characters, so thirty letters followed by 1234 keep just the 12.
    ExpectTexts({
        {L"\"ab\" + \"cd\"", L"abcd"},
        {L"\"x=\" + 2.5", L"x=2.5"},
        {L"1 + \" 2.5e1m\"", L"26"},
        {L"6 / \"4\"", L"1.5"},
        {L"1 + \"0x10\" + \"inf\" + \"nan\"", L"1"},
        {L"+\"a\"", L"a"},
        {L"\")\" + \";\"", L");"},
        {L"\"" + Repeated(L"a", 40) + L"\"", Repeated(L"a", 32)},
        {L"\"" + Repeated(L"a", 30) + L"\" + 1234", Repeated(L"a", 30) + L"12"},
        {L"\"6\" - 1", kNoValue},
        {L"\"6\" * 1", kNoValue},
        {L"-\"6\"", kNoValue},
        {L"1 + ()", kNoValue},
        {L"() + \"a\"", kNoValue},
    });
}

TEST_F(PdlExpression, NumbersBecomeTextWithFifteenDigits)
{
    // Numbers from 0.1 up to below 1e15 are written plainly, others with an exponent of at least
    // three digits. Rounding to fifteen digits comes before that choice: 0.09999999999999999
    // becomes 0.1, and 999999999999999.9 becomes 1.e+015.
    ExpectTexts({
        {L"0", L"0"},
        {L"500", L"500"},
        {L"0.5", L"0.5"},
        {L"-123.456", L"-123.456"},
        {L"0.05", L"5.e-002"},
        {L"2 / 3", L"0.666666666666667"},
        {L"1.0e14", L"100000000000000"},
        {L"1.0e15", L"1.e+015"},
        {L"-1.25e120", L"-1.25e+120"},
        {L"0.09999999999999999", L"0.1"},
        {L"999999999999999.9", L"1.e+015"},
    });
}

TEST_F(PdlExpression, AssignmentsChainAndVariablesAreReadAsNumbers)
{
    // An assignment gives its value and the left operand is evaluated first, so (a = 5) + a is 10.
    EXPECT_EQ(ShownBy(L"var a, b; a = b = 3; Point(a + b, 0); Point((a = 5) + a, 0);"), (Numbers{6, 10}));
    EXPECT_EQ(
        ShownBy(L"var a; Point(a, 0); a = \"ab\"; Point(a + 1, 0); a = \"1\" + \"2\"; Point(a + 1, 0);"),
        (Numbers{0, 1, 13}));
    EXPECT_EQ(ShownBy(L"var If, x_1.y, \u017Celbet; If = 1; x_1.y = 2; \u017Celbet = 4; Point(If + x_1.y + "
                      L"\u017Celbet, 0);"),
              Numbers{7});
}

TEST_F(PdlExpression, AssigningToAConstantIsReportedAndTheRunGoesOn)
{
    EXPECT_EQ(MessagesOf(L"Point(hole = 3, 0); Point(hole, 0);"), Messages{L"Can't assign to constant!"});
    // The refused assignment still gives 3 as its value, but `hole` keeps its 1.
    EXPECT_EQ(Shown(), (Numbers{3, 1}));
}

TEST_F(PdlExpression, MathematicalBuiltinsComputeWhatTheyAreNamedFor)
{
    using KvGe::kPi;
    // atan2 takes arguments as small as 0.0000009 for zero but not 0.000002, hence exactly -kPi /
    // 2 in one row and 0 in the next. Sum skips arguments without a value and accepts a trailing
    // comma.
    const NumberCase cases[] = {
        {L"sin(M_PI / 6)", 0.5},
        {L"cos(M_PI / 3)", 0.5},
        {L"tan(M_PI_4)", 1},
        {L"asin(0.5)", kPi / 6},
        {L"acos(0.5)", kPi / 3},
        {L"atan(1)", kPi / 4},
        {L"sinh(M_LN2)", 0.75},
        {L"cosh(M_LN2)", 1.25},
        {L"tanh(M_LN2)", 0.6},
        {L"exp(M_LN10)", 10},
        {L"log(M_E)", 1},
        {L"log10(1000)", 3},
        {L"sqrt(\"6.25\")", 2.5},
        {L"floor(-1.5)", -2},
        {L"ceil(1.2)", 2},
        {L"abs(-1.5)", 1.5},
        {L"hypot(3, 4)", 5},
        {L"todeg(M_PI_2)", 90},
        {L"torad(180)", kPi},
        {L"int(-2.9)", -2},
        {L"int(0/0)", kSmallestInteger},
        {L"int(3.0e9)", kSmallestInteger},
        {L"atan2(1, -1)", 0.75 * kPi},
        {L"atan2(1, 0)", kPi / 2},
        {L"atan2(-0.000002, 0.0000009)", -kPi / 2},
        {L"atan2(0.0000009, -0.0000009)", 0},
        {L"Sum()", 0},
        {L"Sum(1, (), Sum(2, \"3\"),)", 6},
        {L"LineTo(1, 2)", 0},
    };
    for (const NumberCase& c : cases)
        EXPECT_NEAR(NumberOf(c.expression), c.number, 1e-12) << std::wstring(c.expression);
}

TEST_F(PdlExpression, ConstantsHaveTheirValues)
{
    ExpectNumbers({
        {L"M_LOG2E", std::numbers::log2e},
        {L"M_LOG10E", std::numbers::log10e},
        {L"M_1_PI", std::numbers::inv_pi},
        {L"M_2_PI", 2 * std::numbers::inv_pi},
        {L"M_1_SQRTPI", std::numbers::inv_sqrtpi},
        {L"M_2_SQRTPI", 2 * std::numbers::inv_sqrtpi},
        {L"M_SQRT2", std::numbers::sqrt2},
        {L"M_SQRT_2", std::numbers::sqrt2 / 2},
        {L"M_DEG2RAD", 0.017453292519943295},
        {L"M_RAD2DEG", 57.29577951308232},
    });

    // Stored texts also give the flags as plain numbers.
    const struct
    {
        std::vector<const wchar_t*> names;
        // The name at position i has the value i * step, so stp16 is 2 * 256 = 512. The larger
        // steps keep flags of different kinds apart when they are added: show, angle and delta
        // make 1 + 2 + 4 = 7.
        double step;
    } series[] = {
        {{L"false", L"true"}, 1},
        {{L"ext", L"hole"}, 1},
        {{L"CW", L"CCW"}, 1},
        {{L"set", L"show"}, 1},
        {{L"bsSolid", L"bsClear", L"bsHorizontal", L"bsVertical", L"bsFDiagonal", L"bsBDiagonal", L"bsCross",
          L"bsDiagCross"},
         1},
        {{L"auto", L"in", L"out1", L"out2"}, 1},
        {{L"EXTENT", L"TOP", L"BOTTOM", L"LEFT", L"RIGHT"}, 1},
        {{L"coord", L"angle"}, 2},
        {{L"value", L"delta"}, 4},
        {{L"stp4", L"stp8", L"stp16", L"stp32"}, 256},
        {{L"lin", L"rad"}, 256},
        {{L"va", L"av"}, 512},
        {{L"up", L"down"}, 1024},
    };
    for (const auto& flags : series) {
        for (std::size_t index = 0; index < flags.names.size(); ++index)
            ExpectNumbers({{flags.names[index], flags.step * static_cast<double>(index)}});
    }
}

} // namespace
