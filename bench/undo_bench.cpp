// What one step of the undo history costs on the largest list, at N and 2N
// channels: the whole-list state taken after a command, its comparison with the
// state before, and putting a state back. Each must stay linear, t(2N)/t(N) near 2,
// and a state must cost little memory next to the list (its rows are shared).
#include "LargeList.h"
#include "RatioSummary.h"
#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

using namespace dm;

namespace {

constexpr int N = 4000;

struct LoadedList {
    explicit LoadedList(int services) : file(db)
    {
        if (!file.LoadImage(bench::largeListImage(services)).ok())
            throw std::runtime_error("the large list does not load");
        loaded = ListSnapshot::capture(db);
    }
    TDM_7xx db;
    fdu::CFdu file;
    std::shared_ptr<const ListSnapshot> loaded;
};

LoadedList& listFor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<LoadedList>> lists;
    auto& list = lists[int(state.range(0))];
    if (!list)
        list = std::make_unique<LoadedList>(int(state.range(0)));
    return *list;
}

// After a command: the state is taken and compared with the one before.
void BM_StepAfterCommand(benchmark::State& state)
{
    LoadedList& list = listFor(state);
    MemTable& services = list.db.ServiceTable;
    services.setFilter(QString());
    services.last();
    for (auto _ : state) {
        services.edit();
        services.field("SoundLevel").setAsInteger(services.field("SoundLevel").asInteger() ^ 1);
        services.post();
        const auto after = ListSnapshot::capture(list.db, list.loaded.get());
        benchmark::DoNotOptimize(after->sameContent(*list.loaded));
    }
    state.counters["state bytes"] = double(list.loaded->approximateBytes());
}

// Undo: a whole state put back into the tables.
void BM_RestoreState(benchmark::State& state)
{
    LoadedList& list = listFor(state);
    for (auto _ : state)
        list.loaded->restoreInto(list.db);
}

} // namespace

BENCHMARK(BM_StepAfterCommand)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestoreState)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, bench::linearRatios({"BM_StepAfterCommand", "BM_RestoreState"}, N, 2.6));
}
