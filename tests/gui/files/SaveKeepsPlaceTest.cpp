// A save leaves the user where they were: the page, "Фильтр", the chosen
// satellite and transponder, the find, each grid's current row and column, the
// rows chosen, the scroll positions and the focused control; only the numbers the
// save renumbers change. For every tab and every kind of save, a refused one too.
#include "EditingFixture.h"

#include "mainwindow/find/FindField.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace editing {
namespace {

// Each test starts on a copy of the demo list, so the saves write to the copy.
class SaveKeepsPlace : public EditingTest {
protected:
    void SetUp() override { open(harness.demoCopy()); }

    QLineEdit* findEdit() { return w().findChild<QLineEdit*>(QStringLiteral("FindEdit")); }
    grid::DBGridEh* satellites() { return ui(w()).SatDBGrid(); }
    grid::DBGridEh* transponders() { return ui(w()).TpDBGrid(); }

    // A click on a cell, with Ctrl to choose the row as well.
    void clickCell(grid::DBGridEh* g, int row, int column, Qt::KeyboardModifiers keys = {})
    {
        ASSERT_LT(row, g->model()->rowCount());
        const QModelIndex index = g->model()->index(row, column);
        // The index is scrolled into view first, because visualRect of an off-screen row lies
        // outside the viewport and the click would miss.
        g->scrollTo(index);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, keys, g->visualRect(index).center());
    }
    // Scrolled away from the current row, as the wheel leaves it.
    void scrollDown(grid::DBGridEh* g)
    {
        QScrollBar* bar = g->verticalScrollBar();
        // QScrollBar clamps the value to its range, so a grid with nothing to scroll stays at 0;
        // otherwise the bar lands just past the middle.
        bar->setValue(bar->maximum() / 2 + 1);
    }

    // Everything the save must leave as it is, as readable lines.
    QStringList place()
    {
        // Pending events run first so deferred updates are in place before the snapshot.
        QCoreApplication::processEvents();
        QStringList seen;
        // The navigation model's own tab, filter and per-table rows are recorded beside the
        // widgets, so a save that resets one but not the other is caught.
        const dm::NavigationView view = w().navigation().view();
        seen << QStringLiteral("page %1, favourites page %2, Фильтр %3")
                    .arg(ui(w()).PageControl1()->currentIndex())
                    .arg(ui(w()).TabSheet6()->glPageControl2->currentIndex())
                    .arg(view.filterChecked);
        seen << QStringLiteral("model: tab %1, favourites tab %2").arg(view.tab).arg(view.favouritesTab);
        const auto tables = db().dataTables();
        // selections and rows are indexed in step with dataTables(), giving one line per table.
        for (size_t i = 0; i < tables.size(); ++i)
            seen << QStringLiteral("%1: filter \"%2\", current row %3")
                        .arg(QString::fromLatin1(tables[i]->name()), view.selections[i])
                        .arg(qint64(view.rows[i]));
        seen << QStringLiteral("find \"%1\"").arg(findEdit()->text());
        QList<grid::DBGridEh*> grids = w().findChildren<grid::DBGridEh*>();
        // findChildren gives no guaranteed order, so the grids are sorted by name to keep two
        // snapshots comparable line by line.
        std::sort(grids.begin(), grids.end(),
                  [](const QObject* a, const QObject* b) { return a->objectName() < b->objectName(); });
        for (grid::DBGridEh* g : grids) {
            QStringList chosen;
            // Chosen rows are recorded by row id, not by position.
            for (const dm::RowId row : g->selectedRowIds())
                chosen << QString::number(qint64(row));
            seen << QStringLiteral("%1: shows %2 rows, current %3:%4, chosen [%5], scrolled %6,%7")
                        .arg(g->objectName())
                        .arg(g->model()->rowCount())
                        .arg(g->currentIndex().row())
                        .arg(g->currentIndex().column())
                        .arg(chosen.join(QLatin1Char(' ')))
                        .arg(g->verticalScrollBar()->value())
                        .arg(g->horizontalScrollBar()->value());
        }
        // focusWidget() may be null and is then written as none; otherwise the class name tells
        // apart controls that share an object name.
        QWidget* focus = w().focusWidget();
        seen << QStringLiteral("focus %1")
                    .arg(focus ? focus->objectName() + QLatin1Char(' ')
                                     + QString::fromLatin1(focus->metaObject()->className())
                               : QStringLiteral("none"));
        return seen;
    }
};

