#pragma once
#include <QObject>

#include <array>

class ChannelPage;
class DockablePanel;
class FavouritesPage;
class QAction;
class QTabWidget;
namespace dm {
class Navigation;
class TDM_7xx;
}

// Binds the headless navigation model (dm::Navigation: the page tab, the
// favourites sub-tab and "Фильтр") to the tab controls and the toggle, draws the
// rows bold that stand out, and brings a record into view (a problem's record).
class NavigationBinding : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QTabWidget* pages = nullptr; // PageControl1
        FavouritesPage* favourites = nullptr;
        QAction* filterItem = nullptr;              // "Фильтр"
        std::array<DockablePanel*, 3> panels{};     // "Satellite:", "LNB:", "Transponders:"
        std::array<ChannelPage*, 2> channelPages{}; // TV, radio
    };
    NavigationBinding(dm::TDM_7xx& db, dm::Navigation& nav, Controls controls, QObject* parent);

    // Shows the record `code` of `table` in its grid, and the grid's tab or panel.
    void showFinding(const QByteArray& table, int code);

private:
    void bind();
    void showState(); // the tab controls and "Фильтр" follow the model
    void installBoldRows();

    dm::TDM_7xx& db_;
    dm::Navigation& nav_;
    Controls c_;
};
