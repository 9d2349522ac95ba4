/*
 * Keeps the main window's layout and two user options in one INI file, located from the program
 * and fallback folders. restorePlacement() runs at start for geometry and dock state.
 * restoreLayouts() runs when the window is first shown, for grid columns and floating panels.
 * store() runs at close and writes all of these back; the grids use their own QSettings on the
 * same path that FormStorage uses. The constructor also adds the language submenu and then the
 * reopen-last-list item to the View menu.
 */
#include "mainwindow/settings/UserSettings.h"

#include "gridview/DBGridEh.h"
#include "mainwindow/Caption.h"
#include "mainwindow/frame/DockablePanel.h"
#include "mainwindow/platform/FormStorage.h"
#include "mainwindow/platform/SettingsFile.h"
#include "mainwindow/settings/PanelProperties.h"
#include "mainwindow/settings/WindowTranslation.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>

namespace {
const QString DockStateProperty = QStringLiteral("MainWindowState");

// Stored values of each panel: floating state and floating position.
struct PanelValues {
    const char* floating;
    const char* x;
    const char* y;
};
// Indexed in step with Controls::panels: entry i names the stored floating flag and position of
// panel i.
constexpr std::array<PanelValues, 3> PanelNames = {
    {{"Doc1", "Doc1_X", "Doc1_Y"}, {"Doc2", "Doc2_X", "Doc2_Y"}, {"Doc3", "Doc3_X", "Doc3_Y"}}};
} // namespace

UserSettings::UserSettings(const QString& programDir, const QString& fallbackDir, HandlerGuard guarded,
                           Controls controls)
    : QObject(controls.window), guarded_(guarded), c_(std::move(controls)),
      storage_(std::make_unique<platform::FormStorage>(platform::SettingsFile::locate(programDir, fallbackDir)))
{
    // This order sets the menu: the separator and language submenu come first, then the reopen
    // item.
    buildLanguageMenu();
    buildReopenItem();
}

void UserSettings::buildReopenItem()
{
    reopenItem_ = c_.viewMenu->addAction(Caption::tr("Открывать последний список при запуске"));
    reopenItem_->setObjectName(QStringLiteral("ReopenLastListItem"));
    reopenItem_->setCheckable(true);
    // The item is ticked from the file before the signal is connected, so this does not write the
    // value back.
    reopenItem_->setChecked(reopensLastList());
    connect(reopenItem_, &QAction::toggled, this, [this](bool on) { guarded_([&] { setReopensLastList(on); }); });
}

bool UserSettings::reopensLastList() const
{
    return storage_->property(QLatin1String(ReopenLastListKey), false).toBool();
}

void UserSettings::setReopensLastList(bool on)
{
    storage_->setProperty(QLatin1String(ReopenLastListKey), on);
    storage_->sync();
    // When called from outside the menu, setChecked fires toggled. That re-enters here once with
    // the same value and stops at this check.
    if (reopenItem_->isChecked() != on)
        reopenItem_->setChecked(on);
}

QString UserSettings::comparedFile() const
{
    return storage_->property(QLatin1String(ComparedFileKey), QString()).toString();
}

void UserSettings::setComparedFile(const QString& path)
{
    // Unlike the reopen flag, this is not synced here; store() ends with a sync.
    storage_->setProperty(QLatin1String(ComparedFileKey), path);
}

UserSettings::~UserSettings() = default;

QString UserSettings::path() const
{
    return storage_->iniPath();
}

void UserSettings::restorePlacement()
{
    storage_->restoreWindowPlacement(*c_.window);
    const QByteArray docks = storage_->property(DockStateProperty, QByteArray()).toByteArray();
    // An empty value, as on a first run, leaves the docks as the window built them.
    if (!docks.isEmpty())
        c_.window->restoreState(docks);
}

void UserSettings::restoreLayouts()
{
    QSettings ini(path(), QSettings::IniFormat);
    for (const auto& [g, section] : c_.layoutGrids)
        g->restoreColumnsLayout(ini, section);
    restorePanelPositions();
}

void UserSettings::store()
{
    {
        QSettings ini(path(), QSettings::IniFormat);
        for (const auto& [g, section] : c_.layoutGrids)
            g->saveColumnsLayout(ini, section);
        ini.sync();
    }
    storePanelPositions();
    storage_->saveWindowPlacement(*c_.window);
    // Each entry reads "Panel.Property", and the part before the dot is the dock's object name.
    // Entries that name no panel of this window are left as they are.
    for (const QString& entry : platform::FormStorage::storedProperties()) {
        const QString panelName = entry.section(QLatin1Char('.'), 0, 0);
        auto* panel = c_.window->findChild<QDockWidget*>(panelName);
        if (panel)
            storage_->setProperty(entry,
                                  PanelProperties::value(*c_.window, *panel, entry.section(QLatin1Char('.'), 1)));
    }
    // This is the dock state blob that restorePlacement() hands back to restoreState().
    storage_->setProperty(DockStateProperty, c_.window->saveState());
    storage_->sync();
}

void UserSettings::restorePanelPositions()
{
    for (size_t i = 0; i < c_.panels.size(); ++i) {
        const PanelValues& names = PanelNames[i];
        // Only panels stored as floating are undocked and moved; the others stay where the
        // restored dock state put them.
        if (!storage_->storedBool(QLatin1String(names.floating)))
            continue;
        c_.panels[i]->setFloating(true);
        c_.panels[i]->move(storage_->storedInt(QLatin1String(names.x)), storage_->storedInt(QLatin1String(names.y)));
    }
    // Every panel then gets settleFloating, whether it floats or not.
    for (DockablePanel* panel : c_.panels)
        panel->settleFloating(*c_.window);
}

void UserSettings::storePanelPositions()
{
    for (size_t i = 0; i < c_.panels.size(); ++i) {
        const PanelValues& names = PanelNames[i];
        const bool floating = c_.panels[i]->isFloating();
        storage_->setStoredValue(QLatin1String(names.floating), floating);
        // A docked panel stores 0 for its position, and the position is read back only when the
        // flag says floating.
        storage_->setStoredValue(QLatin1String(names.x), floating ? c_.panels[i]->x() : 0);
        storage_->setStoredValue(QLatin1String(names.y), floating ? c_.panels[i]->y() : 0);
    }
}
