/*
 * Test helpers that go through grid::TableModel for texts and through the viewport for clicks.
 */
#pragma once
// Reading what a grid shows, and clicking its rows, as a user would.

#include "gridview/DBGridEh.h"
#include "gridview/TableModel.h"

#include <QStringList>
#include <QTest>

// Lists the texts the model gives for each of its rows, so hidden rows are skipped and the grid's
// current order is kept.
inline QStringList shownTexts(grid::DBGridEh* g, const QByteArray& field = "Name")
{
    QStringList texts;
    grid::TableModel* model = g->tableModel();
    const int column = model->columnOfField(field);
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->textAt(row, column);
    return texts;
}

inline void pressRow(grid::DBGridEh* g, int row, Qt::MouseButton button = Qt::LeftButton)
{
    // Clicks the centre of the row's first cell as visualRect reports it at that moment.
    const QRect cell = g->visualRect(g->model()->index(row, 0));
    QTest::mouseClick(g->viewport(), button, {}, cell.center());
}

inline bool drawnBold(grid::DBGridEh* g, int row)
{
    // Asks the grid's own cell styling for the first column, starting from a default font.
    return g->cellParams(row, 0, QFont()).font.bold();
}
