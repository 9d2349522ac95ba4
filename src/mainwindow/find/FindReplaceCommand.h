#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/find/FindReplaceQuestion.h"

#include "tableengine/MemTable.h"

#include <QObject>

#include <array>
#include <vector>

class ChannelPage;
class MainStatusBar;
class QAction;
class QMenu;
class QWidget;
class WindowDialogs;
namespace dm {
class Navigation;
class TDM_7xx;
}

// "Найти и заменить" (Ctrl+H): a text in the names of the channels the tab shows,
// or of the rows chosen there, becomes another, as one step of the history. A
// replacement the receiver cannot show, or a name that would not fit, is refused
// as typing it would be.
class FindReplaceCommand : public QObject {
public:
    struct Controls {
        QWidget* window = nullptr;
        QMenu* editMenu = nullptr; // "Правка"
        std::array<ChannelPage*, 2> channelPages{};
        MainStatusBar* TBXStatusBar1 = nullptr;
    };
    FindReplaceCommand(dm::TDM_7xx& db, const dm::Navigation& nav, WindowDialogs& dialogs, const Controls& controls,
                       ShellServices& shell, QObject* parent);

    QAction* FindReplaceItem = nullptr;
    void FindReplaceItemClick();

private:
    std::vector<dm::RowId> rowsFor(const FindReplaceRequest& request) const;
    FindReplaceQuestion::Preview preview(const FindReplaceRequest& request) const;

    dm::TDM_7xx& db_;
    const dm::Navigation& nav_;
    WindowDialogs& dialogs_;
    Controls c_;
    ShellServices& shell_;
};
