#pragma once
// The parts of the main window, made and wired by TfrmMain.cpp. Each command's
// handler lives in its part under the name of the control or event that runs it;
// tests call the parts through TfrmMain::parts().
//   settings       UserSettings: the settings file, grid layouts, dock state, language
//   pending        PendingEdits: what is still being typed, finished before a command
//   files          WindowFiles: open, save, save as, flash drive, recent files, dropped lists
//   history        WindowHistory: undo and redo, modification tracking, the saved state
//   navigationBinding  the navigation model bound to the tabs, "Фильтр" and the grids
//   listTools      ListTools: "Список": problems, CSV, print, reference order
//   compare        CompareTool: "Сравнить с файлом...", the comparison panel
//   editing        WindowEditing: rows, favourites, timers, column sorts, the find field
//   findReplace    FindReplaceCommand: "Найти и заменить"
//   satelliteList  SatelliteListCommand: a satellite taken from a list
//   tableRuleControls  the controls the data module's table rules set

#include <memory>

class CompareTool;
class FindReplaceCommand;
class ListTools;
class NavigationBinding;
class PendingEdits;
class SatelliteListCommand;
class ShellServices;
class StatusCounts;
class TableRuleControls;
class ToolbarKeys;
class UserSettings;
class WindowEditing;
class WindowFiles;
class WindowHistory;
namespace platform {
class TrayIcon;
}

struct WindowParts {
    WindowParts();
    ~WindowParts();

    std::unique_ptr<ShellServices> shell; // what the parts ask of the window
    // QObject parts, owned by the window
    UserSettings* settings = nullptr;
    PendingEdits* pending = nullptr;
    WindowFiles* files = nullptr;
    WindowHistory* history = nullptr;
    NavigationBinding* navigationBinding = nullptr;
    ListTools* listTools = nullptr;
    CompareTool* compare = nullptr;
    WindowEditing* editing = nullptr;
    FindReplaceCommand* findReplace = nullptr;
    SatelliteListCommand* satelliteList = nullptr;
    ToolbarKeys* toolbarKeys = nullptr;
    StatusCounts* counts = nullptr; // from the first list opened
    std::unique_ptr<TableRuleControls> tableRuleControls;
    std::unique_ptr<platform::TrayIcon> tray;
};
