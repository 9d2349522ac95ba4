#pragma once
#include "datamodule/WindowControls.h"

#include <QObject>
#include <QString>

#include <array>

class SpinEditItem;
class QWidget;
namespace dm {
class TDM_7xx;
}
namespace grid {
class DBCheckBoxEh;
}

// The window's side of the table rules: connects the data module's signals to the
// four number spin edits and the weekday boxes of the timers tab, and answers
// whether the weekday panel is shown. Leaving puts the module's headless answer back.
class TableRuleControls : public QObject {
public:
    struct Controls {
        std::array<SpinEditItem*, 4> spinEdits{};          // TBXSpinEditItem1 .. 4
        QWidget* weekdayPanel = nullptr;                   // TBXDockablePanel3
        std::array<grid::DBCheckBoxEh*, 7> weekdayBoxes{}; // DBCheckBoxEh_1 .. 7
    };
    TableRuleControls(dm::TDM_7xx& db, const Controls& controls);
    ~TableRuleControls() override;

private:
    void setSpinEditText(dm::SpinEdit which, const QString& text);
    bool weekdayPanelVisible() const;
    void setWeekdayBoxChecked(Qt::DayOfWeek day, bool checked);

    dm::TDM_7xx& db_;
    Controls c_;
};
