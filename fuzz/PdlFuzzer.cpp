// Runs the input as a PDL text, one character to a byte, then writes what it drew and runs that too.

#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "ZELTPDLPresenter.h"
#include "support/Fuzzer.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/time.h>

namespace {

/// Ends a script that loops by itself, which the language never does. The interpreter reads its text in
/// place: once the time is up the text is overwritten, and the next token is a syntax error. A hang that
/// reads no tokens goes on, and libFuzzer reports it.
class Watchdog
{
public:
    explicit Watchdog(std::wstring& text)
    {
        s_text = text;
        std::signal(SIGVTALRM, [](int) { std::fill(s_text.begin(), s_text.end(), kIllegalCharacter); });
        SetTimer(kMicrosecondsOfWork);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { SetTimer(0); }

private:
    static constexpr wchar_t kIllegalCharacter = L'#';
    static constexpr long kMicrosecondsOfWork = 10'000;

    static void SetTimer(long microseconds)
    {
        const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_usec = microseconds}};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }

    static inline std::span<wchar_t> s_text;
};

/// A text without `main` is run from a copy, out of the watchdog's reach. So one that may loop becomes the
/// body of a `main`, unless it begins with its own.
std::wstring TextOf(FuzzInput input)
{
    const std::wstring text(input.begin(), std::find(input.begin(), input.end(), 0));
    const bool mayLoop = text.find(L"while") != text.npos || text.find(L"for") != text.npos;
    return mayLoop && !text.starts_with(L"main(") ? L"main(){" + text + L"}" : text;
}

ZELTCrossSection Run(std::wstring text)
{
    ZELTCrossSection crossSection;
    ZELTPDLAnalyser analyser;
    analyser.attachSection(&crossSection);

    const Watchdog watchdog(text);
    analyser.setDefinition(text.c_str());
    return crossSection;
}

ZELTString DefinitionOf(const ZELTCrossSection& crossSection)
{
    ZELTPDLPresenter presenter;
    presenter.attachSection(&crossSection);
    ZELTString text;
    Require(presenter.getDefinition(text, 0), "what was drawn can be written");
    return text;
}

} // namespace

void Fuzz(FuzzInput input)
{
    const ZELTCrossSection drawn = Run(TextOf(input));
    drawn.getArea();
    Run(DefinitionOf(drawn).GetString());
}
