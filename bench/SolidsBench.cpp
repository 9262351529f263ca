// Extruding slabs with many openings, taking the top view of one and comparing it with a turned copy.

#include "SlabLayouts.h"
#include "ZelxGeBodyComparator.h"
#include "ZelxGeTopViewContourAnalyzer.h"
#include "support/Members.h"

#include <benchmark/benchmark.h>

namespace {

using SlabLayouts::Opening;
using SlabLayouts::Shape;

constexpr double kThickness = 200.0;
/// How far the turned layout turns the whole profile, about the origin.
constexpr double kTurn = 0.3;

ZelxContour ContourOf(const Opening& opening)
{
    const KvGePoint2d center(opening.center.x, opening.center.y);
    if (opening.shape == Shape::Round)
        return Round(opening.radius, center);
    return Oblong(opening.width, opening.height, center - KvGeVector2d(opening.width, opening.height) / 2.0);
}

ZelxComposedProfile ProfileOf(const SlabLayouts::Slab& slab)
{
    std::vector<ZelxContour> openings;
    for (const Opening& opening : slab.openings)
        openings.push_back(ContourOf(opening));
    return Section(Oblong(slab.width, slab.height), openings);
}

int OpeningsOf(const benchmark::State& state)
{
    return static_cast<int>(state.range());
}

void Extrude(benchmark::State& state, ZelxProfileCtrl& control)
{
    control.SetExtrusion(KvGeVector3d(0, 0, kThickness));
    for (auto _ : state) {
        Polykern::Body body;
        if (!control.MakeBody(body))
            state.SkipWithError("the slab was not made");
    }
}

/// Extrudes the slab that `layout` lays out for the benchmark's number of openings.
template <SlabLayouts::Slab (*layout)(int)>
void Extrude(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(ProfileOf(layout(OpeningsOf(state))));
    Extrude(state, control);
}

/// The grid, row by row.
void MakeSlab(benchmark::State& state)
{
    Extrude<SlabLayouts::Grid>(state);
}

SlabLayouts::Slab ShuffledGrid(int holeCount)
{
    return SlabLayouts::Shuffled(SlabLayouts::Grid(holeCount));
}

void MakeShuffledSlab(benchmark::State& state)
{
    Extrude<ShuffledGrid>(state);
}

/// The grid with the whole profile turned in its plane.
void MakeTurnedSlab(benchmark::State& state)
{
    ZelxProfileCtrl control = ControlOf(ProfileOf(SlabLayouts::Grid(OpeningsOf(state))));
    control.RotateProfile(kTurn, KvGePoint3d());
    Extrude(state, control);
}

void MakeSlabOfRandomHoles(benchmark::State& state)
{
    Extrude<SlabLayouts::RandomRoundHoles>(state);
}

void MakeSlabOfRandomRectangles(benchmark::State& state)
{
    Extrude<SlabLayouts::RandomRectangles>(state);
}

ZeltGe::MultiBody GridSlabOf(const benchmark::State& state)
{
    return ZeltGe::MultiBody(Prism(ProfileOf(SlabLayouts::Grid(OpeningsOf(state))), kThickness));
}

void TopViewOfSlab(benchmark::State& state)
{
    const ZeltGe::MultiBody slab = GridSlabOf(state);
    for (auto _ : state) {
        std::vector<ZeltGe::Polygon> contours;
        if (!ZelxGe::TopViewContourAnalyzer::GetBodyTopViewContour(&slab, contours, true))
            state.SkipWithError("the slab has no top view");
    }
}

void CompareSlabs(benchmark::State& state)
{
    const ZeltGe::MultiBody slab = GridSlabOf(state);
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

void WithSomeAndManyOpenings(benchmark::internal::Benchmark* measure)
{
    measure->ArgName("openings")->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
}

BENCHMARK(MakeSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(MakeShuffledSlab)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeTurnedSlab)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeSlabOfRandomHoles)->Apply(WithSomeAndManyOpenings);
BENCHMARK(MakeSlabOfRandomRectangles)->Apply(WithSomeAndManyOpenings);
BENCHMARK(TopViewOfSlab)->Apply(WithFewAndManyHoles);
BENCHMARK(CompareSlabs)->Apply(WithFewAndManyHoles);

} // namespace
