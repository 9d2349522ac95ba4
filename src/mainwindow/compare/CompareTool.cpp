/*
 * Compares the open list with another file and brings chosen lines from that file into it. The
 * other file is read into a database of its own (OtherList), which stays until another file loads
 * successfully. The menu command runs CompareItemClick, then compareWith and loadOther, and then
 * refresh, which hands a fresh comparison to ComparePanel. After that, every change to one of the
 * open list's tables restarts the single-shot follow_ timer, so one refresh runs after a burst of
 * edits. At start-up, restoreComparison stores a path and the first listOpened reloads it. The
 * panel's "Вид" toggle mirrors whether the panel is hidden.
 */
#include "mainwindow/compare/CompareTool.h"

#include "mainwindow/Caption.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/compare/ComparePanel.h"
#include "mainwindow/editing/PendingEdits.h"
#include "mainwindow/frame/MainToolbar.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/BringOver.h"
#include "fdu/BringOverInput.h"
#include "fdu/CFdu.h"
#include "fdu/DatabaseFile.h"
#include "tableengine/Cp1251.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

// db is declared before file, and members are built in declaration order, so db already exists
// when file{db} binds to it.
struct CompareTool::OtherList {
    dm::TDM_7xx db;
    fdu::CFdu file{db};
    QString path;
    // name is the bare file name the panel shows; path is absolute so comparedPath can hand it
    // back at the next start.
    QString name;
    // Read once when loaded: nothing edits the other list, only the open one.
    std::unique_ptr<dm::ops::ComparedList> compared;
};

// The main window is the QObject parent, so Qt deletes the tool together with the window.
CompareTool::CompareTool(dm::TDM_7xx& db, fdu::CFdu& file, WindowDialogs& dialogs, PendingEdits& pending,
                         QMainWindow& window, QMenu& menu, MainToolbar& toolbar, ShellServices& shell)
    : QObject(&window), db_(db), file_(file), dialogs_(dialogs), pending_(pending),
      window_(window), guarded_{dialogs, &window}, shell_(shell)
{
    setObjectName(QStringLiteral("CompareTool"));
    compareItem_ = menu.addAction(Caption::tr("Сравнить с файлом..."));
    compareItem_->setObjectName(QStringLiteral("CompareItem"));
    // The click runs through guarded_, as do the panel's signals connected below.
    connectGuarded(guarded_, compareItem_, &QAction::triggered, this, &CompareTool::CompareItemClick);

    panel_ = new ComparePanel(&window);
    // Below the lists, where its columns have the window's width.
    window.addDockWidget(Qt::BottomDockWidgetArea, panel_);
    panel_->hide();
    // "Вид" names the panel in a word and offers it only with a comparison to show; the
    // dock's own toggle would carry the counts of its title and show an empty panel.
    panel_->toggleViewAction()->setVisible(false);
    panelToggle_ = new QAction(Caption::tr("Сравнение"), this);
    panelToggle_->setObjectName(QStringLiteral("ComparePanelToggle"));
    panelToggle_->setCheckable(true);
    // The toggle is enabled only once loadOther has succeeded; nothing here disables it again.
    panelToggle_->setEnabled(false);
    toolbar.addViewToggle(panelToggle_, Caption::tr("Сравнение"));
    connect(panelToggle_, &QAction::toggled, this, [this](bool on) {
        // When the panel already matches the requested state, nothing happens; with no other list
        // loaded, "on" still leaves the panel hidden.
        if (on == !panel_->isHidden())
            return;
        panel_->setVisible(on && other_);
        if (on)
            panel_->raise();
    });
    connect(panel_, &ComparePanel::rowActivated, this,
            [this](const dm::ops::ComparisonRow& row) { guarded_([&] { showRow(row); }); });
    connectGuarded(guarded_, panel_, &ComparePanel::bringOverRequested, this, &CompareTool::BringOverItemClick);
    connect(panel_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        // Blocking the toggle's signals keeps setChecked from re-entering the toggled handler. The
        // check follows isHidden rather than `shown`, because a dock tabbed behind another reports
        // "not shown" without being hidden.
        const QSignalBlocker quiet(panelToggle_);
        panelToggle_->setChecked(!panel_->isHidden());
        // Showing restarts the timer so the panel catches up with edits made while refresh skipped
        // a hidden panel.
        if (shown)
            follow_.start();
    });

    // Every edit of the open list, an undo and a new file alike, end in one of these.
    follow_.setSingleShot(true);
    // Every restart pushes the timeout back, so ten rows posted within 100 ms cause a single
    // refresh 100 ms after the last one.
    follow_.setInterval(FollowDelayMs);
    connect(&follow_, &QTimer::timeout, this, [this] {
        // While a cell is being typed, the check repeats every FollowDelayMs until typing ends.
        if (pending_.typingUnderway())
            follow_.start(); // the row being typed is read once it is written
        else
            guarded_([this] { refresh(); });
    });
    // Using &follow_ as the context object ties these connections to the timer's lifetime.
    for (dm::MemTable* table : db_.dataTables()) {
        const dm::TableNotifier& n = table->notifier();
        const auto follow = [this] { follow_.start(); };
        connect(&n, &dm::TableNotifier::reset, &follow_, follow);
        connect(&n, &dm::TableNotifier::rowPosted, &follow_, follow);
        connect(&n, &dm::TableNotifier::rowInserted, &follow_, follow);
        connect(&n, &dm::TableNotifier::rowRemoved, &follow_, follow);
    }
}

