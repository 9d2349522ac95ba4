// The commands a user repeats, at N and 2N channels on the largest list: each
// must stay linear, t(2N)/t(N) near 2. Headless: the operations of
// src/datamodule/operations with the navigation model the window binds to; no grid
// is attached, so the figures are the database work alone.
#include "LargeList.h"
#include "RatioSummary.h"
#include "datamodule/ListSnapshot.h"
#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/ChannelEditing.h"
#include "datamodule/operations/FavouriteEditing.h"
#include "datamodule/operations/RecordMoves.h"
#include "fdu/CFdu.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

using namespace dm;

namespace {

constexpr int N = 4000;

// One loaded list per size, shared by the benchmarks; each puts the tabs and
// filters it needs.
struct Editor {
    explicit Editor(int services) : file(db), nav(db), editing(db, nav), favourites(db, nav)
    {
        if (!file.LoadImage(bench::largeListImage(services)).ok())
            throw std::runtime_error("the large list does not load");
    }
    void showTab(int tab, bool filter)
    {
        db.ClearFilters();
        nav.setTab(tab);
        nav.setFilterChecked(filter);
        nav.PageControl1Change();
        nav.FilterBySatellite();
    }
    TDM_7xx db;
    fdu::CFdu file;
    Navigation nav;
    ops::ChannelEditing editing;
    ops::FavouriteEditing favourites;
};

Editor& editorFor(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Editor>> editors;
    auto& e = editors[int(state.range(0))];
    if (!e)
        e = std::make_unique<Editor>(int(state.range(0)));
    return *e;
}

void BM_SatelliteFilterClick(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, true);
    int satellite = 0;
    for (auto _ : state) {
        e.db.SatelliteTable.gotoVisiblePos(satellite++ % bench::ListSatellites);
        e.nav.FilterBySatellite();
    }
}

void BM_TabSwitch(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, false);
    int tab = 0;
    for (auto _ : state) {
        e.nav.setTab(++tab % 2 ? RadioTab : TvTab);
        e.nav.PageControl1Change();
    }
}

void BM_TransponderFilter(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, true);
    e.db.TrTable.setFilter(QString()); // the transponder grid as a whole list
    int transponder = 0;
    for (auto _ : state) {
        e.db.TrTable.gotoVisiblePos(transponder++ % bench::ListTransponders);
        e.nav.FilterByTransponder();
    }
}

// Satellite 0 carries a quarter of the channels, half of them favourites.
void BM_DeleteSatellite(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, true);
    e.db.SatelliteTable.locateCode(0);
    e.nav.FilterBySatellite();
    const auto before = dm::ListSnapshot::capture(e.db);
    for (auto _ : state) {
        e.editing.DeleteSatellite();
        state.PauseTiming();
        before->restoreInto(e.db);
        e.db.SatelliteTable.locateCode(0);
        e.nav.FilterBySatellite();
        state.ResumeTiming();
    }
}

// Mouse release in the group grid without a move: every mask rebuilt.
void BM_GroupRelease(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(FavouritesTab, false);
    e.db.GroupFavTable.first();
    for (auto _ : state)
        e.favourites.ReleaseGroup(e.db.GroupFavTable.recNo());
}

void BM_SortByNameAndBack(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, false);
    for (auto _ : state) {
        e.db.ServiceTable.sortOn(QStringLiteral("Name"), false);
        e.db.ServiceTable.sortOn(QString(), false);
    }
}

// A channel dragged from near the top to near the bottom of the TV grid and back.
void BM_DragMove(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, false);
    MemTable& services = e.db.ServiceTable;
    const int last = services.visibleCount() - 1;
    const auto drag = [&](int fromPos, int toPos) {
        services.gotoVisiblePos(fromPos);
        const int from = services.recNo();
        services.gotoVisiblePos(toPos);
        ops::MoveDraggedRecord(services, from);
    };
    for (auto _ : state) {
        drag(10, last - 10);
        drag(last - 10, 10);
    }
}

// A channel number typed into the spin edit, then the old number typed back.
void BM_TypedMove(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(TvTab, false);
    MemTable& services = e.db.ServiceTable;
    const QString far = QString::number(services.totalCount() - 10);
    for (auto _ : state) {
        services.gotoVisiblePos(5);
        const QString back = QString::number(services.recNo());
        e.editing.MoveChannelTo(far);
        e.editing.MoveChannelTo(back);
    }
}

// "Up" on a favourite in the middle of its group, then "Down" to put it back.
void BM_FavouriteUp(benchmark::State& state)
{
    Editor& e = editorFor(state);
    e.showTab(FavouritesTab, false);
    e.db.GroupFavTable.first();
    e.nav.FilterFavourites();
    MemTable& favourites = e.db.FavTable;
    const int middle = favourites.visibleCount() / 2;
    for (auto _ : state) {
        favourites.gotoVisiblePos(middle);
        e.favourites.MoveFavouriteUp();
        e.favourites.MoveFavouriteDown();
    }
}

const std::vector<std::string> Commands = {
    "BM_SatelliteFilterClick", "BM_TabSwitch", "BM_TransponderFilter", "BM_DeleteSatellite", "BM_GroupRelease",
    "BM_SortByNameAndBack",    "BM_DragMove",  "BM_TypedMove",         "BM_FavouriteUp",
};

BENCHMARK(BM_SatelliteFilterClick)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabSwitch)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransponderFilter)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteSatellite)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupRelease)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortByNameAndBack)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedMove)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FavouriteUp)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, bench::linearRatios(Commands, N, 2.3));
}
