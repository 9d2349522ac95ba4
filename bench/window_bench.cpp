// The main window itself on the largest list, at N and 2N channels: each case
// times one user action and everything it sets off until the window is idle
// again (posted events, model resets, the problems panel's quick checks, a
// repaint of what is shown). The window runs on the offscreen platform and is
// driven through its handlers and its controls' object names.
#include "LargeList.h"
#include "RatioSummary.h"
#include "gridview/DBGridEh.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/compare/CompareTool.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FavouriteCommands.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/listtools/ProblemsPanel.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr int N = 4000;
// On the larger list: a step through the list well within a frame, and an edit, a
// save or an open of the list under the time a user notices as a wait.
constexpr double NavigationSeconds = 0.010;
constexpr double EditSeconds = 0.050;

// Answers every question without showing anything: no, cancel, keep.
class SilentDialogs : public WindowDialogs {
public:
    QString askOpenPath(QWidget*) override { return {}; }
    QString askSavePath(QWidget*) override { return {}; }
    QString askExportPath(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    bool askPrinter(QWidget*, QPrinter&) override { return false; }
    void showMessage(QWidget*, const QString& text) override { throw std::runtime_error(text.toStdString()); }
    void showError(QWidget*, const QString& text) override { throw std::runtime_error(text.toStdString()); }
    SaveChoice askSaveChanges(QWidget*, bool) override { return SaveChoice::Discard; }
    bool askSaveOverDamaged(QWidget*, const QString&) override { return false; }
    bool askOpenInUse(QWidget*, const QString&) override { return false; }
    void showAbout(QWidget*, const QString&, const QString&) override {}
};

QTemporaryDir& workDir()
{
    static QTemporaryDir dir;
    return dir;
}

void ensureApplication()
{
    if (QApplication::instance())
        return;
    const QString home = workDir().path();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// Runs every event and timer that is due, until none is left, then paints what
// the window has marked for repainting now rather than at the next frame.
void untilIdle(QWidget& window)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    do
        QCoreApplication::sendPostedEvents();
    while (dispatcher->processEvents(QEventLoop::AllEvents));
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &paintNow);
}

template <class T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control ") + name);
    return found;
}

// One window with the large list of N channels open, kept for every case of that N.
struct Window {
    explicit Window(int services)
    {
        path = workDir().filePath(QStringLiteral("list%1.fdu").arg(services));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bench::largeListImage(services)) < 0)
            throw std::runtime_error("the large list cannot be written");
        file.close();

        MainWindowEnvironment env;
        env.executablePath = workDir().filePath(QStringLiteral("channel-editor"));
        env.programDir = workDir().path() + QLatin1Char('/');
        env.settingsFallbackDir = workDir().filePath(QStringLiteral("config"));
        env.dialogs = std::make_shared<SilentDialogs>();
        env.trayAvailable = [] { return false; };
        env.today = [] { return QDate(2024, 1, 1); };
        env.systemLocale = [] { return QLocale(QLocale::Russian); };
        window = std::make_unique<TfrmMain>(db, std::move(env));
        window->resize(1280, 800);
        window->show();
        // The quick checks run as soon as the window is idle, inside the timed action;
        // the fit check only when a case asks for it.
        panel().setDelays(0, 24 * 3600 * 1000);
        open();
    }

    void open()
    {
        window->parts().files->OpenFile(path);
        if (!window->isFileOpen())
            throw std::runtime_error("the large list does not open");
        idle();
    }
    void idle() { untilIdle(*window); }
    // Runs a command of the window as its menu item or button does.
    void trigger(const char* action) { child<QAction>(*window, action)->trigger(); }

    ProblemsPanel& panel() { return *child<ProblemsPanel>(*window, "ProblemsPanel"); }
    QTabWidget& tabs() { return *child<QTabWidget>(*window, "PageControl1"); }
    grid::DBGridEh& grid(const char* name) { return *child<grid::DBGridEh>(*window, name); }
    QLineEdit& findEdit() { return *child<QLineEdit>(*window, "FindEdit"); }

    // A tab with "Фильтр" on or off, the find field empty, the first satellite current.
    void show(int tab, bool filter)
    {
        findEdit().clear();
        tabs().setCurrentIndex(tab);
        if (window->navigation().filterChecked() != filter)
            child<QAction>(*window, "FilterItem")->trigger();
        pickRow("SatDBGrid", 0);
        window->parts().editing->SatDBGridMouseDown();
        idle();
    }
    // The row at `pos` of a grid becomes current, as a click on it makes it.
    void pickRow(const char* gridName, int pos)
    {
        grid::DBGridEh& g = grid(gridName);
        g.setCurrentIndex(g.model()->index(pos, 0));
    }

    QString path;
    dm::TDM_7xx db;
    std::unique_ptr<TfrmMain> window;
};

