// Joining is to be linear in the number of bars.

#include "Host.h"
#include "HwISvAlgo.h"
#include "ZelrObject.h"

#include <benchmark/benchmark.h>

namespace {

/// Bars that climb like stairs, each lapping the one before it.
std::vector<std::unique_ptr<ZelrObject>> MakeStairs(int count)
{
    constexpr double kStep = 1000.0;
    // Each end runs this far past its step, so neighbours overlap by twice as much: bar 0 ends at
    // x = 1100 and bar 1 begins at x = 900, both at y = 1000.
    constexpr double kHalfLap = 100.0;

    std::vector<std::unique_ptr<ZelrObject>> bars;
    for (int index = 0; index < count; ++index) {
        const double start = index * kStep;
        const double end = start + kStep;
        const double riser = start + kStep / 2;
        bars.push_back(ZelrObject::Create(ZELR_OBJ_BAR));
        ZelrPolygon(
            {{start - kHalfLap, start, 0}, {riser, start, 0}, {riser, end, 0}, {end + kHalfLap, end, 0}})
            .StoreIn(bars.back().get());
    }
    return bars;
}

void JoinBars(benchmark::State& state)
{
    // Declared first and so destroyed last, after the bars and the chain.
    Host host;
    host.Load(L"ZELRNmxAlgo.nmx");
    HwISvAlgo* algo = HwISvAlgo::Find();

    const auto bars = MakeStairs(static_cast<int>(state.range(0)));
    // Borrowed pointers: `bars` keeps ownership and has to outlive the chain.
    std::vector<HwIData*> chain;
    for (const auto& bar : bars)
        chain.push_back(bar.get());

    for ([[maybe_unused]] auto iteration : state) {
        // A new target for each pass keeps earlier results out; making and destroying it is timed
        // too.
        const std::unique_ptr<ZelrObject> target = ZelrObject::Create(ZELR_OBJ_BARLAP);
        if (algo->JoinBars(target.get(), chain) != HwISvAlgo::kSuccess)
            state.SkipWithError("the bars do not join");
    }
}

// Ten times the bars should take about ten times as long; quadratic joining would take about a
// hundred.
BENCHMARK(JoinBars)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
