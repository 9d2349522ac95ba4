#include "mainwindow/editing/TableRuleControls.h"

#include "gridview/DBCheckBoxEh.h"
#include "mainwindow/frame/SpinEditItem.h"

#include "datamodule/TDM_7xx.h"

#include <QWidget>

TableRuleControls::TableRuleControls(dm::TDM_7xx& db, const Controls& controls) : db_(db), c_(controls)
{
    // The value panels show the list's counts (StatusCounts), which also follow
    // deletes and undo; the number of the row just added would not, so the
    // status panel texts the rules announce are left unheard.
    connect(&db_, &dm::TDM_7xx::spinEditTextSet, this, &TableRuleControls::setSpinEditText);
    connect(&db_, &dm::TDM_7xx::weekdayBoxSet, this, &TableRuleControls::setWeekdayBoxChecked);
    db_.weekdayPanelVisible = [this] { return weekdayPanelVisible(); };
}

TableRuleControls::~TableRuleControls()
{
    db_.weekdayPanelVisible = [] { return false; };
}

void TableRuleControls::setSpinEditText(dm::SpinEdit which, const QString& text)
{
    const int i = int(which) - 1;
    if (i >= 0 && i < int(c_.spinEdits.size()) && c_.spinEdits[size_t(i)])
        c_.spinEdits[size_t(i)]->setTextQuietly(text);
}

bool TableRuleControls::weekdayPanelVisible() const
{
    // Visible to its page, not on screen: the boxes keep in step while another
    // tab is on top, so they are right when the timers tab comes back.
    QWidget* panel = c_.weekdayPanel;
    return panel && panel->parentWidget() && panel->isVisibleTo(panel->parentWidget());
}

void TableRuleControls::setWeekdayBoxChecked(Qt::DayOfWeek day, bool checked)
{
    const int i = int(day) - 1;
    if (i >= 0 && i < int(c_.weekdayBoxes.size()) && c_.weekdayBoxes[size_t(i)])
        c_.weekdayBoxes[size_t(i)]->setCheckedAndNotify(checked);
}
