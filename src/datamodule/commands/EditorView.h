#pragma once

namespace dm::ops {

// The window state the editing commands read, and the navigation filters they put
// back after a delete or a reorder. The main window implements it with its real
// handlers; the commands never touch a widget themselves.
class EditorView {
public:
    virtual ~EditorView() = default;

    // Page control tabs: 0 TV channels, 1 radio channels, 2 favourites, 3 timers.
    virtual int tabIndex() const = 0;
    // The toolbar toggle "Фильтр".
    virtual bool filterChecked() const = 0;

    virtual void PageControl1Change() = 0;
    virtual void FilterBySatellite() = 0;
    virtual void FilterByTransponder() = 0;
    virtual void FilterFavourites() = 0;
};

enum TabIndex { TvTab = 0, RadioTab = 1, FavouritesTab = 2, TimersTab = 3 };

} // namespace dm::ops
