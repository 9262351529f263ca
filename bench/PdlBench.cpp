// Running PDL: a whole profile from its text, the passes of a loop, and a text of many functions; setting
// many constants.

#include "ZELTCrossSection.h"
#include "ZELTPDLAnalyser.h"
#include "support/PdlScripts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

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

/// A text of as many functions, named alike and each called once, in a random order.
void ManyFunctionsNamedAlike(benchmark::State& state)
{
    const int count = static_cast<int>(state.range());
    std::vector<int> calls(count);
    std::iota(calls.begin(), calls.end(), 0);
    std::shuffle(calls.begin(), calls.end(), std::mt19937(count));

    std::wstring text;
    for (int index = 0; index < count; ++index)
        text += L"part" + std::to_wstring(index) + L"x(a) { return a + 1; }\n";
    text += L"main()\n{\n    var v;\n    v = 0;\n";
    for (const int index : calls)
        text += L"    v = part" + std::to_wstring(index) + L"x(v);\n";
    text += L"}\n";

    ZELTPDLAnalyser analyser;
    for (auto _ : state) {
        if (analyser.setDefinition(text.c_str()) != 0)
            state.SkipWithError("the text has errors");
    }
}

/// Constants named alike, set one after the other into a new analyser.
void SetManyConstants(benchmark::State& state)
{
    std::vector<std::wstring> names;
    for (int index = 0; index < state.range(); ++index)
        names.push_back(L"c" + std::to_wstring(index));
    for (auto _ : state) {
        ZELTPDLAnalyser analyser;
        for (const std::wstring& name : names)
            analyser.setConstant(name.c_str(), 1.0);
    }
}

BENCHMARK(RolledIFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoopWithCall)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ManyFunctionsNamedAlike)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SetManyConstants)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
