/*
 * Adds the Ctrl+H action and runs find-and-replace on channel names. The action asks the dialog,
 * passing preview as the callback that checks each request as it is typed. The answer is then
 * checked again against the table, and the new names are written in one undoable step. Both
 * preview and the write get their names from NamesWithReplaced over the same rowsFor rows, so the
 * count shown matches what is written.
 */
#include "mainwindow/find/FindReplaceCommand.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/editing/ChosenRows.h"
#include "mainwindow/editing/ReceiverTextRule.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/history/StepCaption.h"

#include "datamodule/TDM_7xx.h"
#include "datamodule/operations/NameReplace.h"

#include <QAction>
#include <QMenu>

namespace {
// Status bar messages from this command stay for 8000 ms, which is 8 seconds.
constexpr int MessageMilliseconds = 8000;
}

FindReplaceCommand::FindReplaceCommand(dm::TDM_7xx& db, const dm::Navigation& nav, WindowDialogs& dialogs,
                                       const Controls& controls, ShellServices& shell, QObject* parent)
    : QObject(parent), db_(db), nav_(nav), dialogs_(dialogs), c_(controls), shell_(shell)
{
    FindReplaceItem = new QAction(Caption::tr("Найти и заменить"), c_.window);
    FindReplaceItem->setObjectName(QStringLiteral("FindReplaceItem"));
    FindReplaceItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // The action is added to the window with a window-wide context, so Ctrl+H works even when
    // there is no edit menu.
    FindReplaceItem->setShortcutContext(Qt::WindowShortcut);
    FindReplaceItem->setEnabled(false); // until a list is open
    c_.window->addAction(FindReplaceItem);
    if (c_.editMenu) {
        c_.editMenu->addSeparator();
        c_.editMenu->addAction(FindReplaceItem);
    }
    // The click runs inside shell_.guarded rather than straight from the signal.
    connect(FindReplaceItem, &QAction::triggered, this, [this] { shell_.guarded([this] { FindReplaceItemClick(); }); });
}

// The chosen rows of the tab's channel grid, or every row it shows.
std::vector<dm::RowId> FindReplaceCommand::rowsFor(const FindReplaceRequest& request) const
{
    // The grid is the channel grid of the current tab, chosen through the navigation.
    grid::DBGridEh* g = ChosenRows::channelGrid(nav_, c_.channelPages);
    if (request.chosenOnly)
        return g->selectedRowIds();
    // Without "chosen only", every row the service table currently lets through is taken. Rows
    // hidden by the tab, satellite or find filters are not renamed.
    const dm::MemTable& services = db_.ServiceTable;
    std::vector<dm::RowId> rows;
    rows.reserve(size_t(services.visibleCount()));
    for (int pos = 0; pos < services.visibleCount(); ++pos)
        rows.push_back(services.visibleRowAt(pos));
    return rows;
}

FindReplaceQuestion::Preview FindReplaceCommand::preview(const FindReplaceRequest& request) const
{
    // A replacement the receiver cannot show is refused before any names are built. The count of 0
    // keeps the dialog's OK button disabled.
    const QString unshowable = ReceiverTextRule::unshowableQuoted(request.replacement);
    if (!unshowable.isEmpty())
        return {0, Caption::tr("Приёмник не покажет %1.").arg(unshowable), {}};
    const std::vector<dm::ops::RenamedRow> renamed = dm::ops::NamesWithReplaced(db_.ServiceTable, rowsFor(request),
                                                                                request.find, request.replacement);
    // The limit is the Name field's declared size. A size of 0 or less skips the length check.
    // With a size of 20, a single new name of 21 characters refuses the whole replace and is named
    // in the refusal.
    const int nameSize = db_.ServiceTable.fieldDefs()[size_t(db_.ServiceTable.fieldIndex("Name"))].size;
    for (const dm::ops::RenamedRow& r : renamed)
        if (nameSize > 0 && r.name.size() > nameSize)
            return {0, Caption::tr("Название «%1» длиннее %2 знаков.").arg(r.name).arg(nameSize), {}};
    // The count covers every renamed row. Only the first NamesShown of them are listed as "old →
    // new".
    FindReplaceQuestion::Preview shown{int(renamed.size()), {}, {}};
    for (size_t i = 0; i < renamed.size() && i < size_t(FindReplaceQuestion::Preview::NamesShown); ++i)
        shown.firstChanges << renamed[i].oldName + QStringLiteral(" → ") + renamed[i].name;
    return shown;
}

void FindReplaceCommand::FindReplaceItemClick()
{
    // The method can be called directly as well as by the action, so a disabled action does
    // nothing here.
    if (!FindReplaceItem->isEnabled())
        return;
    FindReplaceQuestion question;
    // "Chosen only" is offered only when more than one row is selected. A single selected row
    // counts as no choice.
    question.rowsChosen = ChosenRows::channelGrid(nav_, c_.channelPages)->selectedRowIds().size() > 1;
    question.preview = [this](const FindReplaceRequest& request) { return preview(request); };
    const std::optional<FindReplaceRequest> request = dialogs_.askFindReplace(c_.window, question);
    if (!request)
        return;
    // The answer is checked again: the list is what counts, not what the dialog let through.
    const FindReplaceQuestion::Preview checked = preview(*request);
    // A refusal, or a text found in no name, only puts the preview text in the status bar and
    // writes nothing.
    if (!checked.refusal.isEmpty() || checked.count == 0) {
        c_.TBXStatusBar1->showMessage(checked.text(), MessageMilliseconds);
        return;
    }
    const std::vector<dm::ops::RenamedRow> renamed = dm::ops::NamesWithReplaced(db_.ServiceTable, rowsFor(*request),
                                                                                request->find, request->replacement);
    // The lambda captures renamed by reference and runs inside undoableStep, so all the renames
    // become one history step named after the find and replacement texts.
    shell_.undoableStep(StepName::tr(QT_TRANSLATE_NOOP("Caption", "заменить «%1» на «%2» в названиях"))
                            .arg(request->find)
                            .arg(request->replacement),
                        [&] { dm::ops::WriteNames(db_.ServiceTable, renamed); });
    c_.TBXStatusBar1->showStepResult(Caption::tr("Переименовано каналов: %1").arg(renamed.size()), MessageMilliseconds);
}
