#pragma once

// Ends a PDL script that loops by itself, which the language never does.

#include <string>

#ifdef _WIN32

/// Windows has no interval timer of process time, and there the watchdog does nothing: only the seeds are
/// replayed there, and every one of them ends.
class Watchdog
{
public:
    explicit Watchdog(const std::wstring& /*text*/) {}
};

#else

#include <algorithm>
#include <csignal>
#include <span>
#include <sys/time.h>

/// The interpreter reads its text in place: once the process has worked for a while, the watched text is
/// overwritten, and the next token is a syntax error. A hang that reads no tokens goes on, and libFuzzer
/// reports it.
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
    Watchdog(Watchdog&&) = delete;
    Watchdog& operator=(Watchdog&&) = delete;
    ~Watchdog() { SetTimer(0); }

private:
    static constexpr wchar_t kIllegalCharacter = L'#';
    static constexpr suseconds_t kMicrosecondsOfWork = 10'000;

    static void SetTimer(suseconds_t microseconds)
    {
        const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_usec = microseconds}};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }

    static inline std::span<wchar_t> s_text;
};

#endif
