#pragma once
#include "commands/EditorView.h"
#include "TDM_7xx.h"

#include <string>
#include <vector>

// The window's navigation filters, as the window puts them on the tables, over a
// real database; remembers which of them the commands asked for.
class FakeEditorView : public dm::ops::EditorView {
public:
    explicit FakeEditorView(dm::TDM_7xx& db) : db_(db) {}

    int tab = dm::ops::TvTab;
    bool filter = false;
    int favouritesSubTab = 0;   // 0 TV, 1 radio
    std::vector<std::string> calls;

    int tabIndex() const override { return tab; }
    bool filterChecked() const override { return filter; }
    void PageControl1Change() override;
    void FilterBySatellite() override;
    void FilterByTransponder() override;
    void FilterFavourites() override;

private:
    dm::TDM_7xx& db_;
};