TEST_F(SaveKeepsPlace, EverySaveLeavesTheUserWhereTheyWere)
{
    struct Where {
        const char* what;
        std::function<void()> go;
    };
    // Each entry sets up one place: a page, a filter, chosen rows, scrolling and focus.
    const Where places[] = {
        {"TV channels, row 11 with two more chosen, scrolled, a cell of the third column",
         [this] {
             // Indexes are zero-based, so row 10 is the eleventh row the description names.
             showTab(Tv);
             clickCell(tvGrid(), 10, 2);
             clickCell(tvGrid(), 12, 2, Qt::ControlModifier);
             clickCell(tvGrid(), 14, 2, Qt::ControlModifier);
             scrollDown(tvGrid());
             tvGrid()->setFocus();
         }},
        {"TV channels of a chosen transponder, found by name, typing in the find field",
         [this] {
             showTab(Tv);
             // With Фильтр on, a satellite and a transponder are chosen, then the typed letter
             // leaves focus in the find field.
             setFilterChecked(true);
             clickCell(satellites(), 1, 1);
             clickCell(transponders(), 1, 1);
             findEdit()->setFocus();
             findEdit()->insert(QStringLiteral("a"));
         }},
        {"radio channels of a chosen satellite, the satellite list focused",
         [this] {
             showTab(Radio);
             setFilterChecked(true);
             clickCell(satellites(), 2, 1);
             clickCell(radioGrid(), 1, 1);
             satellites()->setFocus();
         }},
        {"the favourites of the second group, on the radio page and back",
         [this] {
             showTab(Favourites);
             // The favourites group page is switched to 1 and back to 0 before the grid clicks.
             ui(w()).TabSheet6()->glPageControl2->setCurrentIndex(1);
             ui(w()).TabSheet6()->glPageControl2->setCurrentIndex(0);
             clickCell(groupGrid(), 1, 1);
             clickCell(tvFavourites(), 1, 1);
             tvFavourites()->setFocus();
         }},
        {"timers, the second one",
         [this] {
             showTab(Timers);
             clickCell(timerGrid(), 1, 1);
             timerGrid()->setFocus();
         }},
    };
    // A stick folder becomes the only drive root, so the flash-drive save writes inside the test
    // folder.
    QDir(harness.path("")).mkdir(QStringLiteral("stick"));
    harness.drives->setRoots({harness.path("stick") + QLatin1Char('/')});
    struct Save {
        const char* what;
        std::function<void()> save;
        bool written;
    };
    // Each save carries whether it should write the file; the refused one names a file in a folder
    // that does not exist.
    const Save saves[] = {
        {"Сохранить", [this] { ui(w()).TBXToolbar3()->SaveItem->trigger(); }, true},
        {"Сохранить как...",
         [this] {
             harness.dialogs->saveAnswers.push_back(harness.path("copy.fdu"));
             ui(w()).TBXToolbar3()->SaveAsItem->trigger();
         },
         true},
        {"Записать на флешку",
         [this] {
             w().parts().files->TBXSubmenuItem3Popup();
             ui(w()).TBXToolbar3()->TBXSubmenuItem3->actions().first()->trigger();
         },
         true},
        {"a save the system refuses",
         [this] {
             harness.dialogs->saveAnswers.push_back(harness.path("no-such-dir/out.fdu"));
             ui(w()).TBXToolbar3()->SaveAsItem->trigger();
         },
         false},
    };
    for (const Where& where : places) {
        for (const Save& save : saves) {
            SCOPED_TRACE(std::string(where.what) + ", " + save.what);
            // Every pair restarts on a fresh demo copy, so neither an earlier save nor an earlier
            // place carries over.
            harness.stop();
            open(harness.demoCopy());
            w().activateWindow();
            where.go();
            // An edit of the current satellite, so that the save has something to write.
            dm::MemTable& edited = db().SatelliteTable;
            const QByteArray name = edited["Name"].asString();
            edited.edit();
            edited["Name"].setAsString(name + "+");
            edited.post();
            // Settles the direct edit in the history before the snapshot, so the snapshot shows
            // the state the save starts from.
            w().parts().history->flushDirectEdit();
            const QStringList before = place();
            // Cleared so the check below sees only the save's own messages.
            harness.dialogs->messages.clear();

            save.save();

            // Only Save and Save As stay silent; the flash-drive save and the refused save each
            // leave a message.
            EXPECT_EQ(harness.dialogs->messages.isEmpty(),
                      save.what != std::string("Записать на флешку") && save.written)
                << harness.dialogs->messages.join('\n').toStdString();
            // A written save clears the modified mark; a refused one leaves it set.
            EXPECT_EQ(w().isModified(), !save.written);
            EXPECT_EQ(place(), before);
        }
    }
}

} // namespace
} // namespace editing
