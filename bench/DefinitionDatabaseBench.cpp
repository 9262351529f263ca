// Creating each family's definition database, dialogs included.

#include "hwdb_database.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

/// The allocator's own overhead counts too.
double HeapBytesInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

template <class Database>
void CreateDatabase(benchmark::State& state)
{
    for (auto _ : state) {
        Database database;
        // Keeps the compiler from dropping a database that is otherwise unused. Its destruction at
        // the end of the pass is timed too.
        benchmark::DoNotOptimize(database);
    }

    // Read after the loop, whose databases are gone by now. Anything they left allocated for good
    // is in both readings and cancels out.
    const double before = HeapBytesInUse();
    const Database database;
    // Read while `database` is still alive, so the difference holds what it keeps allocated.
    state.counters["heap_bytes"] = HeapBytesInUse() - before;
}

BENCHMARK(CreateDatabase<HwDbCommonDatabase>)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateDatabase<HwDbFormworkDatabase>)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateDatabase<HwDbSteelDatabase>)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateDatabase<HwDbReinfDatabase>)->Unit(benchmark::kMicrosecond);

} // namespace
