#pragma once

// Ends a PDL run that loops by itself, which the language never does.

#include "pdl/detail/interpreter/ZELTPDLInterpreter.h"

#ifdef _WIN32

/// Windows has no interval timer of process time, and there the watchdog does nothing: only the seeds are
/// replayed there, and every one of them ends.
class Watchdog
{
public:
    explicit Watchdog(ZELTPDLInterpreter& /*interpreter*/) {}
};

#else

#include <atomic>
#include <csignal>
#include <sys/time.h>

/// Each time the process has worked for a while, the watched interpreter is told to end its run at the
/// next check of its stack, which every pass of a loop and every call makes, whatever it has read and
/// remembered before. The first telling may come before the run begins, which starts afresh, so it is told
/// again and again. A hang outside the interpreter's loops goes on, and libFuzzer reports it.
class Watchdog
{
public:
    explicit Watchdog(ZELTPDLInterpreter& interpreter)
    {
        s_interpreter = &interpreter;
        std::signal(SIGVTALRM, [](int) {
            if (ZELTPDLInterpreter* watched = s_interpreter.load(std::memory_order_relaxed))
                watched->endAtNextCheck();
        });
        SetTimer(kMicrosecondsOfWork);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    Watchdog(Watchdog&&) = delete;
    Watchdog& operator=(Watchdog&&) = delete;
    ~Watchdog()
    {
        SetTimer(0);
        s_interpreter = nullptr;
    }

private:
    static constexpr suseconds_t kMicrosecondsOfWork = 10'000;

    /// Every `microseconds` of work from now on; 0 stops it.
    static void SetTimer(suseconds_t microseconds)
    {
        const timeval period{.tv_sec = 0, .tv_usec = microseconds};
        const itimerval timer{.it_interval = period, .it_value = period};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }

    static inline std::atomic<ZELTPDLInterpreter*> s_interpreter = nullptr;
};

#endif
