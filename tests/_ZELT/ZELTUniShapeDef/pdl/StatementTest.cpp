/*
 * Checks how scripts run, by the points they make: each case pairs a text with the numbers that
 * its `Point` calls must leave, in order. The cases of a test run one after another on the same
 * analyser and cross section, so a run must clear the points of the one before. The last test pins
 * down the state that does carry over.
 */
#include "PdlFixture.h"

namespace {

class PdlStatement : public PdlFixture
{
protected:
    struct Case
    {
        const wchar_t* text;
        Numbers shown;
    };

    void ExpectShown(std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
            EXPECT_EQ(ShownBy(c.text), c.shown) << std::wstring(c.text);
    }
};

TEST_F(PdlStatement, ConditionsPickTheirBodies)
{
    // A text holds unless it is empty, so "0" does; 0/0 holds too, and an empty condition does
    // not. The brace inside the string must not end the skipped body.
    ExpectShown({
        {L"if (2) { Point(1,0); } else { Point(2,0); } Point(3,0);", {1, 3}},
        {L"if (0) { if (1) { Point(1,0); } } else { Point(2,0); } Point(3,0);", {2, 3}},
        {L"if (0) { Point(1,0); } Point(3,0);", {3}},
        {L"if (0) { } else if (1) { Point(2,0); } Point(3,0);", {2, 3}},
        {L"if (\"0\") { Point(1,0); } if (\"\") { Point(2,0); } if (0/0) { Point(3,0); } if () { Point(4,0); "
         L"}",
         {1, 3}},
        {L"if (0) { StartGroup(\"}\"); } Point(1,0);", {1}},
    });
}

TEST_F(PdlStatement, ASkippedBodyWithoutBracesTakesTheRestOfItsBlock)
{
    // When the condition fails, everything up to the end of the enclosing block is skipped, so the
    // second script loses its third point as well.
    ExpectShown({
        {L"if (1) Point(1,0); Point(2,0);", {1, 2}},
        {L"Point(1,0); if (0) Point(2,0); Point(3,0);", {1}},
    });
}

TEST_F(PdlStatement, LoopsRepeatWhileTheirConditionHolds)
{
    // An empty condition does not hold, so the last loop skips its body altogether and only 9 is
    // shown.
    ExpectShown({
        {L"var i; i = 0; while (i < 2) { Point(i,0); i = i + 1; } Point(9,0);", {0, 1, 9}},
        {L"var i; i = 5; do { Point(i,0); i = i + 1; } while (i < 7); do { Point(i,0); } while (0);",
         {5, 6, 7}},
        {L"var i, j; for (i = 1; i < 3; i = (i + 1)) { for (j = 0; j < i; j = j + 1) { Point(10*i + j,0); } "
         L"}",
         {10, 20, 21}},
        {L"var i; i = 1; for (;i < 3;) { Point(i,0); i = i + 1; }", {1, 2}},
        {L"var i; for (i = 0;;i = i + 1) { Point(i,0); } Point(9,0);", {9}},
    });
}

TEST_F(PdlStatement, FunctionsTakeArgumentsByValueAndHaveTheirOwnLocals)
{
    // In the first script the spare argument 9 is dropped and 5 - 2 = 3 is returned, while the
    // caller's `a` stays 5. In the fourth, `var g` makes a local that hides the global, which `f`
    // still reads as 1; declaring it again sets it back to 0.
    ExpectShown({
        {L"f(a, b) { a = a - b; return a; } main() { var a; a = 5; Point(f(a, 2, 9), 0); Point(a, 0); }",
         {3, 5}},
        {L"main() { Point(f(f(9, 1), f(5, 2)), 0); } f(a, b) { return a - b; } f(a) { return 0; }", {5}},
        {L"f(n) { if (n < 2) { return n; } else { return f(n - 1) + f(n - 2); } } main() { Point(f(10), 0); "
         L"}",
         {55}},
        {L"var g; f() { return g; } main() { g = 1; var g; g = 2; Point(f(), 0); var g; Point(g, 0); }",
         {1, 0}},
        {L"f() { return \"1\"; } main() { Point(f() + 2, 0); }", {12}},
        {L"sin(a) { return 9; } main() { var CW; CW = 3; Point(sin(0) + CW, 0); }", {3}},
        {L"Point(1,0); main() { Point(2,0); } Point(3,0);", {2}},
    });
}

/// Far more functions than the names' ends tell apart: each is found, and of two of one name the first
/// counts, whether it was defined among the first few or among the many.
TEST_F(PdlStatement, EachOfManyFunctionsNamedAlikeIsFound)
{
    constexpr int kFunctions = 600;
    std::wstring text;
    for (int index = 0; index < kFunctions; ++index) {
        const std::wstring number = std::to_wstring(index);
        text += L"part" + number + L"x(a) { return a + " + number + L"; }\n";
    }
    text +=
        L"part7x(a) { return -1; } part450x(a) { return -1; }\n"
        L"main() { Point(part7x(0), 0); Point(part450x(0), 0); Point(part599x(1), 0); Point(part0x(2), 0); "
        L"Point(part300x(0), 0); }";
    EXPECT_EQ(ShownBy(text), (Numbers{7, 450, 600, 2, 300}));
}

TEST_F(PdlStatement, APlaceInTheTextNamesWhatIsVisibleEachTimeItRuns)
{
    // A name must not be bound to its place for good: in the first script the same `g` is the
    // global 7 on the first pass and the local 3 on the second.
    ExpectShown({
        {L"var g; main() { var i; g = 7; for (i = 0; i < 2; i = i + 1) { Point(g, 0); var g; g = 3; } }",
         {7, 3}},
        {L"var g; f() { return g; } main() { var i; for (i = 0; i < 2; i = i + 1) { g = i + 5; var g; } "
         L"Point(f(), 0); }",
         {5}},
        {L"f(a) { return a; } main() { Point(f(1, 2), 0); Point(f(3), 0); }", {1, 3}},
        {L"f(c) { var r; if (c) { var r; r = 1; } r = r + 10; return r; } "
         L"main() { Point(f(1), 0); Point(f(0), 0); Point(f(1), 0); }",
         {11, 10, 11}},
        {L"f(n) { var t; t = n; if (n > 0) { f(n - 1); } Point(t, 0); } main() { f(2); }", {0, 1, 2}},
    });
}

TEST_F(PdlStatement, ReturnAndEndStopOnlyTheInnermostBody)
{
    // A return in a loop ends that pass but not the loop, so the second script counts to 3 before
    // 9 is handed back. In the last, `g` returns nothing and yields the 5 that `f` left, while the
    // bare return in `h` sums to 0.
    ExpectShown({
        {L"f() { if (1) { return 5; Point(1,0); } Point(2,0); return 7; } main() { Point(f(),0); }", {1, 5}},
        {L"f() { var i; i = 0; while (i < 3) { i = i + 1; Point(i,0); return 9; } } main() { Point(f(),0); }",
         {1, 2, 3, 9}},
        {L"var i; for (i = 0; i < 2; i = i + 1) { Point(i,0); end; Point(9,0); }", {0, 1}},
        {L"Point(1,0); end; Point(2,0);", {1}},
        {L"f() { return 5; } g() { end; } h() { return; } main() { f(); Point(g(),0); Point(Sum(h()),0); }",
         {5, 0}},
    });
}

TEST_F(PdlStatement, EmptyLinesAndCommentsAreHarmlessBetweenStatements)
{
    ExpectShown({
        {L"Point(1,0);\r\n\r\n\r\n/* a\n} */\n7; \"x\" Point(2,0); /* b */", {1, 2}},
        {L"main() { Point(1,0); /* a */} /* b */", {1}},
        {L"main() { Point(1,0); }\n\x1A#", {1}},
        {L"Point(1 /* 1\" */, 0);", {1}},
        {L"main()\n\n{ Point(1,0); }", {}},
    });
}

TEST_F(PdlStatement, GlobalSlotsAndTheResultOutliveARun)
{
    RunCleanly(L"var a, b; main() { a = 1; b = 2; return 3; }");
    // `c` takes the slot of `a` and finds 1 in it, `b` can still be read although this text does
    // not declare it, and `f` yields the 3 that the earlier `main` returned. The name `a` is gone
    // afterwards.
    EXPECT_EQ(ShownBy(L"var c; f() { } main() { Point(c,0); Point(b,0); Point(f(),0); }"),
              (Numbers{1, 2, 3}));
    EXPECT_EQ(MessagesOf(L"a;"), ParserError(L"not a variable <a>"));
}

} // namespace
