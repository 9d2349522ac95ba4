#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class ComparePanel;
class QAction;
class QMainWindow;
class QMenu;
class PendingEdits;
class WindowDialogs;
namespace dm {
class MemTable;
class TDM_7xx;
}
namespace dm::ops {
struct BringOverSummary;
struct ComparisonRow;
}
namespace fdu {
class CFdu;
}

// "Сравнить с файлом…": another .fdu, loaded read-only into a database of its
// own, compared with the open list in the dockable "ComparePanel"; the chosen
// lines come over as one undoable step. The comparison follows the open list's
// edits (FollowDelayMs after the last one) while the panel is shown, and waits
// while a row is being typed.
class CompareTool : public QObject {
    Q_OBJECT
public:
    static constexpr int FollowDelayMs = 100;

    // The command joins `menu`; the panel docks in `window`.
    CompareTool(dm::TDM_7xx& db, fdu::CFdu& file, WindowDialogs& dialogs, PendingEdits& pending, QMainWindow& window,
                QMenu& menu, ShellServices& shell);
    ~CompareTool() override;

    void CompareItemClick();
    // Opens `path` as the other list and shows the comparison; false (with a message) when it cannot be read.
    bool compareWith(const QString& path);
    void BringOverItemClick();
    void setLanguage();
    // Compares again now, as the panel does after an edit.
    void refresh();

    ComparePanel* panel() const { return panel_; }
    QAction* compareItem() const { return compareItem_; }

private:
    struct OtherList;
    void showRow(const dm::ops::ComparisonRow& row);
    QString summaryText(const dm::ops::BringOverSummary& summary) const;

    dm::TDM_7xx& db_;
    fdu::CFdu& file_;
    WindowDialogs& dialogs_;
    PendingEdits& pending_;
    QMainWindow& window_;
    const HandlerGuard guarded_;
    ShellServices& shell_;
    QAction* compareItem_;
    ComparePanel* panel_;
    std::unique_ptr<OtherList> other_;
    QTimer follow_;
};
