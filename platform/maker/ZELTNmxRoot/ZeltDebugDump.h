#pragma once

#include "ZELTNmxRoot_export.h"
#include "ZELTString.h"

/// The trace of one operation, written as one line to `std::clog` when the dump ends.
class ZELTNMXROOT_EXPORT ZeltDebugDump
{
public:
    /// `name`, which may be null, heads the line. Unless `isStarted`, nothing is written without `Start`.
    ZeltDebugDump(const wchar_t* name, bool isStarted) : m_line(name), m_isStarted(isStarted) {}
    ZeltDebugDump(const ZeltDebugDump&) = delete;
    ZeltDebugDump& operator=(const ZeltDebugDump&) = delete;
    ~ZeltDebugDump();

    /// Starts the trace if need be, and adds `text` to it.
    void Start(const ZELTString& text);

private:
    ZELTString m_line;
    bool m_isStarted;
};
