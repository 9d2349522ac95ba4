// Comparing two large lists and bringing channels of one into the other, at N and 2N.
#include "LargeList.h"
#include "RatioSummary.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/BringOver.h"
#include "datamodule/operations/ListComparison.h"
#include "fdu/CFdu.h"
#include "fdu/FileListChecks.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

using namespace dm;

namespace {

constexpr int ListN = 4000;    // channels per list for the comparison (and 2N)
constexpr int BroughtN = 1000; // channels brought over (and 2N)
constexpr int ListForBringOver = 4000;

struct LoadedList {
    explicit LoadedList(const QByteArray& image) : file(db)
    {
        if (!file.LoadImage(image).ok())
            throw std::runtime_error("the large list does not load");
    }
    TDM_7xx db;
    fdu::CFdu file;
};

// Channels only the other list has: TV channels on its existing transponders.
void addChannels(TDM_7xx& db, int count)
{
    std::vector<std::pair<int, int>> transponders; // Code, SatIdx
    for (const RowId row : db.TrTable.allRows()) {
        MemTable::RowScope scope(db.TrTable, row);
        transponders.emplace_back(db.transponder.code.asInteger(), db.transponder.satIdx.asInteger());
    }
    MemTable& t = db.ServiceTable;
    for (int i = 0; i < count; ++i) {
        const auto& [tp, sat] = transponders[size_t(i) % transponders.size()];
        t.append();
        db.service.name.setAsString("Brought " + QByteArray::number(i));
        db.service.typCh.setAsInteger(TvChannel);
        db.service.tpIdx.setAsInteger(tp);
        db.service.satIdx.setAsInteger(sat);
        db.service.svcId.setAsInteger(60000 + i % 5000);
        t.post();
    }
}

// The same list twice, the other with every tenth channel renamed and every
// twentieth gone: a rescan against the kept list.
struct ComparedLists {
    explicit ComparedLists(int services) : open(bench::largeListImage(services)), other(bench::largeListImage(services))
    {
        MemTable& t = other.db.ServiceTable;
        int i = 0;
        std::vector<RowId> gone;
        for (const RowId row : t.allRows()) {
            if (i % 20 == 0)
                gone.push_back(row);
            else if (i % 10 == 5 && t.gotoBookmark(row)) {
                t.edit();
                other.db.service.name.setAsString("Renamed " + QByteArray::number(i));
                t.post();
            }
            ++i;
        }
        for (const RowId row : gone)
            if (t.gotoBookmark(row))
                t.deleteRecord();
    }
    LoadedList open, other;
};

void BM_CompareLists(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<ComparedLists>> lists;
    auto& l = lists[int(state.range(0))];
    if (!l)
        l = std::make_unique<ComparedLists>(int(state.range(0)));
    for (auto _ : state) {
        const ops::ListComparison c = ops::ListComparer::Compare(l->open.db, l->other.db);
        benchmark::DoNotOptimize(c.rows.data());
    }
}

// Brings `range(0)` new channels over into the large list, which is put back
// between the runs; the checks of the file's limits included, the fit check not
// (it is a whole save, timed in fdu_bench).
void BM_BringOver(benchmark::State& state)
{
    const int count = int(state.range(0));
    const QByteArray image = bench::largeListImage(ListForBringOver);
    LoadedList open(image), other(image);
    addChannels(other.db, count);
    const ops::ListComparison comparison = ops::ListComparer::Compare(open.db, other.db);
    const std::vector<int> all = ops::BringOver::AllRows(comparison);
    ops::BringOverInput input;
    input.limits = fdu::fileLimits();
    const auto before = ListSnapshot::capture(open.db);
    for (auto _ : state) {
        const ops::BringOverSummary s = ops::BringOver(open.db, other.db, input).Apply(comparison, all, {});
        state.PauseTiming();
        if (s.channelsAdded != count)
            throw std::runtime_error("the channels did not all come over");
        before->restoreInto(open.db);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CompareLists)->Arg(ListN)->Arg(2 * ListN)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BringOver)->Arg(BroughtN)->Arg(2 * BroughtN)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::vector<bench::Ratio> ratios = bench::linearRatios({"BM_CompareLists"}, ListN, 2.3);
    const std::vector<bench::Ratio> bringOver = bench::linearRatios({"BM_BringOver"}, BroughtN, 2.3);
    ratios.insert(ratios.end(), bringOver.begin(), bringOver.end());
    // Pairing and the difference table within the window's budget for an edit.
    const std::string large = std::string("BM_CompareLists/").append(std::to_string(2 * ListN));
    return bench::runWithRatios(argc, argv, ratios, {{large, 0.100}});
}
