#include "WindowViewHooks.h"

#include "MainStatusBar.h"
#include "SpinEditItem.h"
#include "grid/DBCheckBoxEh.h"

void WindowViewHooks::setStatusPanelText(int panel, const QString& text)
{
    if (c_.statusBar)
        c_.statusBar->setPanelText(panel, text);
}

void WindowViewHooks::setSpinEditText(int which, const QString& text)
{
    if (which >= 1 && which <= int(c_.spinEdits.size()) && c_.spinEdits[which - 1])
        c_.spinEdits[which - 1]->setTextQuietly(text);
}

bool WindowViewHooks::weekdayPanelVisible() const
{
    // isHidden, not isVisible: the panel keeps the boxes in step while another
    // tab is on top, so they are right when the timers tab comes back.
    return c_.weekdayPanel && !c_.weekdayPanel->isHidden();
}

void WindowViewHooks::setWeekdayBoxChecked(int box, bool checked)
{
    if (box >= 1 && box <= int(c_.weekdayBoxes.size()) && c_.weekdayBoxes[box - 1])
        c_.weekdayBoxes[box - 1]->setCheckedAndNotify(checked);
}