CompareTool::~CompareTool() = default;

void CompareTool::CompareItemClick()
{
    // Nothing happens without an open file, or when the row being typed cannot be finished.
    if (!shell_.fileOpen() || !pending_.finishTyping())
        return;
    const QString path = dialogs_.askOpenPath(&window_);
    if (!path.isEmpty())
        compareWith(path);
}

bool CompareTool::compareWith(const QString& path)
{
    const fdu::FileResult loaded = loadOther(path);
    if (!loaded.ok()) {
        dialogs_.showMessage(&window_, loaded.text);
        return false;
    }
    // The panel is sized only when it comes up docked: a 900 px high window gives it 360 px. A
    // panel already shown keeps the height the user gave it.
    const bool cameUp = !panel_->isVisible();
    panel_->show();
    panel_->raise();
    if (cameUp && !panel_->isFloating())
        window_.resizeDocks({panel_}, {window_.height() * 2 / 5}, Qt::Vertical);
    // refresh comes after show because refresh ignores a panel that is not visible.
    refresh();
    return true;
}

fdu::FileResult CompareTool::loadOther(const QString& path)
{
    // The open list's comparison stays as it was until the other file has loaded.
    auto other = std::make_unique<OtherList>();
    // On failure, the new OtherList is destroyed on return and other_ keeps the previous list.
    const fdu::FileResult loaded = fdu::openFile(other->file, other->db, path);
    if (!loaded.ok())
        return loaded;
    other->path = QFileInfo(path).absoluteFilePath();
    other->name = QFileInfo(path).fileName();
    // The other side of the comparison is built once here; only the open list is rebuilt on each
    // refresh.
    other->compared = std::make_unique<dm::ops::ComparedList>(other->db);
    // Assigning other_ destroys the previous other list and its database.
    other_ = std::move(other);
    panelToggle_->setEnabled(true);
    return loaded;
}

QString CompareTool::comparedPath() const
{
    // A hidden panel gives an empty path, so a closed comparison does not come back at the next
    // start.
    return other_ && !panel_->isHidden() ? other_->path : QString();
}

void CompareTool::restoreComparison(const QString& path)
{
    // The dock state brings the panel back as it was left, but not what it showed.
    panel_->hide();
    // listOpened takes this path with std::exchange, so only the first list opened after start-up
    // reloads it.
    restorePath_ = path;
}

