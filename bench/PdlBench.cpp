// Running PDL: a whole profile from its text, and the passes of a loop.

#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "support/PdlScripts.h"

#include <benchmark/benchmark.h>

namespace {

/// Includes making the analyser and the cross section.
void RolledIFromText(benchmark::State& state)
{
    for (auto _ : state) {
        ZELTCrossSection crossSection;
        ZELTPDLAnalyser analyser;
        analyser.attachSection(&crossSection);
        if (analyser.setDefinition(PdlScripts::kRolledI) != 0)
            state.SkipWithError("the text has errors");
    }
}

/// An item is one pass.
void LoopWithCall(benchmark::State& state)
{
    constexpr const wchar_t* kLoop = LR"(
        f(a, b) { return a + b * 0.5; }
        main()
        {
            var i, w;
            w = 0;
            for (i = 0; i < n; i = i + 1) { w = f(w, i); }
        })";

    ZELTPDLAnalyser analyser;
    analyser.setConstant(L"n", static_cast<double>(state.range()));
    for (auto _ : state) {
        if (analyser.setDefinition(kLoop) != 0)
            state.SkipWithError("the text has errors");
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

BENCHMARK(RolledIFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoopWithCall)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
