// Runs the input as a PDL text, one character to a byte, then writes what it drew and runs that too.

#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "ZELTPDLPresenter.h"
#include "support/Fuzzer.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <string>

namespace {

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
