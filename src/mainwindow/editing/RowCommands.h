#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"

#include <QObject>

#include <array>
#include <functional>
#include <vector>

class ChannelPage;
class EditingMenus;
class MainStatusBar;
class QAction;
class SpinEditItem;
struct PressedRows;
namespace dm {
class MemTable;
class Navigation;
class TDM_7xx;
namespace ops {
class ChannelEditing;
}
}
namespace grid {
class DBGridEh;
}

// Adding, deleting and moving satellites, transponders and channels, and "Clear
// LNB": by menu, by a number typed into a spin edit, by a drag in a grid, and on
// several rows chosen together. The channel editing operations do the work; each
// command is one step of the undo history.
class RowCommands : public QObject {
public:
    struct Controls {
        grid::DBGridEh* SatDBGrid = nullptr;
        grid::DBGridEh* TpDBGrid = nullptr;
        std::array<ChannelPage*, 2> channelPages{}; // TabSheet3 (TV), TabSheet4 (radio)
        SpinEditItem* TBXSpinEditItem3 = nullptr;   // satellite number
        SpinEditItem* TBXSpinEditItem4 = nullptr;   // transponder number
        QAction* TBXItem18 = nullptr;               // "Clear LNB"
        EditingMenus* menus = nullptr;
        MainStatusBar* TBXStatusBar1 = nullptr;
    };
    RowCommands(dm::TDM_7xx& db, dm::Navigation& nav, PressedRows& pressed, const Controls& controls,
                ShellServices& shell, QObject* parent);

    void TBXItem16Click();                            // "Добавить спутник"
    void TBXItem7Click();                             // "Добавить транспондер"
    void TBXItem12Click();                            // "Добавить канал"
    void TBXItem2Click();                             // "Удалить канал"
    void TBXItem5Click();                             // "Удалить транспондер"
    void TBXItem17Click();                            // "Удалить спутник"
    void TBXItem4Click();                             // "Удалить каналы" of the satellite
    void TBXItem19Click();                            // "Удалить каналы" of the transponder
    void TBXItem18Click();                            // "Clear LNB"
    void TBXSpinEditItem1Change(const QString& text); // both channel spin edits
    void TBXSpinEditItem3Change(const QString& text); // satellite
    void TBXSpinEditItem4Change(const QString& text); // transponder
    void TpDBGridMouseUp(grid::DBGridEh* sender);     // the drag move of the satellite or transponder grid
    void SVC_TVGridEhMouseUp();

private:
    void wireCommands();
    void wireTypedNumbers();
    dm::ops::ChannelEditing channelEditing();
    StepName currentRowCaption(const StepName& verb, dm::MemTable& table);
    // `text`: the number typed, empty while the box is being cleared.
    void typedMove(dm::MemTable& table, const QString& text, const std::function<void()>& move);
    grid::DBGridEh* channelGrid() const;
    // ChosenRowCommands.cpp
    void wireSelectionCommands();
    bool deleteChosenRows(grid::DBGridEh* g); // false: fewer than two rows chosen
    void moveChosenRows(grid::DBGridEh* g, int direction);
    bool dropChosenRows(grid::DBGridEh* g, int downRecNo);
    void channelFlagClicked(ChannelPage* page, const QByteArray& field, bool checked);

    dm::TDM_7xx& dm_;
    dm::Navigation& nav_;
    PressedRows& pressed_;
    Controls c_;
    ShellServices& shell_;
};
