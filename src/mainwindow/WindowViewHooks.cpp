#include "WindowViewHooks.h"

#include "SpinEditItem.h"
#include "grid/DBCheckBoxEh.h"

#include <QWidget>

void WindowViewHooks::setStatusPanelText(int, const QString&)
{
    // The value panels show the list's counts (StatusCounts), which also follow
    // deletes and undo; the number of the row just added would not.
}

void WindowViewHooks::setSpinEditText(int which, const QString& text)
{
    if (which >= 1 && which <= int(c_.spinEdits.size()) && c_.spinEdits[which - 1])
        c_.spinEdits[which - 1]->setTextQuietly(text);
}

bool WindowViewHooks::weekdayPanelVisible() const
{
    // Visible to its page, not on screen: the boxes keep in step while another
    // tab is on top, so they are right when the timers tab comes back.
    QWidget* panel = c_.weekdayPanel;
    return panel && panel->parentWidget() && panel->isVisibleTo(panel->parentWidget());
}

void WindowViewHooks::setWeekdayBoxChecked(int box, bool checked)
{
    if (box >= 1 && box <= int(c_.weekdayBoxes.size()) && c_.weekdayBoxes[box - 1])
        c_.weekdayBoxes[box - 1]->setCheckedAndNotify(checked);
}
