// Extruding a slab with round holes, taking its top view and comparing it with a turned copy.

#include "ZelxGeBodyComparator.h"
#include "ZelxGeTopViewContourAnalyzer.h"
#include "support/Members.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kThickness = 200.0;

ZelxComposedProfile SlabOf(const benchmark::State& state)
{
    return PerforatedSlab(static_cast<int>(state.range()));
}

void MakeSlab(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(SlabOf(state));
    control.SetExtrusion(KvGeVector3d(0, 0, kThickness));
    for (auto _ : state) {
        Polykern::Body body;
        if (!control.MakeBody(body))
            state.SkipWithError("the slab was not made");
    }
}

void TopViewOfSlab(benchmark::State& state)
{
    const ZeltGe::MultiBody slab(Prism(SlabOf(state), kThickness));
    for (auto _ : state) {
        std::vector<ZeltGe::Polygon> contours;
        if (!ZelxGe::TopViewContourAnalyzer::GetBodyTopViewContour(&slab, contours, true))
            state.SkipWithError("the slab has no top view");
    }
}

void CompareSlabs(benchmark::State& state)
{
    const ZeltGe::MultiBody slab(Prism(SlabOf(state), kThickness));
    const ZeltGe::MultiBody turned = Transformed(slab, KvGeMatrix3d::rotation(1.0, KvGeVector3d::kZAxis));
    for (auto _ : state) {
        if (!ZelxGe::BodyComparator(&slab, {}, &turned, {}).AreEqual())
            state.SkipWithError("the slabs were found to differ");
    }
}

void WithFewAndManyHoles(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("holes")->Arg(10)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

BENCHMARK(MakeSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(TopViewOfSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(CompareSlabs)->Apply(WithFewAndManyHoles);

} // namespace
