#pragma once
// The window on a channel list made for the editing tests, and what a user's
// hand does with it: drag a row, type into a spin edit, pick from a menu, save,
// and read the written file back with fdutool.
//
// Satellites (Code Name Lnb_Index): 0 Astra 0, 1 Hotbird 1, 2 Sirius 255, 3 Amos 0, 4 Thor 255.
// Transponders (Code Freq Polar SatIdx): 0 11000 H 3, 1 11100 V 3, 2 12000 H 1, 3 12100 V 0, 4 10800 H 4.
// TV services in file order (Name TpIdx SatIdx FavIdx):
//   "Amos 1" 0 3 1, "Amos 2" 1 3 0, "Hotbird 1" 2 1 3, "Hotbird 2" 2 1 0, "Astra 1" 3 0 2,
//   "Astra 2" 3 0 0, "Thor 1" 4 4 0, "Amos 3" 0 3 0, "Astra 3" 3 0 0, "Hotbird 3" 2 1 0
// then radio: "Amos Radio" 0 3 2, "Hotbird Radio" 2 1 0, "Astra Radio" 3 0 1.
// Groups (Code Name, N = Code + 1): 0 "Новости", 1 "Музыка", 2 "Спорт", and the file's
// other 13 group slots, unnamed.
// Timers: 0 "Amos 1" days 0, 1 "Hotbird 1" days 34 (Monday and Friday).

#include "FdutoolRun.h"
#include "GridReading.h"
#include "TestData.h"
#include "WindowOnListFixture.h"

#include "mainwindow/editing/EditingMenus.h"
#include "mainwindow/frame/MainToolbar.h"
#include "mainwindow/frame/SpinEditItem.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"
#include "mainwindow/pages/TimersPage.h"

#include "tableengine/Cp1251.h"

#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>

#include <gtest/gtest.h>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}

inline QByteArray editingListJson()
{
    return fdutest::testData(QStringLiteral("editing_list.json"));
}