// Closed before the program ends, while the application is still whole.
std::map<int, std::unique_ptr<Window>>& windows()
{
    static std::map<int, std::unique_ptr<Window>> open;
    return open;
}

Window& windowFor(benchmark::State& state)
{
    ensureApplication();
    auto& w = windows()[int(state.range(0))];
    if (!w)
        w = std::make_unique<Window>(int(state.range(0)));
    return *w;
}

// Times `action` and the idle window after it; `before` and `after` run out of the clock.
// Kept a function of its own so that a profiler can count one case's loop alone
// (valgrind --toggle-collect='*timeAction*BM_WindowUndo(*').
template <class Before, class Action, class After>
[[gnu::noinline]] void timeAction(benchmark::State& state, Window& w, Before&& before, Action&& action, After&& after)
{
    for (auto _ : state) {
        state.PauseTiming();
        before();
        w.idle();
        state.ResumeTiming();
        action();
        w.idle();
        state.PauseTiming();
        after();
        w.idle();
        state.ResumeTiming();
    }
}

template <class Action>
[[gnu::noinline]] void timeAction(benchmark::State& state, Window& w, Action&& action)
{
    for (auto _ : state) {
        action();
        w.idle();
    }
}

void BM_WindowOpen(benchmark::State& state)
{
    Window& w = windowFor(state);
    timeAction(state, w, [&] { w.open(); });
}

void BM_WindowSatelliteClick(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, true);
    int satellite = 0;
    timeAction(state, w, [&] {
        w.pickRow("SatDBGrid", ++satellite % bench::ListSatellites);
        w.window->parts().editing->SatDBGridMouseDown();
    });
}

void BM_WindowTransponderClick(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, true);
    int transponder = 0;
    const int shown = w.grid("TpDBGrid").model()->rowCount();
    timeAction(state, w, [&] {
        w.pickRow("TpDBGrid", ++transponder % shown);
        w.window->parts().editing->TpDBGridMouseDown();
    });
}

void BM_WindowTabSwitch(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    int tab = 0;
    timeAction(state, w, [&] { w.tabs().setCurrentIndex(++tab % 2 ? dm::RadioTab : dm::TvTab); });
}

void BM_WindowFindKeystroke(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    QLineEdit& find = w.findEdit();
    const auto nothing = [] {};
    timeAction(
        state, w, nothing,
        [&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
            QCoreApplication::sendEvent(&find, &key);
        },
        [&] { find.clear(); });
}

void BM_WindowScrollPage(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    QScrollBar* bar = w.grid("SVC_TVGridEh").verticalScrollBar();
    timeAction(state, w, [&] { bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep()); });
}

// Satellite 0 carries a quarter of the channels, half of them favourites.
void deleteSatelliteZero(Window& w)
{
    w.show(dm::TvTab, true);
    w.trigger("TBXItem17"); // "Удалить спутник"
    w.idle();
}

void BM_WindowDeleteSatellite(benchmark::State& state)
{
    Window& w = windowFor(state);
    timeAction(
        state, w, [&] { w.show(dm::TvTab, true); }, [&] { w.trigger("TBXItem17"); }, [&] { w.trigger("UndoItem"); });
}

void BM_WindowUndo(benchmark::State& state)
{
    Window& w = windowFor(state);
    timeAction(
        state, w, [&] { deleteSatelliteZero(w); }, [&] { w.trigger("UndoItem"); }, [] {});
}

