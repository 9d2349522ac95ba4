#pragma once
// Drives the real main window with fakes around it: dialogs that answer from a
// queue and record what they showed, a fixed drive list, a file association
// that only counts, no tray, a fixed date, and every file in a temporary dir.

#include "WindowWidgets.h"
#include "mainwindow/MainWindowEnvironment.h"
#include "mainwindow/TfrmMain.h"
#include "mainwindow/WindowDialogs.h"
#include "mainwindow/WindowParts.h"
#include "mainwindow/editing/ColumnSortCommands.h"
#include "mainwindow/editing/FavouriteCommands.h"
#include "mainwindow/editing/RowCommands.h"
#include "mainwindow/editing/WindowEditing.h"
#include "mainwindow/files/WindowFiles.h"
#include "mainwindow/history/UndoStack.h"
#include "mainwindow/history/WindowHistory.h"
#include "mainwindow/listtools/ListTools.h"
#include "mainwindow/platform/FileAssociation.h"
#include "mainwindow/platform/FixedRemovableDrives.h"
#include "mainwindow/settings/UserSettings.h"

#include "datamodule/TDM_7xx.h"
#include "fdu/CFdu.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class RecordingDialogs : public WindowDialogs {
public:
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> exportAnswers;
    QStringList exportSuggestions;     // the path each export dialog offered
    std::deque<bool> openInUseAnswers; // none left: the list is not opened
    QStringList openInUseQuestions;
    bool acceptPrinter = false;
    int printerQuestions = 0;
    QString printToFile; // where an accepted printer prints (a PDF file)
    std::deque<SaveChoice> saveChangesAnswers;
    QStringList messages;
    QStringList errors;
    int saveChangesQuestions = 0;
    std::deque<bool> saveOverDamagedAnswers; // none left: the user keeps the file
    QStringList saveOverDamagedQuestions;
    int aboutBoxes = 0;
    QString aboutText;
    // "Найти и заменить": the answers given (none left: cancelled), and for each
    // question whether rows were chosen and what the dialog previewed for the answer.
    std::deque<FindReplaceRequest> findReplaceAnswers;
    QStringList findReplacePreviews;
    std::vector<bool> findReplaceRowsChosen;

    QString askOpenPath(QWidget*) override { return next(openAnswers); }
    QString askSavePath(QWidget*) override { return next(saveAnswers); }
    QString askExportPath(QWidget*, const QString&, const QString&, const QString& suggested) override
    {
        exportSuggestions << suggested;
        return next(exportAnswers);
    }
    bool askPrinter(QWidget*, QPrinter& printer) override;
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    void showError(QWidget*, const QString& text) override { errors << text; }
    SaveChoice askSaveChanges(QWidget*, bool saveAs) override;
    std::vector<bool> saveChangesOfferedSaveAs; // per question: whether Save was "Save As"
    void showAbout(QWidget*, const QString&, const QString& text) override
    {
        ++aboutBoxes;
        aboutText = text;
    }
    bool askSaveOverDamaged(QWidget*, const QString& text) override;
    std::optional<FindReplaceRequest> askFindReplace(QWidget*, const FindReplaceQuestion& question) override
    {
        findReplaceRowsChosen.push_back(question.rowsChosen);
        if (findReplaceAnswers.empty())
            return std::nullopt;
        const FindReplaceRequest answer = findReplaceAnswers.front();
        findReplaceAnswers.pop_front();
        findReplacePreviews << question.preview(answer).text();
        return answer;
    }
    bool askOpenInUse(QWidget*, const QString& path) override
    {
        openInUseQuestions << path;
        return nextOr(openInUseAnswers, false);
    }
    // "Добавить спутник из списка…": the satellites the user takes, in turn; none left: cancelled.
    std::deque<scan::ScanSatellite> listSatelliteAnswers;
    std::optional<scan::ScanSatellite> askListSatellite(QWidget*, dm::TDM_7xx&) override
    {
        if (listSatelliteAnswers.empty())
            return std::nullopt;
        std::optional<scan::ScanSatellite> answer(std::in_place, std::move(listSatelliteAnswers.front()));
        listSatelliteAnswers.pop_front();
        return answer;
    }

private:
    static QString next(std::deque<QString>& answers);
    // The first answer of the queue, taken from it; `none` when it is empty.
    static bool nextOr(std::deque<bool>& answers, bool none);
};

class CountingFileAssociation : public platform::FileAssociation {
public:
    bool registerFileType(const QString& executablePath) override;
    int calls = 0;
    QString lastExecutable;
    bool succeed = false;
};

class MainWindowHarness {
public:
    MainWindowHarness();
    ~MainWindowHarness();

    // A new program run: a fresh data module and window on the same directory.
    TfrmMain& start(const QStringList& arguments = {});
    // What start() gives the window (another editor on the same settings takes it too).
    MainWindowEnvironment environment(const QStringList& arguments = {}) const;
    // Closes the window as the user would (settings are written) and ends the run.
    void stop();
    TfrmMain& window() { return *window_; }
    dm::TDM_7xx& dm() { return *dm_; }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString iniPath() const { return path(QStringLiteral("Quorvan.ini")); }
    // Writes a channel list from JSON (fdutool build); the path of the file.
    QString buildFdu(const QString& name, const QByteArray& json) const;
    // A copy of the demo list in the temporary directory.
    QString demoCopy(const QString& name = QStringLiteral("demo.fdu")) const;

    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<platform::FixedRemovableDrives> drives = std::make_shared<platform::FixedRemovableDrives>();
    std::shared_ptr<CountingFileAssociation> association = std::make_shared<CountingFileAssociation>();
    QDate today = QDate(2008, 12, 14);
    // Russian, so the window starts in its built-in Russian unless the settings say otherwise.
    QLocale systemLocale = QLocale(QLocale::Russian, QLocale::Russia);
    bool trayAvailable = false;
    // Room for the window's designed size, whatever the test platform's screen.
    QRect screenArea = QRect(0, 0, 1920, 1080);

private:
    QTemporaryDir dir_;
    std::unique_ptr<dm::TDM_7xx> dm_;
    std::unique_ptr<TfrmMain> window_;
};

// The test program's application object (offscreen, home and XDG dirs in a
// temporary directory so nothing touches the user's real files).
void ensureGuiApplication();
