#pragma once
#include "mainwindow/GuardedCall.h"
#include "mainwindow/settings/LanguageSettings.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DockablePanel;
class QAction;
class QMainWindow;
class QMenu;
class WindowTranslation;
namespace grid {
class DBGridEh;
}
namespace platform {
class FormStorage;
}

// The window's settings file ("Quorvan.ini" next to the program): the window's
// placement and dock state, the grids' column layouts, the floating panels, and
// the language the captions speak ("Вид" -> "Язык").
class UserSettings : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QMainWindow* window = nullptr;
        // The grids whose column layouts the file keeps, with their section there.
        std::vector<std::pair<grid::DBGridEh*, QString>> layoutGrids;
        std::array<DockablePanel*, 3> panels{}; // "Satellite:", "LNB:", "Transponders:"
        QMenu* viewMenu = nullptr;              // "Вид": gets the "Язык" submenu
    };
    // `guarded` runs the commands of "Язык".
    UserSettings(const QString& programDir, const QString& fallbackDir, HandlerGuard guarded, Controls controls);
    ~UserSettings() override;

    QString path() const;
    // The window's placement and its docks as the file keeps them (at start).
    void restorePlacement();
    // The grids' columns and the floating panels (when the window is first shown).
    void restoreLayouts();
    // Everything the file keeps (when the window closes).
    void store();

    // Notes every caption the window shows, then speaks the language the file names
    // (else Russian on a Russian system, English on any other); call once the window is built.
    void startLanguage(const QLocale& system);
    Language language() const;
    // "Вид" -> "Язык": speaks `language` and keeps it in the file.
    void chooseLanguage(Language language);

    // "Вид" -> "Открывать последний список при запуске" (off until the user turns it on):
    // a start without a file named opens the newest recent list.
    static constexpr const char* ReopenLastListKey = "ReopenLastList";
    bool reopensLastList() const;
    void setReopensLastList(bool on);

    // The other file of the comparison left shown at the last close; empty when none.
    static constexpr const char* ComparedFileKey = "ComparedFile";
    QString comparedFile() const;
    void setComparedFile(const QString& path);

signals:
    void languageChanged(Language language);

private:
    void buildLanguageMenu();
    void buildReopenItem();
    void setLanguage(Language language);
    void restorePanelPositions();
    void storePanelPositions();

    HandlerGuard guarded_;
    Controls c_;
    std::unique_ptr<platform::FormStorage> storage_;
    std::unique_ptr<WindowTranslation> translation_;
    QMenu* languageMenu_ = nullptr; // "Язык"
    QAction* reopenItem_ = nullptr; // "Открывать последний список при запуске"
};
