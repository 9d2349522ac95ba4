// Load and save of the largest list, each beside the bare zlib work on the same
// section bytes: what the file code adds to zlib must stay a small factor.
#include "CFdu.h"
#include "LargeList.h"
#include "PackedSections.h"
#include "RatioSummary.h"
#include "TDM_7xx.h"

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

// All writers, renumbering, compression, the whole image.
void BM_Save(benchmark::State& state)
{
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    file.LoadImage(imageOf(int(state.range(0))));
    QByteArray image;
    for (auto _ : state) {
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

// The choice of deflater: time and packed total of every section of the list,
// single thread. Argument 0 is zlib level 9, 9..12 are libdeflate's levels.
void BM_DeflaterChoice(benchmark::State& state)
{
    const auto sections = bench::packedSections(imageOf(8000));
    const int level = int(state.range(0));
    libdeflate_compressor* c = level ? libdeflate_alloc_compressor(level) : nullptr;
    QByteArray scratch;
    size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (const auto& s : sections) {
            if (c) {
                scratch.resize(qsizetype(libdeflate_zlib_compress_bound(c, size_t(s.plain.size()))));
                total += libdeflate_zlib_compress(c, s.plain.constData(), size_t(s.plain.size()), scratch.data(),
                                                  size_t(scratch.size()));
            } else {
                uLongf length = compressBound(uLong(s.plain.size()));
                scratch.resize(qsizetype(length));
                compress2(reinterpret_cast<Bytef*>(scratch.data()), &length,
                          reinterpret_cast<const Bytef*>(s.plain.constData()), uLong(s.plain.size()), 9);
                total += length;
            }
        }
    }
    state.counters["packed_bytes"] = double(total);
    if (c)
        libdeflate_free_compressor(c);
}
BENCHMARK(BM_DeflaterChoice)->Arg(0)->Arg(9)->Arg(10)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond);

constexpr int Large = 8000;
BENCHMARK(BM_Load)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareInflate)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDeflate)->Arg(4000)->Arg(Large)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::vector<bench::Ratio> ratios;
    for (const char* n : {"4000", "8000"}) {
        const std::string at = std::string("/") + n;
        ratios.push_back({"load / bare inflate, N=" + std::string(n), "BM_Load" + at, "BM_BareInflate" + at, 3.0});
        ratios.push_back({"save / bare deflate, N=" + std::string(n), "BM_Save" + at, "BM_BareDeflate" + at, 1.3});
    }
    return bench::runWithRatios(argc, argv, ratios);
}
