/*
 * Runs the add-from-list menu action. It asks the dialogs for a satellite, plans the import again
 * on the current list, and applies the plan inside one undoable step. If the file could no longer
 * hold the list, a snapshot taken inside the step puts the list back and the save's message is
 * shown. Otherwise the view is filtered by satellite and the status bar shows the summary.
 */
#include "mainwindow/scan/SatelliteListCommand.h"

#include "mainwindow/GuardedCall.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/frame/MainStatusBar.h"
#include "mainwindow/scan/ImportPreview.h"

#include "datamodule/ListSnapshot.h"
#include "datamodule/Navigation.h"
#include "scantables/TransponderImport.h"

#include <QAction>

namespace {
// How long the summary stays in the status bar: 15 seconds.
constexpr int SummaryMilliseconds = 15000;
}

SatelliteListCommand::SatelliteListCommand(dm::TDM_7xx& db, dm::Navigation& nav, const fdu::CFdu& file,
                                           WindowDialogs& dialogs, const Controls& controls, ShellServices& shell,
                                           QObject* parent)
    : QObject(parent), db_(db), nav_(nav), file_(file), dialogs_(dialogs), c_(controls), shell_(shell)
{
    connectGuarded(shell_.guard(), c_.AddFromListItem, &QAction::triggered, this,
                   &SatelliteListCommand::AddFromListItemClick);
}

void SatelliteListCommand::AddFromListItemClick()
{
    // Without an open file the action does nothing.
    if (!shell_.fileOpen())
        return;
    const std::optional<scan::ScanSatellite> chosen = dialogs_.askListSatellite(c_.window, db_);
    if (!chosen)
        return;
    // Planned again on the list as it is now: the dialog's preview may be older.
    const scan::ImportPlan plan = scan::planImport(db_, *chosen);
    // A plan that cannot be taken is shown as a message with its preview text: either the refusal
    // or the counts followed by "nothing to add".
    if (!plan.canTake()) {
        dialogs_.showMessage(c_.window, importPreviewText(plan));
        return;
    }
    QString doesNotFit;
    // The lambda captures by reference, so doesNotFit set inside the step is read after it
    // returns.
    shell_.undoableStep(importStepName(plan), [&] {
        const auto before = dm::ListSnapshot::capture(db_);
        scan::applyImport(db_, plan);
        doesNotFit = scan::saveFitRefusal(file_, db_);
        if (!doesNotFit.isEmpty())
            before->restoreInto(db_); // the same content: no step is kept
        else
            nav_.FilterBySatellite();
    });
    // The message is shown after the step has finished, never from inside it.
    if (!doesNotFit.isEmpty())
        dialogs_.showMessage(c_.window, doesNotFit);
    else
        c_.statusBar->showStepResult(scan::summaryText(plan), SummaryMilliseconds);
}
