#pragma once
// The main window: a shell over its parts (WindowParts.h lists them). It builds
// the controls (MainWindowLayout.cpp), makes the parts and wires them to each
// other (TfrmMain.cpp), answers what they ask of it (WindowServices) and runs the
// start and the end of the program (WindowStartAndEnd.cpp).

#include "mainwindow/GuardedCall.h"
#include "mainwindow/MainWindowControls.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/settings/LanguageSettings.h"

#include "datamodule/Navigation.h"

#include <QMainWindow>
#include <memory>

struct WindowParts;
namespace fdu {
class CFdu;
}

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    TfrmMain(dm::TDM_7xx& dm, MainWindowEnvironment env, QWidget* parent = nullptr);
    ~TfrmMain() override;

    dm::TDM_7xx& dataModule() { return dm_; }
    dm::Navigation& navigation() { return nav_; }
    WindowParts& parts() { return *parts_; } // each command's handler is in its part
    fdu::CFdu& fdu();
    bool isFileOpen() const;
    bool isModified() const; // the title shows "*"
    Language language() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // MainWindowLayout.cpp: the controls, where they stand, what they show
    void buildLayout();
    void buildDockPanels();
    void buildPages();
    void buildPopupMenus();
    void buildTrayMenu();
    void bindControls();
    void configureGrids();
    void buildFindField();
    void TBXItem3Click(); // "По умолчанию"
    // TfrmMain.cpp: the parts and the wires between them
    void buildParts();
    void wireHandlers();
    void reportControlErrors();
    void showOpenState(bool open);
    void showLanguage(Language language);
    void refreshCounts();
    // WindowStartAndEnd.cpp
    void FormCreate();
    void FormShow();
    void FormClose();
    void createTray();
    void TBXItem9Click();  // "?"
    void TBXItem8Click();  // tray "Открыть"
    void TBXItem10Click(); // tray "Закрыть"

    dm::TDM_7xx& dm_;
    MainWindowEnvironment env_;
    dm::Navigation nav_;
    const HandlerGuard guarded_; // every handler runs through it: an error ends the command with a message
    std::unique_ptr<WindowParts> parts_;
    bool shown_ = false;
    MainWindowControls ui_; // built by the layout, handed out to the parts
};
