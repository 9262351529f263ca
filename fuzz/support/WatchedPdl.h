#pragma once

// Runs a PDL text in the steps of `ZELTPDLAnalyser::setDefinition`, with the watchdog on the interpreter,
// which the analyser keeps to itself.

#include "Watchdog.h"
#include "ZELTCrossSection.h"
#include "pdl/detail/ZELTPDLContext.h"

struct WatchedRun
{
    ZELTCrossSection drawn;
    KvArray<ZELTString> messages;
};

inline WatchedRun RunWatched(const wchar_t* text)
{
    WatchedRun run;
    ZELTPDLContext context;
    const Watchdog watchdog(context.interpreter());
    context.beginDrawing(&run.drawn);
    context.interpreter().attachErrorList(&run.messages);
    context.interpreter().run(text);
    context.endDrawing();
    return run;
}
