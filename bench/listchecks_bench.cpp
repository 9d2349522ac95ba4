// The list checks, the fit of a save, the reference order and the CSV export at
// N and 2N channels: the time per channel must stay flat.
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/CsvExport.h"
#include "datamodule/operations/ListChecks.h"
#include "datamodule/operations/ReferenceOrder.h"
#include "fdu/CFdu.h"
#include "fdu/FileListChecks.h"
#include "fdu/ReceiverCharset.h"
#include "fdu/SaveSizeEstimate.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace dm;

namespace {

constexpr int ChannelsPerTransponder = 8;

// A list as large as the receiver's: satellites, transponders, channels with names.
std::unique_ptr<TDM_7xx> makeList(int channels, int seed)
{
    // The list is built once per benchmark, outside the timing, so only the work handed to
    // perChannel is measured.
    auto db = std::make_unique<TDM_7xx>();
    db->DetachControls();
    // A single LNB row; every satellite below refers to it through Lnb_Index 0.
    db->LnbTable.append();
    db->LnbTable.post();
    for (int s = 0; s < 50; ++s) {
        db->SatelliteTable.append();
        db->SatelliteTable["Name"].setAsString("Satellite " + QByteArray::number(s));
        db->SatelliteTable["Lnb_Index"].setAsInteger(0);
        db->SatelliteTable.post();
    }
    // The extra transponder covers the remainder: 8000 channels give 1001 transponders, and the
    // highest channel, n = 7999, needs transponder 999, so every TpIdx set below has a row.
    const int transponders = channels / ChannelsPerTransponder + 1;
    for (int t = 0; t < transponders; ++t) {
        db->TrTable.append();
        db->TrTable["SatIdx"].setAsInteger(t % 50);
        db->TrTable["Freq"].setAsInteger(10700 + t % 2000);
        // OrgNetId starts at 1 and steps up once every 1000 transponders; TsId is the
        // transponder's own index.
        db->TrTable["OrgNetId"].setAsInteger(1 + t / 1000);
        db->TrTable["TsId"].setAsInteger(t);
        db->TrTable.post();
    }
    for (int i = 0; i < channels; ++i) {
        // With seed 1, n runs 0, 1, 2 and so on. With seed 7919 the order is shuffled: at 8000
        // channels, i = 1 gives n = 7919 and i = 2 gives 15838 % 8000 = 7838. The product stays
        // within int, since 16000 * 7919 is about 1.3e8.
        const int n = (i * seed) % channels; // another order for the reference
        db->ServiceTable.append();
        db->ServiceTable["Name"].setAsString("\xCA\xE0\xED\xE0\xEB " + QByteArray::number(n)); // Канал n
        // Every fifth n gets TypCh 0 and the other four get TypCh 1.
        db->ServiceTable["TypCh"].setAsInteger(n % 5 == 0 ? 0 : 1);
        db->ServiceTable["TpIdx"].setAsInteger(n / ChannelsPerTransponder);
        // This uses the same satellite formula as the transponders, t % 50, so each channel sits
        // on its transponder's satellite.
        db->ServiceTable["SatIdx"].setAsInteger((n / ChannelsPerTransponder) % 50);
        db->ServiceTable["SvcId"].setAsInteger(n % 100000);
        db->ServiceTable.post();
    }
    db->AttachControls();
    return db;
}

template <class Work>
void perChannel(benchmark::State& state, Work&& work)
{
    const int channels = int(state.range(0));
    auto db = makeList(channels, 1);
    for (auto _ : state)
        work(*db);
    // The iteration-invariant rate is channels per second; inverting it reports the time per
    // channel, which should match between the N and 2N runs.
    state.counters["ns_per_channel"] = benchmark::Counter(
        double(channels), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ListChecksWithoutFit(benchmark::State& state)
{
    const ops::ListCheckInput input{fdu::fileLimits(), fdu::receiverShowableBytes(), std::nullopt, {}};
    perChannel(state, [&](TDM_7xx& db) { benchmark::DoNotOptimize(ops::ListChecks(db, input).CheckAll()); });
}
BENCHMARK(BM_ListChecksWithoutFit)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ServiceChecksOnly(benchmark::State& state)
{
    const ops::ListCheckInput input{fdu::fileLimits(), fdu::receiverShowableBytes(), std::nullopt, {}};
    // This takes the same input as the benchmark above, so CheckServices here against CheckAll
    // there separates the service checks from the rest.
    perChannel(state, [&](TDM_7xx& db) { benchmark::DoNotOptimize(ops::ListChecks(db, input).CheckServices()); });
}
BENCHMARK(BM_ServiceChecksOnly)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_SaveFitEstimate(benchmark::State& state)
{
    perChannel(state, [](TDM_7xx& db) {
        fdu::CFdu file(db);
        // A new file object is built inside the timed work on every pass, so this figure includes
        // its construction; FileSize is 1 << 20, which is 1,048,576 bytes.
        file.FileSize = 1u << 20;
        benchmark::DoNotOptimize(fdu::estimateSaveFitOf(file, db));
    });
}
BENCHMARK(BM_SaveFitEstimate)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ReferenceOrder(benchmark::State& state)
{
    const int channels = int(state.range(0));
    // The reference list uses seed 7919, so its channel order differs from the seed-1 list that is
    // reordered.
    auto reference = makeList(channels, 7919);
    perChannel(state,
               [&](TDM_7xx& db) { benchmark::DoNotOptimize(ops::ReferenceOrder(db, *reference).Apply({true})); });
}
BENCHMARK(BM_ReferenceOrder)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State& state)
{
    perChannel(state, [](TDM_7xx& db) { benchmark::DoNotOptimize(ops::CsvExport::Export(db)); });
}
BENCHMARK(BM_CsvExport)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
