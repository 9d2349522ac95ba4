/*
 * Ties each of the four grids to a GridColumnSort, in the order given, and turns a title click
 * into one undoable step that sorts that grid's table. The markers of all grids can be taken as
 * one snapshot and shown again by position, so a history state can bring back the markers along
 * with the table's order.
 */
#include "mainwindow/editing/ColumnSortCommands.h"

#include "gridview/DBGridEh.h"
#include "gridview/TableModel.h"

#include "tableengine/MemTable.h"

ColumnSortCommands::ColumnSortCommands(const std::array<grid::DBGridEh*, 4>& grids, ShellServices& shell,
                                       QObject* parent)
    : QObject(parent), shell_(shell)
{
    for (grid::DBGridEh* g : grids) {
        titleSorts_.push_back(std::make_unique<GridColumnSort>(g));
        connect(g, &grid::DBGridEh::titleClick, this,
                [this, g](int column) { shell_.guarded([&] { TpDBGridTitleClick(g, column); }); });
    }
}

ColumnSortCommands::~ColumnSortCommands() = default;

void ColumnSortCommands::TpDBGridTitleClick(grid::DBGridEh* sender, int column)
{
    // A grid without a model gives an empty title in the step caption.
    const QString title = sender->tableModel() ? sender->tableModel()->headerData(column, Qt::Horizontal).toString()
                                               : QString();
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "сортировка по «%1»")).arg(title), [&] {
        for (const auto& sort : titleSorts_)
            if (sort->grid() == sender)
                sort->titleClick(column);
    });
}

std::shared_ptr<const ColumnSortMarks> ColumnSortCommands::marks() const
{
    auto marks = std::make_shared<ColumnSortMarks>();
    for (const auto& sort : titleSorts_)
        marks->grids.push_back(sort->marks());
    return marks;
}

void ColumnSortCommands::showMarks(const ColumnSortMarks* marks)
{
    for (size_t i = 0; i < titleSorts_.size(); ++i) {
        // Entry i of the snapshot belongs to the i-th grid given to the constructor; a null or
        // shorter snapshot clears the grids it does not cover.
        if (marks && i < marks->grids.size())
            titleSorts_[i]->showMarks(marks->grids[i]);
        else
            titleSorts_[i]->clear();
    }
}

void ColumnSortCommands::clearColumnSorts(const dm::MemTable* onlyOf)
{
    for (const auto& sort : titleSorts_)
        if (!onlyOf || sort->grid()->table() == onlyOf)
            sort->clear();
}