void BM_WindowRedo(benchmark::State& state)
{
    Window& w = windowFor(state);
    const auto deleteAndUndo = [&] {
        deleteSatelliteZero(w);
        w.trigger("UndoItem");
    };
    timeAction(
        state, w, deleteAndUndo, [&] { w.trigger("RedoItem"); }, [&] { w.trigger("UndoItem"); });
}

// The channel numbered 40 typed to number 3, then put back out of the clock.
void BM_WindowTypedMove(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    timeAction(
        state, w, [&] { w.pickRow("SVC_TVGridEh", 39); },
        [&] { w.window->parts().editing->rows().TBXSpinEditItem1Change(QStringLiteral("3")); },
        [&] {
            w.pickRow("SVC_TVGridEh", 2);
            w.window->parts().editing->rows().TBXSpinEditItem1Change(QStringLiteral("40"));
        });
}

// A channel dragged from near the top of the TV grid to near its bottom, and back on the next turn.
void BM_WindowDragMove(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    const int last = w.grid("SVC_TVGridEh").model()->rowCount() - 1;
    bool down = true;
    timeAction(state, w, [&] {
        w.pickRow("SVC_TVGridEh", down ? 10 : last - 10);
        w.window->parts().editing->SVC_TVGridEhMouseDown();
        w.pickRow("SVC_TVGridEh", down ? last - 10 : 10);
        w.window->parts().editing->rows().SVC_TVGridEhMouseUp();
        down = !down;
    });
}

// A channel in no group (every odd one of the list) added to the first group, undone out of the clock.
void BM_WindowAddToFavourites(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    w.db.GroupFavTable.first();
    const int group = w.db.groupFav.code.asInteger();
    timeAction(
        state, w, [&] { w.pickRow("SVC_TVGridEh", 1); },
        [&] { w.window->parts().editing->favourites().GrFavItemClick(group); }, [&] { w.trigger("UndoItem"); });
}

// A click on the title of the name column sorts by name; two more put the stored order back.
void BM_WindowSortByName(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    grid::DBGridEh& tv = w.grid("SVC_TVGridEh");
    const int name = tv.columnOfField("Name");
    timeAction(state, w, [&] {
        for (int click = 0; click < 3; ++click) {
            w.window->parts().editing->columnSorts().TpDBGridTitleClick(&tv, name);
            w.idle();
        }
    });
}

// A mouse press and release on the first group without moving it: every mask rebuilt.
void BM_WindowGroupRelease(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::FavouritesTab, false);
    w.pickRow("DBGridEh6", 0);
    timeAction(state, w, [&] {
        w.window->parts().editing->DBGridEh6MouseDown();
        w.window->parts().editing->favourites().DBGridEh6MouseUp();
    });
}

void BM_WindowSave(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    timeAction(state, w, [&] {
        if (!w.window->parts().files->SaveItemClick())
            throw std::runtime_error("the large list was not saved");
    });
}

// What the problems panel does once the list has been quiet long enough after an
// edit: the fit check, after one channel renamed (out of the clock), so that the
// service name table is packed again and the rest comes from the cache.
void BM_WindowFitCheck(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    ProblemsPanel& panel = w.panel();
    dm::TDM_7xx& db = w.window->dataModule();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    int renames = 0;
    timeAction(
        state, w, [&] { bench::renameFirstChannel(db, "Renamed " + QByteArray::number(++renames)); },
        [&] {
            panel.checkFit();
            while (panel.isCheckingFit())
                dispatcher->processEvents(QEventLoop::WaitForMoreEvents);
        },
        [] {});
}

