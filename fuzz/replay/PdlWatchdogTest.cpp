// The watchdog of the PDL fuzzer ends every kind of loop that a text can make without end, with the
// syntax error of a run whose stack is spent.

#include "support/WatchedPdl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <sys/time.h>

namespace {

struct EndlessText
{
    const char* name;
    const wchar_t* text;
};

void PrintTo(const EndlessText& endless, std::ostream* stream)
{
    *stream << endless.name;
}

const EndlessText kEndlessTexts[] = {
    {"While", L"main(){ var i; i = 1; while (i > 0) { i = i - 0; } }"},
    {"WhileDrawing", L"var x; x = 0; while (1) { x = x + 1; LineTo(x, 0); }"},
    {"FlatWhile", L"main(){ while (1) ; }"},
    {"Do", L"main(){ do { } while (1); }"},
    {"DoDrawing", L"do { Circle(0, 0, 1); } while (1);"},
    {"For", L"main(){ var i; for (i = 0; i < 3; i = i + 0) { } }"},
    {"ForDrawing", L"var i; for (i = 0; i < 3; i = i + 0) { LineTo(i, i); }"},
    {"FlatFor", L"for (;7;;; 0)"},
    {"LoopInCall", L"main(){ f(); } f(){ while (1) { } }"},
    {"Recursion", L"main(){ f(60); } f(n){ if (n > 0) { f(n - 1); f(n - 1); } }"},
};

/// The process ends, as SIGPROF ends it by default, once it has worked for this long: far more than the
/// watchdog lets a run work.
constexpr time_t kSecondsOfWork = 3;

void LimitWork()
{
    const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = kSecondsOfWork, .tv_usec = 0}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

std::vector<std::wstring> MessagesOf(const WatchedRun& run)
{
    std::vector<std::wstring> messages;
    for (const ZELTString& message : run.messages)
        messages.emplace_back(message.View());
    return messages;
}

/// Exits with 0 when the run of `text` ended with a syntax error and nothing else.
[[noreturn]] void ExitWithVerdictOn(const wchar_t* text)
{
    LimitWork();
    const std::vector<std::wstring> messages = MessagesOf(RunWatched(text));
    const std::vector<std::wstring> expected = {L"Error in line 1 : syntax error",
                                                L"Internal error while interpreting line 1"};
    for (const std::wstring& message : messages)
        std::wcerr << message << L'\n';
    std::exit(messages == expected ? 0 : 1);
}

class PdlWatchdog : public testing::TestWithParam<EndlessText>
{};

/// The run goes on in a process of its own, so that a loop that is not ended fails the test.
TEST_P(PdlWatchdog, EndsTheRun)
{
    EXPECT_EXIT(ExitWithVerdictOn(GetParam().text), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Loops, PdlWatchdog, testing::ValuesIn(kEndlessTexts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
