#pragma once
// What the grids show. ServiceTable feeds both channel grids, FavTable both
// favourites grids and TrTable the transponder grid; only the filter texts put
// here tell the views apart. The state is the window's page tab, the favourites
// sub-tab and the "Фильтр" toggle; the window binds its controls to it, and the
// editing commands put the filters back through it. No other code composes a
// navigation filter text.

#include "datamodule/DomainValues.h"
#include "datamodule/TDM_7xx.h"

#include <QObject>
#include <QString>

#include <array>

namespace dm {

// What the user looks at, as a plain value: the page tab, the favourites sub-tab,
// the "Фильтр" toggle, the selection each data table shows (the chosen
// satellite's transponders, its or a transponder's channels of the tab's kind, a
// group's favourites, as the filter texts navigation and the commands left) and
// each table's current row. The undo history keeps one before and after each step.
struct NavigationView {
    using PerTable = std::array<bool, TDM_7xx::DataTableCount>; // TDM_7xx::dataTables order
    int tab = TvTab;
    int favouritesTab = 0;
    bool filterChecked = false;
    std::array<QString, TDM_7xx::DataTableCount> selections; // each table's filter text
    std::array<Bookmark, TDM_7xx::DataTableCount> rows{};
};

class Navigation : public QObject {
    Q_OBJECT
public:
    // The filter steps, for whoever follows them (the find field goes on top of
    // the channel filter after each).
    enum class Step { TabFilter, FilterToggle, SatelliteFilter, TransponderFilter, FavouritesFilter };

    explicit Navigation(TDM_7xx& db, QObject* parent = nullptr);

    int tab() const { return tab_; }                     // TabIndex
    int favouritesTab() const { return favouritesTab_; } // 0 TV, 1 radio
    bool filterChecked() const { return filterChecked_; }
    // Setting the state applies no filter; the control's own handler does that.
    void setTab(int tab);
    void setFavouritesTab(int tab);
    void setFilterChecked(bool on);

    // The tab filter of the current tab.
    void PageControl1Change();
    // After "Фильтр" flipped: the satellite filter, or no selection on any table
    // and the tab filter of the current tab.
    void FilterItemClick();
    // With "Фильтр" checked: the current satellite's transponders and channels.
    void FilterBySatellite();
    // With "Фильтр" checked: the current transponder's channels.
    void FilterByTransponder();
    // The current group's favourites of the sub-tab's kind, whatever "Фильтр" says.
    void FilterFavourites();

    // Before a file is opened or written: the TV tab, "Фильтр" off, no filter on
    // any table. The caller runs PageControl1Change once the list is in place.
    void showWholeList();

    // What the user looks at now.
    NavigationView view() const;
    // Shows `view` again: each table's selection (filtered afresh where `refilter`
    // marks the table, e.g. its rows were put back, or where it shows another one),
    // then the tabs and "Фильтр". The current rows follow with showRows, once
    // whatever narrows the lists on top (the find) is back.
    void show(const NavigationView& view, const NavigationView::PerTable& refilter = {});
    void showRows(const NavigationView& view);

    // After the rows of a satellite or transponder (`code`) were deleted: the lists
    // the user sees next. Where no navigation step replaces it, the deleted
    // selection stays shown, empty, until the next selection or tab change.
    void satelliteDeleted(int code);
    void transponderDeleted(int code);
    void satelliteChannelsDeleted(int code);
    void transponderChannelsDeleted(int code);

signals:
    // The tab, the sub-tab or "Фильтр" was set (the controls follow).
    void stateChanged();
    void filtersApplied(dm::Navigation::Step step);

private:
    QString channelsOf(const QString& selection) const;

    TDM_7xx& db_;
    int tab_ = TvTab;
    int favouritesTab_ = 0;
    bool filterChecked_ = false;
};

} // namespace dm