// The large list with every tenth channel renamed, in a file: what the open list is compared with.
QString otherListPath(int services)
{
    const QString path = workDir().filePath(QStringLiteral("other%1.fdu").arg(services));
    if (QFile::exists(path))
        return path;
    dm::TDM_7xx db;
    fdu::CFdu file(db);
    QByteArray image = bench::largeListImage(services);
    if (!file.LoadImage(image).ok())
        throw std::runtime_error("the large list does not load");
    int i = 0;
    for (const dm::RowId row : db.ServiceTable.allRows()) {
        if (i++ % 10 == 0 && db.ServiceTable.gotoBookmark(row)) {
            db.ServiceTable.edit();
            db.service.name.setAsString("Kept " + QByteArray::number(i));
            db.ServiceTable.post();
        }
    }
    QFile out(path);
    if (!file.SaveImage(image).ok() || !out.open(QIODevice::WriteOnly) || out.write(image) < 0)
        throw std::runtime_error("the other list cannot be written");
    return path;
}

// The comparison panel after an edit of the open list (one channel renamed): the
// pairing and the difference table made again against the other list of the same
// size, and the panel filled.
void BM_WindowCompareAfterEdit(benchmark::State& state)
{
    Window& w = windowFor(state);
    w.show(dm::TvTab, false);
    CompareTool& tool = *child<CompareTool>(*w.window, "CompareTool");
    if (!tool.compareWith(otherListPath(int(state.range(0)))))
        throw std::runtime_error("the other list does not open");
    w.idle();
    dm::TDM_7xx& db = w.window->dataModule();
    int renames = 0;
    timeAction(state, w, [&] {
        bench::renameFirstChannel(db, "Compared " + QByteArray::number(++renames));
        tool.refresh();
    });
}

const std::vector<std::string> Navigation = {"BM_WindowSatelliteClick", "BM_WindowTransponderClick",
                                             "BM_WindowTabSwitch", "BM_WindowFindKeystroke", "BM_WindowScrollPage"};
const std::vector<std::string> Edits = {"BM_WindowOpen",
                                        "BM_WindowDeleteSatellite",
                                        "BM_WindowUndo",
                                        "BM_WindowRedo",
                                        "BM_WindowTypedMove",
                                        "BM_WindowDragMove",
                                        "BM_WindowAddToFavourites",
                                        "BM_WindowSortByName",
                                        "BM_WindowGroupRelease",
                                        "BM_WindowSave",
                                        "BM_WindowFitCheck",
                                        "BM_WindowCompareAfterEdit"};

#define WINDOW_CASE(name) BENCHMARK(name)->Arg(N)->Arg(2 * N)->Unit(benchmark::kMillisecond)
WINDOW_CASE(BM_WindowOpen);
WINDOW_CASE(BM_WindowSatelliteClick);
WINDOW_CASE(BM_WindowTransponderClick);
WINDOW_CASE(BM_WindowTabSwitch);
WINDOW_CASE(BM_WindowFindKeystroke);
WINDOW_CASE(BM_WindowScrollPage);
WINDOW_CASE(BM_WindowDeleteSatellite);
WINDOW_CASE(BM_WindowUndo);
WINDOW_CASE(BM_WindowRedo);
WINDOW_CASE(BM_WindowTypedMove);
WINDOW_CASE(BM_WindowDragMove);
WINDOW_CASE(BM_WindowAddToFavourites);
WINDOW_CASE(BM_WindowSortByName);
WINDOW_CASE(BM_WindowGroupRelease);
WINDOW_CASE(BM_WindowSave);
WINDOW_CASE(BM_WindowFitCheck);
WINDOW_CASE(BM_WindowCompareAfterEdit);

std::vector<bench::Budget> budgets()
{
    std::vector<bench::Budget> out;
    // Appended, not "/" + number: GCC 12 at -O3 reports a false -Wrestrict there.
    const std::string large = std::string("/").append(std::to_string(2 * N));
    for (const std::string& name : Navigation)
        out.push_back({name + large, NavigationSeconds});
    for (const std::string& name : Edits)
        out.push_back({name + large, EditSeconds});
    return out;
}

std::vector<bench::Ratio> ratios()
{
    std::vector<std::string> all = Navigation;
    all.insert(all.end(), Edits.begin(), Edits.end());
    return bench::linearRatios(all, N, 2.3);
}

} // namespace

int main(int argc, char** argv)
{
    ensureApplication();
    const int status = bench::runWithRatios(argc, argv, ratios(), budgets());
    windows().clear();
    return status;
}
