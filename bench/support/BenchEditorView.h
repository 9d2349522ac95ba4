#pragma once
// The window's navigation filters without the window: the filter texts the main
// window puts on the shared tables, over a real database.

#include "TDM_7xx.h"
#include "commands/EditorView.h"

namespace bench {

class BenchEditorView : public dm::ops::EditorView {
public:
    explicit BenchEditorView(dm::TDM_7xx& db) : db_(db) {}

    int tab = dm::ops::TvTab;
    bool filter = true;          // the toolbar toggle "Фильтр"
    int favouritesSubTab = 0;    // 0 TV, 1 radio

    int tabIndex() const override { return tab; }
    bool filterChecked() const override { return filter; }
    void PageControl1Change() override;
    void FilterBySatellite() override;
    void FilterByTransponder() override;
    void FilterFavourites() override;

private:
    QString typeSuffix() const;
    dm::TDM_7xx& db_;
};

} // namespace bench
