#pragma once
// The window under a random hand: a fixture with a seeded generator, the ways a
// user reaches rows and titles, and the table of the window's commands the
// random run picks from (MonkeyCommands.cpp).

#include "EditingFixture.h"

#include "gridview/TableModel.h"
#include "mainwindow/frame/MainStatusBar.h"

#include <QHeaderView>

#include <functional>
#include <random>
#include <vector>

namespace monkey {

using namespace editing;

class MonkeyTest;

// What a command leaves open, for the checks that follow it.
enum class Opens {
    SameList,  // the list it worked on
    SavedFile, // the file it saved, opened again
    DemoList,  // a fresh copy of the demo list
};

struct Command {
    QString name;
    int weight = 1;     // how often it is picked, relative to the others
    bool saves = false; // ends in a save whose file is checked
    std::function<void(MonkeyTest&)> run;
    Opens opens = Opens::SameList;
};

class MonkeyTest : public EditingTest {
public:
    // What the commands reach of the window (MonkeyCommands.cpp).
    using EditingTest::db;
    using EditingTest::groupGrid;
    using EditingTest::harness;
    using EditingTest::menus;
    using EditingTest::radioFavourites;
    using EditingTest::radioGrid;
    using EditingTest::timerGrid;
    using EditingTest::tvFavourites;
    using EditingTest::tvGrid;
    using EditingTest::w;

