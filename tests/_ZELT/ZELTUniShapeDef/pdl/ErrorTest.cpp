/*
 * Feeds faulty, oversized and damaged scripts to the analyser and checks the messages that come
 * back. Tables pair each mistake with its message and line, and each limit with a text that just
 * fits and one that is a step too large. Deep nesting runs on a thread with a small stack, so that
 * recursion which grows with the script would crash the test instead of passing unnoticed on a
 * large main stack.
 */
#include "PdlFixture.h"
#include "support/PdlScripts.h"

#include <functional>
#include <pthread.h>

namespace {

using PdlError = PdlFixture;

/// "v0,v1,v2"
std::wstring Names(int count)
{
    std::wstring names = L"v0";
    for (int index = 1; index < count; ++index)
        names += L",v" + std::to_wstring(index);
    return names;
}

/// As much as a Windows thread has unless its program asks for more.
constexpr std::size_t kStackKilobytes = 1024;

// Runs the work on a new thread and waits for it to end. The thread gets a pointer to the
// parameter `work`, and callers capture their locals by reference; both stay valid because of the
// join before the return.
void RunOnSmallStack(std::function<void()> work)
{
    // The lambda captures nothing, so it converts to the plain function pointer that
    // pthread_create takes.
    const auto run = [](void* function) -> void* {
        (*static_cast<std::function<void()>*>(function))();
        return nullptr;
    };

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kStackKilobytes * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST_F(PdlError, EachMistakeHasItsMessage)
{
    // Several rows fix scope and order as well as wording: a called function does not see the
    // locals of its caller, and comparisons do not chain, so the second `<` stands where a
    // semicolon is expected.
    const struct
    {
        const wchar_t* text;
        const wchar_t* message;
        int line = 1;
    } cases[] = {
        {L"y = 1;", L"not a variable <y>"},
        {L"main(a) { }", L"not a variable <a>"},
        {L"f() { return a; } main() { var a; f(); }", L"not a variable <a>"},
        {L"f() { } f();", L"not a variable <f>"},
        {L"var x; x = - -1;", L"syntax error"},
        {L"var x; x = /* c */ 5;", L"syntax error"},
        {L"var x;\nx = 1 +\n\n2;", L"syntax error", 4},
        {L"_putts(1);", L"syntax error"},
        {L"\n\nvar x; x = .5;", L"syntax error", 2},
        {L"var x; x = !1;", L"syntax error"},
        {L";\nStartGroup(\"a\nb\");", L"syntax error <Line feed inside string constant>", 2},
        {L"main() { \"a", L"syntax error <String not closed>"},
        {L"; /* a", L"syntax error <Comment not closed>"},
        {L"var x; x = 1 < 2 < 3;", L"semicolon expected"},
        {L"var x; x = 2 ^ 3;", L"semicolon expected"},
        {L"var x = 1;", L"semicolon expected"},
        {L"main() { var x, ; }", L"semicolon expected"},
        {L"var i; for (i = 0, i < 1; ) { }", L"semicolon expected"},
        {L"var i; for (i = 0; i < 1) { }", L"semicolon expected"},
        {L"Axis();", L"semicolon expected"},
        {L"LineTo(1);", L"semicolon expected"},
        {L"Face(1, 2, 3, 4, 5);", L"semicolon expected"},
        {L"var x; x = (1 + 2;", L"parentheses expected"},
        {L"LineTo;", L"parentheses expected <Missed '('>"},
        {L"LineTo(1, 2, 3);", L"parentheses expected <Missed ')'>"},
        {L"f() { } main() { f; }", L"parentheses expected <Missed _T('(')>"},
        {L"f(a b) { } main() { f(1); }", L"parentheses expected <Missed_T(')')>"},
        {L"main() { f(1); }\nf(a, b) { }", L"parameter error", 2},
        {L"main() { f(1, 2); f(1); }\nf(a, b) { }", L"parameter error", 2},
        {L"do { } Axis(0);", L"while expected <_T('do') without while>"},
        {L"do { return 1; } while (0);", L"while expected <_T('do') without while>"},
        {L"Axis('ab');", L"closing quote expected"},
        {L"main(", L"unbalanced parentheses"},
        {L"main() { for (;1; { } }", L"unbalanced parentheses"},
        {L"main() {\n{ }\n", L"unbalanced braces", 3},
        {L"main() { \x1A }", L"unbalanced braces"},
        {L"main(\x1A) { }", L"unbalanced parentheses"},
        {L"main() { if (0) }", L"unbalanced braces"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessagesOf(c.text), ParserError(c.message, c.line)) << std::wstring(c.text);
}

TEST_F(PdlError, LimitsAreReachedButNotExceeded)
{
    using TextOfSize = std::wstring (*)(int);
    const struct
    {
        // Builds a script that holds `size` of the limited thing. In the arguments row, f declares
        // no parameters, yet 31 arguments must run cleanly: surplus arguments are no mistake until
        // the limit is passed.
        TextOfSize text;
        int limit;
        const wchar_t* message;
    } cases[] = {
        {[](int size) { return L"var " + Repeated(L"a", size) + L";"; }, 32, L"syntax error <Name too long>"},
        {[](int size) { return Repeated(L"1", size) + L";"; }, 79, L"syntax error <Number too long>"},
        {[](int size) { return L"\"" + Repeated(L"a", size) + L"\";"; }, 79,
         L"syntax error <String too long>"},
        {[](int size) { return L"var " + Names(size) + L"; main() { }"; }, 100,
         L"syntax error <Too many global variables>"},
        {[](int size) { return L"main() { var " + Names(size) + L"; }"; }, 199, L"too many local variables"},
        {[](int size) { return L"f() { } main() { f(1" + Repeated(L",1", size - 1) + L"); }"; }, 31,
         L"parameter error <Too many arguments>"},
        {[](int size) {
             // f(99) calls itself down to f(1), which makes 99 calls on top of main. Each level
             // adds two blocks, parentheses and a return, so the call limit must be met before any
             // limit on nesting.
             return L"f(n) { if (n > 1) { if (1) { return 2 * (1 + (f(n - 1))); } } } main() { f(" +
                    std::to_wstring(size) + L"); }";
         },
         99, L"too many nested function calls"},
    };
    for (const auto& c : cases) {
        // The text that is one too large goes first, so the clean run after it also shows that an
        // error leaves the analyser usable.
        EXPECT_EQ(MessagesOf(c.text(c.limit + 1)), ParserError(c.message));
        RunCleanly(c.text(c.limit));
    }
}

/// Each call below draws the value of the one inside it, and with `main` 99 and 100 calls are active.
TEST_F(PdlError, RecursionWithinTheCallLimitRunsWhateverItsNesting)
{
    const struct
    {
        const wchar_t* function;
        // The depth n makes the n + 1 calls g(n) to g(0), and main adds one: 97 gives 99 active
        // calls and 98 gives 100.
        int depth;
    } cases[] = {
        {L"g(n) { if (n > 0) { Point(Sum(g(n - 1)), 0); } return n; }", 97},
        {L"g(n) { if (n > 0) { if (1) { Point(Sum(g(n - 1)), 0); } } return n; }", 98},
    };
    for (const auto& c : cases) {
        const std::wstring text =
            std::wstring(c.function) + L" main() { g(" + std::to_wstring(c.depth) + L"); }";
        RunOnSmallStack([&] { RunCleanly(text); });
        // g(0) draws nothing and the inner calls draw before the outer ones. A depth of 97
        // therefore shows 0, 1 and so on up to 96, which is 97 values.
        const Numbers shown = Shown();
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(c.depth)) << text;
        EXPECT_EQ(shown.back(), c.depth - 1) << text;
    }
}

TEST_F(PdlError, EndlessNestingIsASyntaxErrorAndNotAStackOverflow)
{
    for (const wchar_t* level : {L"x = (", L"x = ", L"x < 1 + 1 * -(", L"sin(", L"f(",
                                 L"DimLine(1 < 1 + 1 * -", L"if (1) ", L"do ", L"for (;1;) "}) {
        // Repeated a few times, `x = ` before the final 1 would be a valid chain of assignments.
        // At 50,000 levels the depth itself has to be refused, with an ordinary message.
        const std::wstring text = L"var x; f(a) { } main() { " + Repeated(level, 50'000) + L"1; }";
        RunOnSmallStack(
            [&] { EXPECT_EQ(MessagesOf(text), ParserError(L"syntax error")) << std::wstring(level); });
    }
    // Moderate nesting must still work, so the depth guard may not be set below 500 parentheses.
    EXPECT_EQ(NumberOf(Repeated(L"(", 500) + L"1" + Repeated(L")", 500)), 1.0);
}

TEST_F(PdlError, EveryCutAndEveryDamagedCharacterEndsInMessagesAtWorst)
{
    const std::wstring script = PdlScripts::kTube;
    // Tries each proper prefix of the script, the empty one included, and each character replaced
    // in turn by one that opens, closes or separates something. \x1A is among them because the
    // parser reports it like the end of the text.
    for (std::size_t index = 0; index < script.size(); ++index) {
        EXPECT_LE(MessagesOf(script.substr(0, index)).size(), 2U);
        for (const wchar_t damage : std::wstring_view(L"\"'(){},;\n\x1A"))
            EXPECT_LE(MessagesOf(std::wstring(script).replace(index, 1, 1, damage)).size(), 2U);
    }
    // The undamaged script has to run cleanly on the same analyser after all those failures.
    RunCleanly(script);
}

} // namespace
