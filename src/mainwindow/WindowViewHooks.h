#pragma once
#include "ViewHooks.h"

#include <array>

class SpinEditItem;
class QWidget;
namespace grid { class DBCheckBoxEh; }

// The window's side of the table rules: the four number spin edits and the
// weekday boxes of the timers tab.
class WindowViewHooks : public dm::ViewHooks {
public:
    struct Controls {
        std::array<SpinEditItem*, 4> spinEdits{};            // TBXSpinEditItem1 .. 4
        QWidget* weekdayPanel = nullptr;                     // TBXDockablePanel3
        std::array<grid::DBCheckBoxEh*, 7> weekdayBoxes{};   // DBCheckBoxEh_1 .. 7
    };
    explicit WindowViewHooks(const Controls& controls) : c_(controls) {}

    void setStatusPanelText(int panel, const QString& text) override;
    void setSpinEditText(int which, const QString& text) override;
    bool weekdayPanelVisible() const override;
    void setWeekdayBoxChecked(int box, bool checked) override;

private:
    Controls c_;
};
