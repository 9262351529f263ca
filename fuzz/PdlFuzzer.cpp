// Runs the input as a PDL text, one character to a byte, then writes what it drew and runs that too.

#include "ZELTPDLPresenter.h"
#include "support/Fuzzer.h"
#include "support/WatchedPdl.h"

#include <algorithm>
#include <string>

namespace {

std::wstring TextOf(FuzzInput input)
{
    return {input.begin(), std::find(input.begin(), input.end(), 0)};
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
    const WatchedRun given = RunWatched(TextOf(input).c_str());
    given.drawn.getArea();
    RunWatched(DefinitionOf(given.drawn).GetString());
}
