#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"

#include <QObject>

#include <functional>

class MainStatusBar;
class QAction;
class QWidget;
class WindowDialogs;
namespace dm {
class Navigation;
class TDM_7xx;
}
namespace fdu {
class CFdu;
}

// "Добавить спутник из списка…": asks for a satellite of a scan table or file,
// then adds it when the list lacks it and the transponders it lacks, as one step
// of the undo history, and says in the status bar what was added. A list that
// would no longer fit the file is put back as it was, with the save's message.
class SatelliteListCommand : public QObject {
public:
    struct Controls {
        QWidget* window = nullptr;
        QAction* AddFromListItem = nullptr;
        MainStatusBar* statusBar = nullptr;
    };
    SatelliteListCommand(dm::TDM_7xx& db, dm::Navigation& nav, const fdu::CFdu& file, WindowDialogs& dialogs,
                         const Controls& controls, ShellServices& shell, QObject* parent);

    void AddFromListItemClick();

private:
    dm::TDM_7xx& db_;
    dm::Navigation& nav_;
    const fdu::CFdu& file_;
    WindowDialogs& dialogs_;
    Controls c_;
    ShellServices& shell_;
};
