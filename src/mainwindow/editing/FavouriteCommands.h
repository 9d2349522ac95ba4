#pragma once
#include "mainwindow/ShellServices.h"
#include "mainwindow/history/StepCaption.h"

#include "datamodule/operations/FavouriteEditing.h"

#include <QObject>

#include <array>
#include <functional>

class ChannelPage;
class EditingMenus;
class FavouritesPage;
class MainStatusBar;
struct PressedRows;

// Favourite groups and their members: the group submenu of the channel grids,
// "Удалить фаворит", Up and Down, and the drags of favourites and groups. Each
// command is one step of the undo history.
class FavouriteCommands : public QObject {
public:
    struct Controls {
        EditingMenus* menus = nullptr;
        FavouritesPage* TabSheet6 = nullptr;
        std::array<ChannelPage*, 2> channelPages{}; // TabSheet3 (TV), TabSheet4 (radio)
        MainStatusBar* TBXStatusBar1 = nullptr;
    };
    FavouriteCommands(dm::TDM_7xx& db, dm::Navigation& nav, PressedRows& pressed, const Controls& controls,
                      ShellServices& shell, QObject* parent);

    void TBXSubmenuItem2Popup(); // "Добавить в группу фаворитов" opens
    void GrFavItemClick(int groupCode);
    void TBXItem6Click(); // "Удалить фаворит"
    void UPItemClick();
    void DownItemClick();
    void DBGridEh9MouseDown();
    void DBGridEh9MouseUp();
    void DBGridEh6MouseUp();

private:
    void wireCommands();
    dm::ops::FavouriteEditing favouriteEditing();
    void reorderingFavourites(const StepName& caption, const std::function<void()>& work);
    void stepFavourite(const std::function<void()>& move);
    QString favouriteName();
    bool addChosenChannelsToGroup(int groupCode);

    dm::TDM_7xx& dm_;
    dm::Navigation& nav_;
    PressedRows& pressed_;
    Controls c_;
    ShellServices& shell_;
};
