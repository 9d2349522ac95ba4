// Table facility and channel database at N and 2N rows: the time per row must
// stay flat (linear overall), and a full database must stay small.
#include "datamodule/TDM_7xx.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

using namespace dm;

namespace {

void fillServices(TDM_7xx& dm, int count, int tvEvery)
{
    MemTable& t = dm.ServiceTable;
    dm.DetachControls();
    for (int i = 0; i < count; ++i) {
        t.append();
        t["Name"].setAsString("Channel " + QByteArray::number(i));
        t["CaSystem"].setAsString("Irdeto");
        t["TypCh"].setAsInteger(i % tvEvery == 0 ? 1 : 0);
        t["SvcId"].setAsInteger(1000 + i);
        t["TpIdx"].setAsInteger(i % 8000);
        t.post();
    }
    dm.AttachControls();
}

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

// Deletes every fourth of the rows one by one, under the filter that shows them.
void BM_DeleteUnderFilter(benchmark::State& state)
{
    const int rows = int(state.range(0));
    timeOnFreshDatabase(
        state, [rows](TDM_7xx& dm) { fillServices(dm, rows, 4); },
        [](TDM_7xx& dm) { dm.DeleteServicesWhere("TypCh=1"); });
    reportPerRow(state, rows);
}
BENCHMARK(BM_DeleteUnderFilter)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Deleting services whose favourites go with them: one re-filter of the
// favourites per deleted service.
void BM_DeleteServicesWithFavourites(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const auto setup = [rows](TDM_7xx& dm) {
        fillServices(dm, rows, 2);
        dm.GroupFavTable.append();
        dm.GroupFavTable.post();
        dm.DetachControls();
        for (dm.ServiceTable.first(); !dm.ServiceTable.eof(); dm.ServiceTable.next()) {
            dm.FavTable.append();
            dm.FavTable.post();
        }
        dm.AttachControls();
    };
    timeOnFreshDatabase(state, setup, [](TDM_7xx& dm) { dm.DeleteServicesWhere("TypCh=1"); });
    reportPerRow(state, rows);
}
BENCHMARK(BM_DeleteServicesWithFavourites)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Walks every row, editing and posting each one.
void BM_WalkAndPost(benchmark::State& state)
{
    const int rows = int(state.range(0));
    TDM_7xx dm;
    fillServices(dm, rows, 2);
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
    fillServices(dm, rows, 2);
    dm.ServiceTable.sortOn("Name", false);
    for (auto _ : state)
        for (int code = 0; code < rows; ++code)
            benchmark::DoNotOptimize(dm.ServiceTable.locateCode(code));
}
BENCHMARK(BM_LocateEveryCode)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Heap taken by a full database: 8,000 services and 8,000 transponders.
void BM_DatabaseMemory(benchmark::State& state)
{
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        auto dm = std::make_unique<TDM_7xx>();
        fillServices(*dm, 8000, 2);
        for (int i = 0; i < 8000; ++i) {
            dm->TrTable.append();
            dm->TrTable["NetName"].setAsString("Network");
            dm->TrTable["Freq"].setAsInteger(10700 + i);
            dm->TrTable.post();
        }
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
