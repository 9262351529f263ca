// The modeller's booleans on building members, turned and far from the origin.

#include "support/Solids.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Solids;

constexpr int kFacets = 32;

/// Applies `operation` to a copy of `body` with each of the tools in turn.
void Measure(benchmark::State& state, Body body, Body& (Body::*operation)(const Body&),
             std::vector<Body> tools)
{
    const Transf3d placement = Placement(2);
    body.transform(placement);
    for (Body& tool : tools)
        tool.transform(placement);

    for (auto _ : state) {
        Body result = body;
        for (const Body& tool : tools)
            (result.*operation)(tool);
        benchmark::DoNotOptimize(result);
    }
}

void WallMinusOpening(benchmark::State& state)
{
    Measure(state, Box({0, 0, 0}, {5000, 240, 2800}), &Body::operator-=,
            {Box({1000, 0, 900}, {2200, 240, 2300})});
}

void CrossingCylinders(benchmark::State& state)
{
    Measure(state, Body::cylinder({{-1000, 0, 0}, {2000, 0, 0}}, 200, kFacets), &Body::operator+=,
            {Body::cylinder({{0, -1000, 0}, {0, 2000, 0}}, 150, kFacets)});
}

void SlabMinusFiftyHoles(benchmark::State& state)
{
    std::vector<Body> holes;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 10; ++column) {
            const Point3d center(500.0 + 1000.0 * column, 500.0 + 1000.0 * row, 0.0);
            holes.push_back(Body::cylinder({center, {0, 0, 200}}, 100, kFacets));
        }
    }
    Measure(state, Box({0, 0, 0}, {10000, 5000, 200}), &Body::operator-=, holes);
}

BENCHMARK(WallMinusOpening)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrossingCylinders)->Unit(benchmark::kMicrosecond);
BENCHMARK(SlabMinusFiftyHoles)->Unit(benchmark::kMillisecond);

} // namespace
