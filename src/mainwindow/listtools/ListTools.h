#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"
#include "mainwindow/settings/LanguageSettings.h"

#include <QIcon>
#include <QObject>

#include <functional>

class ListToolsMenu;
class MainStatusBar;
class MainToolbar;
class PendingEdits;
class QMenu;
class ProblemsPanel;
class QMainWindow;
class QToolButton;
class WindowDialogs;
namespace dm {
class MemTable;
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

// The "Список" submenu and what it offers for the open list: channels in the order
// of another file, the problems panel with its count in the status bar, CSV,
// printing and PDF.
class ListTools : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QMainWindow* window = nullptr; // the problems panel docks here
        MainToolbar* toolbar = nullptr;
        MainStatusBar* statusBar = nullptr;
    };
    ListTools(dm::TDM_7xx& db, fdu::CFdu& file, WindowDialogs& dialogs, PendingEdits& pending, Controls controls,
              ShellServices& shell);

    void ReferenceOrderItemClick();
    void ExportCsvItemClick();
    void PrintItemClick();
    void PdfItemClick();

    // After a load: the sections it left out join the problems.
    void showSkippedSections();
    void hideProblems();
    void setLanguage(Language language);
    // "Список", for the commands other parts add to it.
    QMenu* menu() const;

signals:
    void findingActivated(const QByteArray& table, int code); // a problem's record is to be shown

private:
    void buildMenu();
    void buildProblems();
    void checkNow();
    void showProblems();
    void showProblemCount();
    QIcon warningSign() const;
    QString printTitle() const;
    QString suggestedExportPath(const QString& suffix) const;
    void showWritten(const QString& path); // in the status bar

    dm::TDM_7xx& db_;
    fdu::CFdu& file_;
    WindowDialogs& dialogs_;
    PendingEdits& pending_;
    Controls c_;
    const HandlerGuard guarded_;
    ShellServices& shell_;
    ListToolsMenu* menu_ = nullptr;     // "Список"
    ProblemsPanel* problems_ = nullptr; // "Проблемы"
    QToolButton* problemCount_ = nullptr;
};
