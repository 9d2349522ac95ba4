// Table facility and channel database at N and 2N rows: the time per row must
// stay flat (linear overall), and a full database must stay small.
#include "LargeList.h"

#include "datamodule/TDM_7xx.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

using namespace dm;

namespace {

// Times `work` on a database that `setup` fills afresh for each iteration.
template <class Setup, class Work>
void timeOnFreshDatabase(benchmark::State& state, Setup setup, Work work)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dm = std::make_unique<TDM_7xx>();
        setup(*dm);
        state.ResumeTiming();
        work(*dm);
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
}

void reportPerRow(benchmark::State& state, int rows)
{
    state.counters["ns_per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate
                                                                        | benchmark::Counter::kInvert);
}

// Deletes the TV channels (two thirds of the rows) one by one, under the filter that shows them.
void BM_DeleteUnderFilter(benchmark::State& state)
{
    const int rows = int(state.range(0));
    timeOnFreshDatabase(
        state, [rows](TDM_7xx& dm) { bench::fillLargeList(dm, rows); },
        [](TDM_7xx& dm) { dm.DeleteServicesWhere("TypCh=1"); });
    reportPerRow(state, rows);
}
BENCHMARK(BM_DeleteUnderFilter)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Deleting services whose favourites go with them (half the channels are
// favourites): one re-filter of the favourites per deleted service.
void BM_DeleteServicesWithFavourites(benchmark::State& state)
{
    const int rows = int(state.range(0));
    timeOnFreshDatabase(
        state, [rows](TDM_7xx& dm) { bench::fillLargeList(dm, rows); },
        [](TDM_7xx& dm) { dm.DeleteServicesWhere("TypCh=1"); });
    reportPerRow(state, rows);
}
BENCHMARK(BM_DeleteServicesWithFavourites)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Walks every row, editing and posting each one.
void BM_WalkAndPost(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TDM_7xx dm;
    bench::fillLargeList(dm, rows);
    MemTable& t = dm.ServiceTable;
    for (auto _ : state) {
        for (t.first(); !t.eof(); t.next()) {
            t.edit();
            t["N"].setAsInteger(t.recNo());
            t.post();
        }
    }
    reportPerRow(state, rows);
}
BENCHMARK(BM_WalkAndPost)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Locates every row by Code, in a table sorted by name.
void BM_LocateEveryCode(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TDM_7xx dm;
    bench::fillLargeList(dm, rows);
    dm.ServiceTable.sortOn("Name", false);
    for (auto _ : state)
        for (int code = 0; code < rows; ++code)
            benchmark::DoNotOptimize(dm.ServiceTable.locateCode(code));
}
BENCHMARK(BM_LocateEveryCode)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Heap taken by a full database: the largest list, 8,000 services and 8,000 transponders.
void BM_DatabaseMemory(benchmark::State& state)
{
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto dm = std::make_unique<TDM_7xx>();
        bench::fillLargeList(*dm, 8000);
        bytes = double(mallinfo2().uordblks - before);
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
    state.counters["MiB"] = bytes / (1024.0 * 1024.0);
}
BENCHMARK(BM_DatabaseMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
