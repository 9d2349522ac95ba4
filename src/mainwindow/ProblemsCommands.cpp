// TfrmMain: the problem count and the way from a problem to its record.
#include "TfrmMain.h"

#include "Caption.h"
#include "ChannelPage.h"
#include "DockablePanel.h"
#include "FavouritesPage.h"
#include "MainToolbar.h"
#include "ProblemsPanel.h"
#include "grid/DBGridEh.h"

#include "TDM_7xx.h"

#include <QTabWidget>
#include <QToolButton>

void TfrmMain::showProblemCount()
{
    // The label counts the findings the panel currently holds, across all checks.
    const int count = int(ProblemsPanel1->findings().size());
    ProblemsCount->setText(Caption::tr("Проблемы: %1").arg(count));
    ProblemsCount->setToolTip(Caption::tr("Показать проблемы списка"));
}

void TfrmMain::showFinding(const QByteArray& table, int code)
{
    // With no file open there is no record to show.
    if (!fileOpen_)
        return;
    // The satellite and transponder filters may hide the record.
    if (filterChecked())
        TBXToolbar3->FilterItem->trigger();

    // PageControl1Change puts the tab's filter on the service table, so the located record is
    // among the rows shown.
    auto showTab = [this](int tab) {
        nav_.setTab(tab);
        PageControl1Change();
    };
    // The panel is shown even when the code is not found; focus moves to its grid only when the
    // record was located.
    auto showIn = [](DockablePanel* panel, dm::MemTable& rows, int recordCode) {
        panel->show();
        panel->raise();
        if (rows.locateCode(recordCode))
            panel->grid()->setFocus();
    };

    if (table == dm_.SatelliteTable.name())
        showIn(TBXDockablePanel4, dm_.SatelliteTable, code);
    else if (table == dm_.LnbTable.name())
        showIn(TBXDockablePanel1, dm_.LnbTable, code);
    else if (table == dm_.TrTable.name())
        showIn(TBXDockablePanel2, dm_.TrTable, code);
    else if (table == dm_.GroupFavTable.name()) {
        // The favourites tab clears the service filter; FilterFavourites then narrows the
        // favourites to the located group.
        showTab(dm::FavouritesTab);
        if (dm_.GroupFavTable.locateCode(code)) {
            FilterFavourites();
            TabSheet6->DBGridEh6->setFocus();
        }
    } else if (table == dm_.ServiceTable.name()) {
        dm::MemTable& services = dm_.ServiceTable;
        // The filter is cleared so that channels of any type can be located; the located row's
        // TypCh then chooses the tab.
        services.setFilter(QString());
        if (!services.locateCode(code))
            return;
        const int type = dm_.service.typCh.asInteger();
        // Any type other than radio falls back to the TV page.
        ChannelPage* page = type == dm::RadioChannel ? TabSheet4 : TabSheet3;
        if (type == dm::TvChannel || type == dm::RadioChannel)
            showTab(type == dm::TvChannel ? dm::TvTab : dm::RadioTab);
        else {
            // Neither TV nor radio: no tab filter shows it, so the TV grid shows every channel.
            nav_.setTab(dm::TvTab);
        }
        // Located again because switching tabs puts a new filter on the table, which may move the
        // current row.
        services.locateCode(code);
        page->grid->setFocus();
    }
}
