#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class ComparePanel;
class MainToolbar;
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
struct FileResult;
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

    // The command joins `menu`; the panel docks in `window`, its toggle ("ComparePanelToggle") joins "Вид".
    CompareTool(dm::TDM_7xx& db, fdu::CFdu& file, WindowDialogs& dialogs, PendingEdits& pending, QMainWindow& window,
                QMenu& menu, MainToolbar& toolbar, ShellServices& shell);
    ~CompareTool() override;

    void CompareItemClick();
    // Opens `path` as the other list and shows the comparison; false (with a message) when it cannot be read.
    bool compareWith(const QString& path);
    void BringOverItemClick();
    void setLanguage();
    // Compares again now, as the panel does after an edit.
    void refresh();

    // The other file of the comparison the panel shows, for the next start; empty when none is shown.
    QString comparedPath() const;
    // At start: the panel stays closed until the first list opens, then comes back
    // with the comparison with `path` if that file can still be read.
    void restoreComparison(const QString& path);
    // A list was opened: the chosen lines named the previous list's rows.
    void listOpened();
    // "По умолчанию": docked below the lists, shown only with a comparison.
    void resetPlace();

    ComparePanel* panel() const { return panel_; }
    QAction* compareItem() const { return compareItem_; }

private:
    struct OtherList;
    void showRow(const dm::ops::ComparisonRow& row);
    // Reads `path` as the other list; the previous one stays when it cannot be read.
    fdu::FileResult loadOther(const QString& path);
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
    QAction* panelToggle_;
    QString restorePath_;
    std::unique_ptr<OtherList> other_;
    QTimer follow_;
};
