// The services grid's model beside a QStandardItemModel holding the same cells:
// what a view asks for a visible page and for a scroll through the whole list.
// "Cold" figures follow a change to the tables, so the model works out every
// text it shows again: what the first view after an edit costs.
#include "LargeList.h"
#include "RatioSummary.h"
#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"
#include "gridview/TableModel.h"

#include <QGuiApplication>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int Services = 8000;
constexpr int PageRows = 40;

// What a view asks of each painted cell.
constexpr Qt::ItemDataRole PaintedRoles[] = {Qt::DisplayRole, Qt::TextAlignmentRole, Qt::CheckStateRole};

struct Grids {
    Grids() : file(db)
    {
        if (!file.LoadImage(bench::largeListImage(Services)).ok())
            throw std::runtime_error("the large list does not load");
        db.ServiceTable.setFilter(QStringLiteral("TypCh=1")); // the TV tab
        model.setDataSource(&db.ServiceTable_DataSource);
        copyCells();
    }

    // The same cells, as plain items.
    void copyCells()
    {
        reference.setRowCount(model.rowCount());
        reference.setColumnCount(model.columnCount());
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c) {
                auto* item = new QStandardItem;
                for (const Qt::ItemDataRole role : PaintedRoles)
                    item->setData(model.data(model.index(r, c), role), role);
                reference.setItem(r, c, item);
            }
    }

    dm::TDM_7xx db;
    fdu::CFdu file;
    grid::TableModel model;
    QStandardItemModel reference;
};

Grids& grids()
{
    static Grids g;
    return g;
}

void readCells(QAbstractItemModel& m, int firstRow, int rows)
{
    const int columns = m.columnCount();
    for (int r = firstRow; r < firstRow + rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = m.index(r, c);
            for (const Qt::ItemDataRole role : PaintedRoles)
                benchmark::DoNotOptimize(m.data(index, role));
        }
}

void readPage(QAbstractItemModel& m)
{
    readCells(m, m.rowCount() / 2, PageRows);
}

void readAll(QAbstractItemModel& m)
{
    for (int top = 0; top < m.rowCount(); top += PageRows)
        readCells(m, top, std::min(PageRows, m.rowCount() - top));
}

// Untimed: a change that reaches the services only through a looked-up value,
// a satellite given the name it has (the model hears nothing from its own table).
void changeTables()
{
    dm::MemTable& satellites = grids().db.SatelliteTable;
    satellites.first();
    satellites.edit();
    satellites["Name"].setAsString(satellites["Name"].asString());
    satellites.post();
}

using Pass = void (*)(QAbstractItemModel&);

void repeat(benchmark::State& state, Pass pass, QAbstractItemModel& m)
{
    for (auto _ : state)
        pass(m);
}

void repeatAfterChange(benchmark::State& state, Pass pass, QAbstractItemModel& m)
{
    for (auto _ : state) {
        state.PauseTiming();
        changeTables();
        state.ResumeTiming();
        pass(m);
    }
}

void BM_GridPage(benchmark::State& state)
{
    repeat(state, readPage, grids().model);
}
void BM_ReferencePage(benchmark::State& state)
{
    repeat(state, readPage, grids().reference);
}
void BM_GridPageCold(benchmark::State& state)
{
    repeatAfterChange(state, readPage, grids().model);
}
void BM_GridScroll(benchmark::State& state)
{
    repeat(state, readAll, grids().model);
}
void BM_ReferenceScroll(benchmark::State& state)
{
    repeat(state, readAll, grids().reference);
}
void BM_GridScrollCold(benchmark::State& state)
{
    repeatAfterChange(state, readAll, grids().model);
}

BENCHMARK(BM_GridPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferencePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPageCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenceScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridScrollCold)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runWithRatios(argc, argv,
                                {
                                    {"grid page / QStandardItemModel", "BM_GridPage", "BM_ReferencePage", 1.5},
                                    {"grid scroll / QStandardItemModel", "BM_GridScroll", "BM_ReferenceScroll", 1.5},
                                });
}