    // ---- chance
    std::mt19937 rng;
    // 0 .. n-1; -1 when n <= 0.
    int below(int n) { return n <= 0 ? -1 : int(rng() % uint32_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T>
    T oneOf(std::initializer_list<T> items)
    {
        return items.begin()[below(int(items.size()))];
    }

    // ---- what a hand reaches
    using EditingTest::showTab;
    int tab() { return ui(w()).PageControl1()->currentIndex(); }
    // The channel grid of the tab shown; shows a channel tab first when another is shown.
    grid::DBGridEh* shownChannelGrid()
    {
        if (tab() != Tv && tab() != Radio)
            showTab(oneOf({Tv, Radio}));
        return tab() == Tv ? tvGrid() : radioGrid();
    }
    grid::DBGridEh* shownFavouritesGrid()
    {
        showTab(Favourites);
        return ui(w()).TabSheet6()->glPageControl2->currentIndex() == 0 ? tvFavourites() : radioFavourites();
    }
    std::vector<grid::DBGridEh*> allGrids()
    {
        return {ui(w()).SatDBGrid(), ui(w()).LNBDBGrid(), ui(w()).TpDBGrid(), tvGrid(),   radioGrid(),
                groupGrid(),         tvFavourites(),      radioFavourites(),  timerGrid()};
    }
    std::vector<grid::DBGridEh*> sortableGrids()
    {
        return {ui(w()).SatDBGrid(), ui(w()).TpDBGrid(), tvGrid(), radioGrid()};
    }
    // One of the satellite, transponder and channel grids, where rows can be chosen together.
    grid::DBGridEh* listGrid() { return oneOf({ui(w()).SatDBGrid(), ui(w()).TpDBGrid(), shownChannelGrid()}); }

    int rows(grid::DBGridEh* g) { return g->model()->rowCount(); }
    // A click on a random row, with `how` held; false when the grid is empty.
    bool clickRow(grid::DBGridEh* g, Qt::KeyboardModifiers how = {})
    {
        const int row = below(rows(g));
        if (row < 0)
            return false;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, how, rowCentre(g, row));
        return true;
    }
    void clickTitle(grid::DBGridEh* g, int column)
    {
        QHeaderView* titles = g->horizontalHeader();
        const QPoint centre(titles->sectionViewportPosition(column) + titles->sectionSize(column) / 2,
                            titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, centre);
    }
    // Keys go to the focused grid of the active window, as a user's do.
    void pressKeys(QWidget* target, const QKeySequence& keys)
    {
        w().activateWindow();
        target->setFocus();
        QTest::keySequence(target, keys);
    }
    // Runs the events that are due, so a change posted by a control becomes its step.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- what the window shows and writes
    // A channel shown on a channel tab that is not of the tab's kind (TV on the TV tab,
    // radio on the radio tab), by name; empty when every row is of its tab's kind.
    QString wrongKindShown()
    {
        if (tab() != Tv && tab() != Radio)
            return {};
        grid::DBGridEh* g = tab() == Tv ? tvGrid() : radioGrid();
        const int kind = tab() == Tv ? 1 : 0;
        dm::MemTable& services = db().ServiceTable;
        for (int row = 0; row < g->model()->rowCount(); ++row) {
            const dm::MemTable::RowScope scope(services, g->tableModel()->rowIdAt(row));
            if (services.field("TypCh").asInteger() != kind)
                return dm::Cp1251::toUnicode(services.field("Name").asString());
        }
        return {};
    }
    // A click on the title of a column shown, in a grid that sorts its table.
    void clickShownTitle(grid::DBGridEh* g)
    {
        QHeaderView* titles = g->horizontalHeader();
        std::vector<int> shown;
        for (int c = 0; c < titles->count(); ++c)
            if (!g->isColumnHidden(c))
                shown.push_back(c);
        if (!shown.empty())
            clickTitle(g, shown[size_t(below(int(shown.size())))]);
    }

    // ---- what the window shows and writes
    // The value panels "Sat:", "Tp:" and "Ch:".
    QList<int> statusFigures()
    {
        QList<int> figures;
        for (int panel : {1, 3, 5})
            figures << ui(w()).TBXStatusBar1()->panelText(panel).toInt();
        return figures;
    }
    // A transponder saved without a frequency is an empty slot, which the next
    // load skips; the transponders after it keep their slot number in Code, N
    // and NameIndex, and a channel on it keeps a TpIdx that names nothing. With
    // those numbers from positions and such TpIdx as -1, two dumps of one list
    // compare whatever gaps the slots left.
    static QJsonObject withTransponderSlotsClosed(QJsonObject dump)
    {
        QHash<int, int> position;
        QJsonArray transponders = dump.value(QStringLiteral("transponders")).toArray();
        for (qsizetype i = 0; i < transponders.size(); ++i) {
            QJsonObject t = transponders[i].toObject();
            position.insert(t.value(QStringLiteral("Code")).toInt(), int(i));
            t.insert(QStringLiteral("Code"), int(i));
            t.insert(QStringLiteral("N"), int(i + 1));
            t.insert(QStringLiteral("NameIndex"), int(i));
            transponders[i] = t;
        }
        QJsonArray services = dump.value(QStringLiteral("services")).toArray();
        for (qsizetype i = 0; i < services.size(); ++i) {
            QJsonObject s = services[i].toObject();
            s.insert(QStringLiteral("TpIdx"), position.value(s.value(QStringLiteral("TpIdx")).toInt(), -1));
            services[i] = s;
        }
        dump.insert(QStringLiteral("transponders"), transponders);
        dump.insert(QStringLiteral("services"), services);
        return dump;
    }
    // Where two dumps first differ ("services[3].Name: \"A\" / \"B\""); empty when equal.
    static QString dumpDifference(const QJsonObject& a, const QJsonObject& b)
    {
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString& key : keys) {
            const QJsonValue x = a.value(key);
            const QJsonValue y = b.value(key);
            if (x == y)
                continue;
            if (!x.isArray() || !y.isArray())
                return key + QStringLiteral(": ") + text(x) + QStringLiteral(" / ") + text(y);
            const QJsonArray xs = x.toArray();
            const QJsonArray ys = y.toArray();
            for (qsizetype i = 0; i < qMax(xs.size(), ys.size()); ++i) {
                if (i >= xs.size() || i >= ys.size())
                    return key + QStringLiteral(": %1 rows / %2 rows").arg(xs.size()).arg(ys.size());
                const QString inner = dumpDifference(xs[i].toObject(), ys[i].toObject());
                if (!inner.isEmpty())
                    return key + QStringLiteral("[%1].").arg(i) + inner;
            }
        }
        return {};
    }
    static QString text(const QJsonValue& v)
    {
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    }
    QJsonObject saveAsAndDump(const QString& name)
    {
        harness.dialogs->saveAnswers.push_back(harness.path(name));
        ui(w()).TBXToolbar3()->SaveAsItem->trigger();
        EXPECT_FALSE(w().isModified()) << "Save As did not write " << name.toStdString() << ": "
                                       << harness.dialogs->messages.join('\n').toStdString();
        return fdutoolDump(harness.path(name));
    }

    // ---- the commands
    QString referenceFile; // the file "Порядок каналов из другого файла" reads
    std::vector<Command> commandTable();
    const Command& pickCommand(const std::vector<Command>& commands);
    const Command& reopenCommand();    // save and open the saved file again
    const Command& freshDemoCommand(); // open a fresh copy of the demo list
};

} // namespace monkey