void CompareTool::listOpened()
{
    // This runs for every list opened, whether or not a comparison is restored.
    panel_->forgetChosenLines();
    const QString path = std::exchange(restorePath_, QString());
    // Comes back where the dock state put it; a file that is gone or refused leaves it closed.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !loadOther(path).ok())
        return;
    // No resize here, because the restored dock state already gave the panel its size.
    panel_->show();
    refresh();
}

void CompareTool::resetPlace()
{
    // The panel is docked back at the bottom first, so the resize applies to the docked panel, not
    // a floating one.
    panel_->setFloating(false);
    window_.addDockWidget(Qt::BottomDockWidgetArea, panel_);
    if (!other_) {
        panel_->hide();
        return;
    }
    panel_->show();
    window_.resizeDocks({panel_}, {window_.height() * 2 / 5}, Qt::Vertical);
}

void CompareTool::refresh()
{
    // Stopping the timer drops a pending timeout that would only repeat this comparison.
    follow_.stop();
    if (!other_ || !shell_.fileOpen() || !panel_->isVisible())
        return;
    // The open list's side is rebuilt from db_ on every call, so it reflects the latest edits.
    panel_->setComparison(dm::ops::ListComparer::Compare(dm::ops::ComparedList(db_), *other_->compared), other_->name);
}

void CompareTool::showRow(const dm::ops::ComparisonRow& row)
{
    // A negative openCode means the line has no row in the open list, so there is nothing to show.
    if (row.openCode < 0)
        return;
    switch (row.kind) {
    case dm::ops::CompareKind::Satellite: shell_.showRecord("SatelliteTable", row.openCode); break;
    case dm::ops::CompareKind::Transponder: shell_.showRecord("TrTable", row.openCode); break;
    case dm::ops::CompareKind::Tv:
    // TV and radio channels both live in ServiceTable.
    case dm::ops::CompareKind::Radio: shell_.showRecord("ServiceTable", row.openCode); break;
    }
}

void CompareTool::BringOverItemClick()
{
    if (!other_ || !shell_.fileOpen() || !pending_.finishTyping())
        return;
    // Without this refresh, the chosen row numbers could index a comparison of the list before its
    // latest edits.
    refresh(); // what is chosen refers to the comparison of the list as it is now
    const std::vector<int> chosen = panel_->chosenRows();
    // With nothing chosen, no undo step is recorded and no message appears.
    if (chosen.empty())
        return;
    dm::ops::BringOverOptions options = panel_->options();
    if (panel_->beforeCurrentChannel())
        options.placeBefore = db_.ServiceTable.currentRow();
    dm::ops::BringOverSummary summary;
    // The history names the step when the work is done, after what it did.
    StepName name = StepName::tr(QT_TRANSLATE_NOOP("Caption", "взять из другого файла"));
    shell_.undoableStep(name, [&] {
        summary = dm::ops::BringOver(db_, other_->db, fdu::bringOverInput(file_))
                      .Apply(panel_->comparison(), chosen, options);
        // When no channels are added, the step keeps the general caption set above.
        if (summary.channelsAdded > 0)
            name = StepName::trCount(summary.channelsAdded,
                                     QT_TRANSLATE_NOOP("Caption", "взять %1 канал из другого файла"),
                                     QT_TRANSLATE_NOOP("Caption", "взять %1 канала из другого файла"),
                                     QT_TRANSLATE_NOOP("Caption", "взять %1 каналов из другого файла"));
    });
    // Only the channels lose their sort; the satellites and transponders keep theirs.
    if (summary.sortDropped)
        shell_.clearColumnSorts(&db_.ServiceTable);
    // This second refresh makes the panel show the list as it is after the bring-over, before the
    // summary message appears.
    refresh();
    dialogs_.showMessage(&window_, summaryText(summary));
}

