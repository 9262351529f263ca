// Filing a contour and reading it back into a new one.

#include "KvDbMemoryDwgFiler.h"
#include "support/ContourShapes.h"

#include <benchmark/benchmark.h>

namespace {

/// Lines and arcs in turn.
ZelxContour Scalloped(int segmentCount)
{
    ZelxContour contour;
    for (int index = 0; index < segmentCount; ++index) {
        // Segment 1, for example, is an arc given by (10, 0), (15, 3) and (20, 0); segment 2 is a
        // line given (20, 0), where that arc's last point lies.
        const double x = 10.0 * index;
        contour.push_back(index % 2 == 0 ? ContourShapes::Line({x, 0})
                                         : ContourShapes::Arc({x, 0}, {x + 5, 3}, {x + 10, 0}));
    }
    return contour;
}

/// Not inlined, so that a profiler can count it alone.
template <class Contour>
[[gnu::noinline]] bool FileAndReadBack(const Contour& contour)
{
    // New on each call, so nothing carries over between iterations, and creating both is part of
    // the measured time.
    KvDbMemoryDwgFiler filer;
    Contour copy;
    // Stops at the first step that fails. Only the number of segments is compared, not their
    // geometry.
    return contour.dwgOutFields(&filer) == Kvad::eOk && copy.dwgInFields(&filer) == Kvad::eOk &&
           copy.size() == contour.size();
}

template <class Contour>
void Measure(benchmark::State& state, const Contour& contour)
{
    for (auto _ : state) {
        if (!FileAndReadBack(contour))
            state.SkipWithError("The contour was not read back.");
    }
    // Makes the rate one of segments: 50 iterations of 1,000 segments count as 50,000 items.
    state.SetItemsProcessed(state.iterations() * state.range());
}

void FileContour2d(benchmark::State& state)
{
    Measure(state, Scalloped(static_cast<int>(state.range())));
}

void FileContour3d(benchmark::State& state)
{
    // The contour is built and cast before the timed loop starts, so neither is measured.
    Measure(state, ZelxGe::CastXY(Scalloped(static_cast<int>(state.range())), 1.0));
}

BENCHMARK(FileContour2d)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FileContour3d)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
