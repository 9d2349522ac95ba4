#pragma once
// Every dialog and message box the window shows goes through here, so that the
// window can be driven without a person (tests replace the answers).

#include "mainwindow/find/FindReplaceQuestion.h"
#include "scantables/ScanList.h"

#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;
namespace dm {
class TDM_7xx;
}

class WindowDialogs {
public:
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~WindowDialogs() = default;
    // Empty when the user cancels. The dialog starts in the folder of the newest
    // recent file and offers the folders of the others in its history.
    virtual QString askOpenPath(QWidget* parent);
    void setRecentFiles(const QStringList& paths) { recentFiles_ = paths; }
    virtual QString askSavePath(QWidget* parent);
    // A file to write of the kind `filter` names ("*.csv (*.csv)"); a typed name
    // without an extension gets `suffix`. The dialog offers `suggested` (a path).
    // Empty when the user cancels.
    virtual QString askExportPath(QWidget* parent, const QString& filter, const QString& suffix,
                                  const QString& suggested);
    // Lets the user choose and set up a printer; false when cancelled.
    virtual bool askPrinter(QWidget* parent, QPrinter& printer);
    // The plain message box (load and save results, "File is saved in ...").
    virtual void showMessage(QWidget* parent, const QString& text);
    // An error that ended a command.
    virtual void showError(QWidget* parent, const QString& text);
    // `saveAs`: the list cannot be written where it is (open read-only), so Save asks for another name.
    virtual SaveChoice askSaveChanges(QWidget* parent, bool saveAs);
    // Before writing over the file a list was loaded from without some of its
    // sections; true: write all the same.
    virtual bool askSaveOverDamaged(QWidget* parent, const QString& text);
    // The list is open in another editor: true opens it here read-only, false
    // leaves it closed.
    virtual bool askOpenInUse(QWidget* parent, const QString& path);
    // "Добавить спутник из списка…": the satellite the user takes from a scan
    // table or a file, previewed against `db`; none when cancelled.
    virtual std::optional<scan::ScanSatellite> askListSatellite(QWidget* parent, dm::TDM_7xx& db);
    virtual void showAbout(QWidget* parent, const QString& title, const QString& text);
    // "Найти и заменить"; nothing when the user cancels.
    virtual std::optional<FindReplaceRequest> askFindReplace(QWidget* parent, const FindReplaceQuestion& question);

    // A typed name without an extension gets ".fdu".
    static QString withFduExtension(const QString& path);

private:
    QStringList recentFiles_;
};
