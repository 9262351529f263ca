/*
 * Gathers text in one line and writes it from the destructor, if started.
 */
#include "ZeltDebugDump.h"

#include "WinText.h"

#include <iostream>

ZeltDebugDump::~ZeltDebugDump()
{
    if (m_isStarted)
        std::clog << WideToUtf8(m_line.View()) << '\n';
}

void ZeltDebugDump::Start(const ZELTString& text)
{
    m_isStarted = true;
    m_line += text;
}
