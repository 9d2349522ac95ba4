#pragma once
#include "scantables/InstalledTables.h"
#include "scantables/ScanList.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace dm {
class TDM_7xx;
}

// "Добавить спутник из списка…": the satellites of the installed scan tables, or
// of a file the user opens, filtered by what is typed; the chosen one's preview
// (new or known satellite, transponders new and already there, what cannot be
// taken and why). Accepted with the satellite to take; the list is not changed here.
class SatelliteListDialog : public QDialog {
    Q_OBJECT
public:
    // The size the dialog is designed for.
    static constexpr int DesignedWidth = 720;
    static constexpr int DesignedHeight = 480;

    // `db` is read for the preview only.
    SatelliteListDialog(dm::TDM_7xx& db, const QString& tablesFolder, QWidget* parent);

    // The satellite to take once the dialog was accepted.
    const std::optional<scan::ScanSatellite>& chosen() const { return chosen_; }

    // Lists the satellites of a scan table or satellites.xml in place of the
    // installed tables ("Открыть файл…" after its file dialog); a file that
    // cannot be read is named with the reason and the list stays.
    void openSourceFile(const QString& path);

    QLineEdit* filterEdit = nullptr;
    QListWidget* satelliteList = nullptr;
    QPlainTextEdit* preview = nullptr;
    QLabel* sourceLabel = nullptr;
    QPushButton* openFileButton = nullptr;
    QPushButton* takeButton = nullptr;

private:
    // One row of the list: an installed table read when first chosen, or a satellite of an opened file.
    struct Entry {
        QString label;
        QString path;
        std::optional<scan::ScanSatellite> satellite;
        QString error;
    };
    void showEntries();
    void applyFilter(const QString& text);
    void showPreview();
    void askSourceFile();
    Entry* currentEntry();

    dm::TDM_7xx& db_;
    std::vector<Entry> entries_;
    std::optional<scan::ScanSatellite> chosen_;
};
