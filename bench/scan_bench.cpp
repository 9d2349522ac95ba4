// Taking a satellite of 200 transponders from a list into the largest channel
// list, at N and 2N channels: the plan (the satellite found by position, the
// transponders matched) and the rows added, which must stay linear and within
// the window's 100 ms; and the same with the save's fit check the window runs
// after it. Each run is undone outside the timing.
#include "LargeList.h"
#include "RatioSummary.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "scantables/TransponderImport.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int N = 4000;
constexpr int AddedTransponders = 200;

// The large list with room for one more satellite and 200 transponders: its
// last satellite and last 200 transponder rows are left out.
struct RoomyList {
    explicit RoomyList(int services) : file(db)
    {
        if (!file.LoadImage(bench::largeListImage(services)).ok())
            throw std::runtime_error("the large list does not load");
        db.SatelliteTable.last();
        db.SatelliteTable.deleteRecord();
        for (int i = 0; i < AddedTransponders; ++i) {
            db.TrTable.last();
            db.TrTable.deleteRecord();
        }
        before = dm::ListSnapshot::capture(db);
    }
    dm::TDM_7xx db;
    fdu::CFdu file;
    std::shared_ptr<const dm::ListSnapshot> before;
};

RoomyList& listFor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<RoomyList>> lists;
    auto& list = lists[int(state.range(0))];
    if (!list)
        list = std::make_unique<RoomyList>(int(state.range(0)));
    return *list;
}

scan::ScanSatellite satelliteOf200()
{
    scan::ScanSatellite satellite{QStringLiteral("Benchsat 10.0E"), 100, {}};
    for (int i = 0; i < AddedTransponders; ++i)
        satellite.transponders.push_back({i + 1, QStringLiteral("DVBS2"), 10'700'000 + qint64(i) * 10'000, 27'500'000,
                                          i % 2 ? scan::Polarisation::Horizontal : scan::Polarisation::Vertical,
                                          false});
    return satellite;
}

void take(benchmark::State& state, bool withFitCheck)
{
    RoomyList& list = listFor(state);
    const scan::ScanSatellite source = satelliteOf200();
    for (auto _ : state) {
        const scan::ImportPlan plan = scan::planImport(list.db, source);
        if (!plan.refusal.isEmpty() || plan.added.size() != AddedTransponders) {
            state.SkipWithError(plan.refusal.toStdString().c_str());
            break;
        }
        scan::applyImport(list.db, plan);
        if (withFitCheck)
            benchmark::DoNotOptimize(scan::saveFitRefusal(list.file, list.db));
        state.PauseTiming();
        list.before->restoreInto(list.db);
        state.ResumeTiming();
    }
}

void BM_TakeSatelliteFromList(benchmark::State& state)
{
    take(state, false);
}

void BM_TakeSatelliteWithFitCheck(benchmark::State& state)
{
    take(state, true);
}

} // namespace

BENCHMARK(BM_TakeSatelliteFromList)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeSatelliteWithFitCheck)->Arg(2 * N)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, bench::linearRatios({"BM_TakeSatelliteFromList"}, N, 2.3),
                                {{"BM_TakeSatelliteFromList/8000", 0.1}});
}
