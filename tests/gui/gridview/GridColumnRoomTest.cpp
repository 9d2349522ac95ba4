// A grid that fits its columns to its width shows every value on screen whole while
// there is room for it, keeps names readable when there is not, and keeps the row
// numbers whole as the row count gains a digit.
#include "GuiApp.h"

#include "gridview/DBGridEh.h"

#include "tableengine/DataSource.h"
#include "tableengine/FieldBuilder.h"
#include "tableengine/MemTable.h"

#include <QApplication>
#include <QFontMetrics>

#include <gtest/gtest.h>

using grid::DBGridEh;

namespace {

// A list of transponders as the transponder panel shows it: short design widths
// for two long names, as the window's layout gives them.
class ColumnRoomTest : public ::testing::Test {
protected:
    QApplication& app = ensureApp(); // before the grid
    dm::MemTable table{"Tp",
                       {dm::FieldBuilder("Code", dm::FieldKind::AutoInc).hidden(),
                        dm::FieldBuilder("N", dm::FieldKind::Integer).width(3).centred(),
                        dm::FieldBuilder("NetName", dm::FieldKind::Text, 32).width(5),
                        dm::FieldBuilder("Freq", dm::FieldKind::Integer).width(5),
                        dm::FieldBuilder("SatName", dm::FieldKind::Text, 32).width(7)},
                       true};
    dm::DataSource source{"Tp_DataSource", &table};
    DBGridEh grid;

    void addRow(int n, const char* netName, int freq, const char* satName)
    {
        table.append();
        table["N"].setAsInteger(n);
        table["NetName"].setAsString(QByteArray(netName));
        table["Freq"].setAsInteger(freq);
        table["SatName"].setAsString(QByteArray(satName));
        table.post();
    }

    void show(int widthInChars)
    {
        grid.setDataSource(&source);
        grid.setFitColumnsToWidth(true);
        grid.resize(widthInChars * grid.fontMetrics().averageCharWidth(), 300);
        grid.show();
        QApplication::processEvents();
    }

    // The width a value needs to be drawn uncut; rows may be drawn bold.
    int uncut(const QString& text) const
    {
        QFont bold = grid.font();
        bold.setBold(true);
        return QFontMetrics(bold).horizontalAdvance(text) + 8;
    }

    int widthOf(const char* field) const { return grid.columnWidth(grid.columnOfField(field)); }
};

TEST_F(ColumnRoomTest, NamesAreWholeWhileThereIsRoomAndReadableWhenThereIsNot)
{
    addRow(1, "RTL World Service", 11229, "Hot Bird 13B/13C/13E");
    addRow(2, "ORF", 12692, "Astra 1KR/1L/1M/1N");
    struct Case {
        const char* what;
        int widthInChars;
        bool roomForAll;
    };
    const Case cases[] = {
        {"room for every value, though not in the design's proportions", 70, true},
        {"less room than the values want: names keep about 16 characters, the grid scrolls", 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.widthInChars);
        const int sixteen = 16 * grid.fontMetrics().averageCharWidth();
        for (const char* name : {"NetName", "SatName"}) {
            const QString widest = name == QByteArray("NetName") ? "RTL World Service" : "Hot Bird 13B/13C/13E";
            if (c.roomForAll)
                EXPECT_GE(widthOf(name), uncut(widest)) << name;
            else
                EXPECT_GE(widthOf(name), std::min(uncut(widest), sixteen)) << name;
        }
        EXPECT_GE(widthOf("Freq"), uncut("12692"));
    }
}

TEST_F(ColumnRoomTest, RowNumbersStayWholeWhenTheCountGainsADigit)
{
    for (int n = 1; n <= 99; ++n)
        addRow(n, "ORF", 12692, "Astra");
    show(20); // too narrow for the design: every column at the least it may have
    EXPECT_GE(widthOf("N"), uncut("99"));
    // Rows added below the screen (a satellite's transponders taken from a list)
    // while the user stays at the top.
    for (int n = 100; n <= 104; ++n)
        addRow(n, "ORF", 12692, "Astra");
    table.first();
    QApplication::processEvents();
    ASSERT_EQ(grid.rowAt(0), 0);
    EXPECT_GE(widthOf("N"), uncut("100")) << "the numbers below the screen have three digits now";
}

} // namespace
