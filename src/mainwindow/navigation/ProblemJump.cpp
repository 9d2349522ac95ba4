// NavigationBinding: the way from a problem to its record.
#include "mainwindow/navigation/NavigationBinding.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/pages/ChannelPage.h"
#include "mainwindow/pages/FavouritesPage.h"

#include "datamodule/Navigation.h"
#include "datamodule/TDM_7xx.h"

#include <QAction>

void NavigationBinding::showFinding(const QByteArray& table, int code)
{
    // The satellite and transponder filters may hide the record.
    if (nav_.filterChecked())
        c_.filterItem->trigger();

    // The model's tab is set first, and then the model's page-change step runs, as it would after
    // a click on the tab.
    auto showTab = [this](int tab) {
        nav_.setTab(tab);
        nav_.PageControl1Change();
    };
    // The panel is shown and raised even when the code is not found. Focus moves to its grid only
    // when locateCode finds the record.
    auto showIn = [](DockablePanel* panel, dm::MemTable& rows, int recordCode) {
        panel->show();
        panel->raise();
        if (rows.locateCode(recordCode))
            panel->grid()->setFocus();
    };

    const auto [satellites, lnbs, transponders] = c_.panels;
    if (table == db_.SatelliteTable.name())
        showIn(satellites, db_.SatelliteTable, code);
    else if (table == db_.LnbTable.name())
        showIn(lnbs, db_.LnbTable, code);
    else if (table == db_.TrTable.name())
        showIn(transponders, db_.TrTable, code);
    else if (table == db_.GroupFavTable.name()) {
        // The favourites tab is shown first. The favourites filter then runs for the group that
        // was just located.
        showTab(dm::FavouritesTab);
        if (db_.GroupFavTable.locateCode(code)) {
            nav_.FilterFavourites();
            c_.favourites->DBGridEh6->setFocus();
        }
    } else if (table == db_.ServiceTable.name()) {
        dm::MemTable& services = db_.ServiceTable;
        // The service filter is cleared so locateCode can reach any channel. An unknown code ends
        // the jump with nothing more shown.
        services.setFilter(QString());
        if (!services.locateCode(code))
            return;
        const int type = db_.service.typCh.asInteger();
        const auto [tv, radio] = c_.channelPages;
        ChannelPage* page = type == dm::RadioChannel ? radio : tv;
        if (type == dm::TvChannel || type == dm::RadioChannel)
            showTab(type == dm::TvChannel ? dm::TvTab : dm::RadioTab);
        else {
            // Neither TV nor radio: no tab filter shows it, so the TV grid shows every channel.
            nav_.setTab(dm::TvTab);
        }
        // The channel is located a second time, after the tab change, so the grid that takes focus
        // has it as the current row.
        services.locateCode(code);
        page->grid->setFocus();
    }
}