namespace editing {

enum Tab { Tv = 0, Radio = 1, Favourites = 2, Timers = 3 };

const QStringList TvInFileOrder = {"Amos 1",  "Amos 2", "Hotbird 1", "Hotbird 2", "Astra 1",
                                   "Astra 2", "Thor 1", "Amos 3",    "Astra 3",   "Hotbird 3"};
const QStringList RadioInFileOrder = {"Amos Radio", "Hotbird Radio", "Astra Radio"};

// Every row of a table in its current order, the filter ignored.
inline QStringList tableOrder(dm::MemTable& table, const QByteArray& field = "Name")
{
    QStringList values;
    const dm::Field f = table.field(field);
    for (const dm::RowId row : table.allRows()) {
        dm::MemTable::RowScope scope(table, row);
        values << (f.def().kind == dm::FieldKind::Text ? dm::Cp1251::toUnicode(f.asString())
                                                       : QString::number(f.asInteger()));
    }
    return values;
}

// The row of a grid that shows `text` in `field`; -1 when none.
inline int rowShowing(grid::DBGridEh* g, const QString& text, const QByteArray& field = "Name")
{
    return int(shownTexts(g, field).indexOf(text));
}

inline QPoint rowCentre(grid::DBGridEh* g, int row)
{
    const QModelIndex index = g->model()->index(row, 0);
    g->scrollTo(index);
    return g->visualRect(index).center();
}

// Press on one row, move there with the button held, release on another.
inline void dragRow(grid::DBGridEh* g, int from, int to)
{
    QWidget* viewport = g->viewport();
    const QPoint start = rowCentre(g, from);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    const QPoint end = rowCentre(g, to);
    QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

// Replaces the spin edit's text by typing `text` key by key.
inline void typeInto(SpinEditItem* spin, const QString& text)
{
    spin->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(spin, text);
}

inline QString spinText(SpinEditItem* spin)
{
    return spin->findChild<QLineEdit*>()->text();
}

// Opens the editor of a cell as a double click would; nullptr when none opened.
template <class Editor>
Editor* openCellEditor(grid::DBGridEh* g, int row, const QByteArray& field)
{
    const QModelIndex index = g->model()->index(row, g->columnOfField(field));
    g->setCurrentIndex(index);
    g->edit(index);
    return g->viewport()->findChild<Editor*>();
}

// Ends the edit with Return; the view writes the editor's value on its next turn
// and then drops the editor.
inline void commitEditor(QWidget* editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QJsonObject fdutoolDump(const QString& path)
{
    const fdutest::ToolRun dump = fdutest::fdutool({QStringLiteral("dump"), path});
    EXPECT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    return QJsonDocument::fromJson(dump.out.toUtf8()).object();
}

// The values of one field of the rows of a dumped table, in file order.
inline QStringList dumpedColumn(const QJsonObject& dump, const QString& table, const QString& field,
                                const std::function<bool(const QJsonObject&)>& keep = {})
{
    QStringList values;
    for (const QJsonValue& row : dump.value(table).toArray()) {
        const QJsonObject r = row.toObject();
        if (!keep || keep(r))
            values << r.value(field).toVariant().toString();
    }
    return values;
}

inline bool isTv(const QJsonObject& service)
{
    return service.value(QStringLiteral("TypCh")).toInt() == 1;
}

class EditingTest : public WindowOnListTest {
protected:
    void SetUp() override { open(harness.buildFdu(QStringLiteral("editing.fdu"), editingListJson())); }

    void open(const QString& path)
    {
        filePath = path;
        harness.start({path});
        ASSERT_TRUE(w().isFileOpen()) << harness.dialogs->messages.join(QLatin1Char('\n')).toStdString();
    }
    // Saves over the open file and starts the program again on it.
    void saveAndReopen()
    {
        ASSERT_TRUE(w().parts().files->SaveItemClick())
            << harness.dialogs->messages.join(QLatin1Char('\n')).toStdString();
        harness.stop();
        open(filePath);
    }

    EditingMenus& menus() { return *ui(w()).menus(); }
    grid::DBGridEh* groupGrid() { return ui(w()).TabSheet6()->DBGridEh6; }
    grid::DBGridEh* tvFavourites() { return ui(w()).TabSheet6()->DBGridEh9; }
    grid::DBGridEh* radioFavourites() { return ui(w()).TabSheet6()->DBGridEh7; }
    grid::DBGridEh* timerGrid() { return ui(w()).TabSheet5()->DBGridEh1; }

    // A left click on the row that shows `text`, as the user picks it.
    void pick(grid::DBGridEh* g, const QString& text, const QByteArray& field = "Name")
    {
        const int row = rowShowing(g, text, field);
        ASSERT_GE(row, 0) << text.toStdString() << " is not shown";
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowCentre(g, row));
    }
    // A click on the title of the column that shows `field`.
    void clickTitle(grid::DBGridEh* g, const QByteArray& field)
    {
        QHeaderView* titles = g->horizontalHeader();
        const int c = g->columnOfField(field);
        ASSERT_GE(c, 0) << field.constData();
        const QPoint centre(titles->sectionViewportPosition(c) + titles->sectionSize(c) / 2, titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, centre);
    }
    QString current(dm::MemTable& table, const QByteArray& field = "Name")
    {
        if (table.isEmpty())
            return {};
        return dm::Cp1251::toUnicode(table.field(field).asString());
    }
    // A field of the channel named `name`, wherever it stands; -1 when there is none.
    int serviceValue(const QString& name, const QByteArray& field)
    {
        const QStringList names = tableOrder(db().ServiceTable);
        const QStringList values = tableOrder(db().ServiceTable, field);
        const qsizetype at = names.indexOf(name);
        return at < 0 ? -1 : values[at].toInt();
    }
    int serviceMask(const QString& name) { return serviceValue(name, "FavIdx"); }
    QStringList errors() const { return harness.dialogs->errors; }

    QString filePath;
};

} // namespace editing
