// The grid draws a cell's text itself; what it draws must be what the
// style would draw, in every state a cell is seen in.
#include "GridTestTable.h"

#include "gridview/DBGridEh.h"
#include "gridview/GridItemDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

// The grid's delegate with the option it prepares for a cell in reach.
struct CellProbe : grid::GridItemDelegate {
    using GridItemDelegate::GridItemDelegate;
    using GridItemDelegate::initStyleOption;
};

// One cell to paint: the field it shows, its width and the state it is drawn in.
struct CellCase {
    const char* field;
    int width;
    QStyle::State state;
};

// Both images start as the same white, so any difference comes from what is painted.
QImage blank(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

TEST(GridCellPainting, TextLooksAsTheStyleDrawsIt)
{
    GridTestTables t;
    // A new row is added to the table the grid shows.
    t.addRow(5, "Dreiundzwanzig", false, 1); // too long for a narrow cell: elided
    grid::DBGridEh grid;
    grid.resize(600, 300);
    grid.setDataSource(&t.source);
    // Odd rows are bold, so the comparison covers a font set through the cell parameters.
    grid.setGetCellParams([](grid::DBGridEh&, grid::DBGridEh::CellParams& cell) { cell.font.setBold(cell.row % 2); });
    grid.show();
    QPalette colours = grid.palette(); // selected text unlike other text, in every group
    colours.setColor(QPalette::HighlightedText, Qt::red);
    // The inactive group gets its own selected-text colour, so drawing a selected cell of an
    // inactive grid with the wrong group shows up as a difference.
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::darkGreen);
    grid.setPalette(colours);
    // The probe gives the test the delegate's initStyleOption.
    CellProbe probe(&grid);

    const QStyle::State plain = QStyle::State_Enabled | QStyle::State_Active;
    const QStyle::State selected = plain | QStyle::State_Selected;
    // Selected without State_Active, as a selected cell of a grid without focus is drawn.
    const QStyle::State selectedElsewhere = QStyle::State_Enabled | QStyle::State_Selected;
    const QStyle::State current = plain | QStyle::State_HasFocus;
    // Narrow widths elide long text, and the fields and states cover plain, selected,
    // inactive-selected, no state and focus.
    const CellCase cases[] = {
        {"Name", 120, plain},       {"Name", 120, selected}, {"Name", 40, plain},
        {"Name", 40, selected},     {"N", 60, plain},        {"N", 60, selectedElsewhere},
        {"KindName", 90, selected}, {"STime", 80, plain},    {"SDate", 90, plain},
        {"Flag", 40, plain},        {"Flag", 40, selected},  {"Name", 120, QStyle::State_None},
        {"Name", 120, current},     {"N", 60, current},
    };
    // Every row of the model is checked with every case.
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        for (const CellCase& c : cases) {
            const QModelIndex index = grid.model()->index(row, grid.columnOfField(c.field));
            QStyleOptionViewItem option;
            // The option takes its palette and font from the grid, as a view gives them to its
            // delegate.
            option.initFrom(&grid);
            option.widget = &grid;
            option.rect = QRect(0, 0, c.width, grid.verticalHeader()->defaultSectionSize());
            option.state = c.state;
            option.showDecorationSelected = true; // a table view selects whole cells

            // Expected: the option as the delegate prepares it, drawn by the style's own item-view
            // control.
            QImage expected = blank(option.rect.size());
            {
                QStyleOptionViewItem cell = option;
                probe.initStyleOption(&cell, index);
                QPainter painter(&expected);
                grid.style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, &grid);
            }
            // Drawn: the delegate's own paint from the same unprepared option.
            QImage drawn = blank(option.rect.size());
            {
                QPainter painter(&drawn);
                probe.paint(&painter, option, index);
            }
            // The images must match pixel for pixel; the message names the row, field, width and
            // state.
            EXPECT_EQ(drawn, expected) << "row " << row << ", " << c.field << ", width " << c.width << ", state "
                                       << int(c.state);
        }
    }
}

} // namespace
