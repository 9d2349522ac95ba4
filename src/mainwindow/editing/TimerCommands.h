#pragma once
#include "mainwindow/ShellServices.h"

#include <QObject>

class EditingMenus;
class TimersPage;
namespace dm {
class TDM_7xx;
}

// The timers tab: adding a timer, switching one off and the seven weekday boxes,
// each one step of the undo history.
class TimerCommands : public QObject {
public:
    struct Controls {
        EditingMenus* menus = nullptr;
        TimersPage* TabSheet5 = nullptr;
    };
    TimerCommands(dm::TDM_7xx& db, const Controls& controls, ShellServices& shell, QObject* parent);

    void TBXItem20Click(); // "Добавить таймер"
    void TBXItem21Click(); // "Удалить таймер"
    void DBCheckBoxEh_1Click(const QObject* box, bool checked);

private:
    dm::TDM_7xx& dm_;
    ShellServices& shell_;
};