QString CompareTool::summaryText(const dm::ops::BringOverSummary& s) const
{
    using dm::ops::Refusal;
    // A refusal means nothing was taken, so the message is one sentence giving the reason.
    // ListTooLarge, like None, falls through to the general "would not fit" text.
    if (s.refused != Refusal::None) {
        const QString why = [&] {
            switch (s.refused) {
            case Refusal::SatelliteKeys: return Caption::tr("новый спутник получил бы номер, которого файл не вмещает");
            case Refusal::TransponderKeys:
                return Caption::tr("новый транспондер получил бы номер, которого файл не вмещает");
            case Refusal::Satellites: return Caption::tr("спутников стало бы больше, чем загружает приёмник");
            case Refusal::Transponders: return Caption::tr("транспондеров стало бы больше, чем загружает приёмник");
            case Refusal::ChannelsPerKind: return Caption::tr("каналов одного вида стало бы больше, чем вмещает файл");
            case Refusal::Timers: return Caption::tr("таймеров стало бы больше, чем загружает приёмник");
            case Refusal::ListTooLarge:
            case Refusal::None: break;
            }
            return Caption::tr("список больше не поместился бы в файл");
        }();
        return Caption::tr("Ничего не взято: %1.").arg(why);
    }
    // Only non-zero counts become lines, in this order. For example, 2 channels and 5 names give
    // two lines, and the remaining eight entries are skipped.
    const std::pair<int, const char*> done[] = {
        {s.channelsAdded, QT_TRANSLATE_NOOP("Caption", "Добавлено каналов: %1.")},
        {s.satellitesAdded, QT_TRANSLATE_NOOP("Caption", "Добавлено спутников: %1.")},
        {s.transpondersAdded, QT_TRANSLATE_NOOP("Caption", "Добавлено транспондеров: %1.")},
        {s.lnbsSet, QT_TRANSLATE_NOOP("Caption", "Заполнено записей LNB: %1.")},
        {s.groupsAdded, QT_TRANSLATE_NOOP("Caption", "Названо групп фаворитов: %1.")},
        {s.namesTaken, QT_TRANSLATE_NOOP("Caption", "Взято имён: %1.")},
        {s.favouritesTaken, QT_TRANSLATE_NOOP("Caption", "Взяты группы фаворитов у каналов: %1.")},
        {s.flagsTaken, QT_TRANSLATE_NOOP("Caption", "Взяты флаги у каналов: %1.")},
        {s.numbersTaken, QT_TRANSLATE_NOOP("Caption", "Взяты номера у каналов: %1.")},
        {s.timersAdded, QT_TRANSLATE_NOOP("Caption", "Добавлено таймеров: %1.")},
    };
    QStringList lines;
    for (const auto& [count, text] : done)
        if (count)
            lines.push_back(Caption::tr(text).arg(count));
    // Even when nothing changed, the lines for items left behind and for the dropped sort are
    // still added after this one.
    if (lines.isEmpty())
        lines.push_back(Caption::tr("Ничего не изменилось."));
    for (const dm::ops::LeftBehind& left : s.left) {
        const QString why = [&] {
            switch (left.reason) {
            case dm::ops::LeftReason::NoTransponder: return Caption::tr("в другом файле нет его транспондера");
            case dm::ops::LeftReason::NoSatellite: return Caption::tr("в другом файле нет его спутника");
            case dm::ops::LeftReason::NameTooLong: return Caption::tr("имя длиннее, чем вмещает файл");
            case dm::ops::LeftReason::UnshowableName:
                return Caption::tr("в имени есть знаки, которые приёмник не покажет");
            case dm::ops::LeftReason::NoFreeLnb: return Caption::tr("нет свободной записи LNB для его спутника");
            case dm::ops::LeftReason::NoFreeGroup: return Caption::tr("заняты все 16 групп фаворитов");
            case dm::ops::LeftReason::TimerWithoutChannel: break;
            }
            return Caption::tr("канала таймера нет в списке");
        }();
        // Names are stored in CP1251 and are decoded for the message.
        lines.push_back(Caption::tr("Не взято: %1 — %2.").arg(dm::Cp1251::toUnicode(left.name), why));
    }
    if (s.sortDropped)
        lines.push_back(Caption::tr("Сортировка по столбцам снята."));
    // The message shows one item per line.
    return lines.join(QLatin1Char('\n'));
}

void CompareTool::setLanguage()
{
    panel_->retranslate();
}
