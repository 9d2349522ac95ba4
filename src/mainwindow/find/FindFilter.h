#pragma once
#include "mainwindow/ShellServices.h"

#include <QObject>
#include <QString>

class FindField;
class MainStatusBar;
namespace dm {
class Navigation;
class TDM_7xx;
}

// The find field narrows the channel grids to the names that contain its text, on
// top of the tab, satellite and transponder filters, and the status bar counts what
// it found. Every new filter text drops the find condition (so bulk deletes and
// saves see all the rows the filter lets through); applyFind puts it back.
class FindFilter : public QObject {
public:
    struct Controls {
        FindField* findField = nullptr;
        MainStatusBar* TBXStatusBar1 = nullptr;
    };
    FindFilter(dm::TDM_7xx& db, const dm::Navigation& nav, const Controls& controls, ShellServices& shell,
               QObject* parent);

    void FindEditChange();
    void applyFind();
    void updateFindCount();
    QString findText() const;
    void setFindText(const QString& text); // without narrowing the grids

private:
    dm::TDM_7xx& dm_;
    const dm::Navigation& nav_;
    Controls c_;
};
