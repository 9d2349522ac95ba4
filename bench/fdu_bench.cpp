// Load and save of the largest list, each beside the bare zlib work on the same
// section bytes: what the file code adds to zlib must stay a small factor.
#include "LargeList.h"
#include "PackedSections.h"
#include "RatioSummary.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "fdu/SaveSizeEstimate.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <map>
#include <memory>

namespace {

const QByteArray& imageOf(int services)
{
    static std::map<int, QByteArray> images;
    auto found = images.find(services);
    if (found == images.end())
        found = images.emplace(services, bench::largeListImage(services)).first;
    return found->second;
}

constexpr int Large = 8000;

// Read (from memory), check, inflate, parse into tables.
void BM_Load(benchmark::State& state)
{
    const QByteArray& image = imageOf(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<dm::TDM_7xx>();
        fdu::CFdu file(*db);
        state.ResumeTiming();
        const fdu::FileResult loaded = file.LoadImage(image);
        if (!loaded.ok())
            state.SkipWithError(loaded.text.toUtf8().constData());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(image.size());
}

void BM_BareInflate(benchmark::State& state)
{
    const auto sections = bench::packedSections(imageOf(int(state.range(0))));
    QByteArray scratch;
    for (auto _ : state)
        bench::inflateAll(sections, scratch);
}

// All writers, renumbering, compression, the whole image: each time through a new
// file object for the loaded list, which has packed nothing yet, so every section
// is packed.
void BM_Save(benchmark::State& state)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    file.LoadImage(imageOf(int(state.range(0))));
    QByteArray image;
    for (auto _ : state) {
        fdu::CFdu fresh(db);
        fresh.state() = file.state();
        const fdu::FileResult saved = fresh.SaveImage(image);
        if (!saved.ok())
            state.SkipWithError(saved.text.toUtf8().constData());
    }
}

// The save a user makes: one channel renamed since the last save (out of the
// clock), so the channel and name sections are packed again and the others
// take the streams packed before, once they inflate back to their bytes.
void BM_SaveAfterRename(benchmark::State& state)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    file.LoadImage(imageOf(int(state.range(0))));
    QByteArray image;
    int renames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::renameFirstChannel(db, "Renamed " + QByteArray::number(++renames));
        state.ResumeTiming();
        const fdu::FileResult saved = file.SaveImage(image);
        if (!saved.ok())
            state.SkipWithError(saved.text.toUtf8().constData());
    }
}

void BM_BareDeflate(benchmark::State& state)
{
    const auto sections = bench::packedSections(imageOf(int(state.range(0))));
    QByteArray scratch;
    for (auto _ : state)
        bench::deflateAll(sections, scratch);
}

// The choice of deflater: time and packed total of the list's sections on one
// thread. Argument 0 is zlib at level 9, 9 to 12 are libdeflate's levels.
void BM_DeflaterChoice(benchmark::State& state)
{
    const auto sections = bench::packedSections(imageOf(Large));
    const int level = int(state.range(0));
    libdeflate_compressor* deflater = level ? libdeflate_alloc_compressor(level) : nullptr;
    QByteArray scratch;
    size_t total = 0;
    for (auto _ : state) {
        if (!deflater) {
            total = bench::deflateAll(sections, scratch);
            continue;
        }
        total = 0;
        for (const auto& s : sections) {
            const size_t plain = size_t(s.plain.size());
            scratch.resize(qsizetype(libdeflate_zlib_compress_bound(deflater, plain)));
            total += libdeflate_zlib_compress(deflater, s.plain.constData(), plain, scratch.data(),
                                              size_t(scratch.size()));
        }
    }
    state.counters["packed_bytes"] = double(total);
    libdeflate_free_compressor(deflater);
}

// The problems panel's fit check on the large list: with nothing packed before
// (a new file object), and after one channel renamed since the last check, when
// only the service name table is packed again.
void BM_FitCheck(benchmark::State& state)
{
    const bool afterRename = state.range(0) == 1;
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    file.LoadImage(imageOf(Large));
    int renames = 0;
    for (auto _ : state) {
        if (afterRename) {
            state.PauseTiming();
            bench::renameFirstChannel(db, "Renamed " + QByteArray::number(++renames));
            state.ResumeTiming();
            benchmark::DoNotOptimize(fdu::estimateSaveFitOf(file, db));
        } else {
            fdu::CFdu fresh(db);
            fresh.state() = file.state();
            benchmark::DoNotOptimize(fdu::estimateSaveFitOf(fresh, db));
        }
    }
}

// Wall-clock time throughout: the load and the save use helper threads. The CPU
// column counts every thread of the process.
BENCHMARK(BM_Load)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_BareInflate)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Save)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SaveAfterRename)
    ->Arg(4000)
    ->Arg(Large)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_BareDeflate)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_DeflaterChoice)->Arg(0)->Arg(9)->Arg(10)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FitCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    std::vector<bench::Ratio> ratios;
    for (const char* n : {"4000", "8000"}) {
        const std::string at = std::string("/") + n + "/process_time/real_time";
        ratios.push_back({"load / bare zlib inflate, N=" + std::string(n), "BM_Load" + at, "BM_BareInflate" + at, 2.0});
        ratios.push_back(
            {"save / 1-thread zlib-9 deflate, N=" + std::string(n), "BM_Save" + at, "BM_BareDeflate" + at, 0.5});
    }
    return bench::runWithRatios(argc, argv, ratios);
}
