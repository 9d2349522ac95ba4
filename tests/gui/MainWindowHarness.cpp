/*
 * Implements the harness's fakes and the harness itself. RecordingDialogs answers each question
 * from the front of its queue and records what it was asked. An empty queue gives a fixed default:
 * Cancel, false or an empty string. ensureGuiApplication redirects HOME and the XDG dirs into one
 * temporary directory per process, then makes the offscreen QApplication if none exists yet.
 * MainWindowHarness takes a snapshot of its public fields into a MainWindowEnvironment, builds a
 * fresh data module and a window over it on each start(), and always destroys the window before
 * the data module it refers to.
 */
#include "MainWindowHarness.h"

#include "FdutoolRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>

#include <gtest/gtest.h>

// Counts the question and records whether Save was offered as Save As, even when the queue is
// empty and the answer falls back to Cancel.
WindowDialogs::SaveChoice RecordingDialogs::askSaveChanges(QWidget*, bool saveAs)
{
    ++saveChangesQuestions;
    saveChangesOfferedSaveAs.push_back(saveAs);
    if (saveChangesAnswers.empty())
        return SaveChoice::Cancel;
    const SaveChoice answer = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return answer;
}

bool RecordingDialogs::askSaveOverDamaged(QWidget*, const QString& text)
{
    saveOverDamagedQuestions << text;
    return nextOr(saveOverDamagedAnswers, false);
}

// Every bool-answered question shares this, so a test that queues too few answers gets the
// caller's default rather than a crash.
bool RecordingDialogs::nextOr(std::deque<bool>& answers, bool none)
{
    if (answers.empty())
        return none;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

// The output file is set only when printToFile is non-empty, so an accepted print can be checked
// as a file; the answer is acceptPrinter whether or not a file was set.
bool RecordingDialogs::askPrinter(QWidget*, QPrinter& printer)
{
    ++printerQuestions;
    if (!printToFile.isEmpty())
        printer.setOutputFileName(printToFile);
    return acceptPrinter;
}

// An exhausted queue answers an empty path, as a dialog closed without a choice would.
QString RecordingDialogs::next(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

bool CountingFileAssociation::registerFileType(const QString& executablePath)
{
    ++calls;
    lastExecutable = executablePath;
    return succeed;
}

void ensureGuiApplication()
{
    // The static QTemporaryDir and the once-only lambda point every run in this process at the
    // same home, even when the application was made elsewhere first.
    static QTemporaryDir home;
    static const bool homeSet = [] {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        return true;
    }();
    Q_UNUSED(homeSet);
    // Any existing application instance ends the call here; only the environment redirect above
    // has happened.
    if (QApplication::instance())
        return;
    // A run may give the offscreen platform a screen of its own ("offscreen:configfile=...").
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv, so they must outlive it; statics do.
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // The application is never deleted and lasts until the process ends.
    new QApplication(argc, argv);
}

MainWindowHarness::MainWindowHarness()
{
    ensureGuiApplication();
}

MainWindowHarness::~MainWindowHarness()
{
    // The window is built over *dm_, so it goes first; the reverse order would leave it pointing
    // at a freed data module.
    window_.reset();
    dm_.reset();
}

// Each value is copied into its lambda, so changing the harness fields later does not alter an
// environment already handed to a window.
MainWindowEnvironment MainWindowHarness::environment(const QStringList& arguments) const
{
    MainWindowEnvironment env;
    env.executablePath = path(QStringLiteral("channel-editor"));
    env.programDir = dir_.path() + QLatin1Char('/');
    env.settingsFallbackDir = path(QStringLiteral("fallback-config"));
    env.arguments = arguments;
    env.dialogs = dialogs;
    env.drives = drives;
    env.fileAssociation = association;
    const bool tray = trayAvailable;
    env.trayAvailable = [tray] { return tray; };
    const QDate date = today;
    env.today = [date] { return date; };
    const QLocale locale = systemLocale;
    env.systemLocale = [locale] { return locale; };
    const QRect area = screenArea;
    env.screenArea = [area](const QWidget&) { return area; };
    return env;
}

TfrmMain& MainWindowHarness::start(const QStringList& arguments)
{
    // The old window is destroyed before dm_ is replaced, because it still refers to the old data
    // module.
    window_.reset();
    dm_ = std::make_unique<dm::TDM_7xx>();
    window_ = std::make_unique<TfrmMain>(*dm_, environment(arguments));
    window_->show();
    return *window_;
}

void MainWindowHarness::stop()
{
    if (window_)
        window_->close();
    window_.reset();
    dm_.reset();
}

// Writes the JSON beside the target as name.json. A failed build is only a non-fatal expectation,
// so the path is returned even when no file was made.
QString MainWindowHarness::buildFdu(const QString& name, const QByteArray& json) const
{
    const QString jsonPath = path(name + QStringLiteral(".json"));
    const QString fduPath = path(name);
    QFile file(jsonPath);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    const fdutest::ToolRun build = fdutest::fdutool({QStringLiteral("build"), jsonPath, fduPath});
    EXPECT_EQ(build.exitCode, 0) << build.err.toStdString();
    return fduPath;
}

QString MainWindowHarness::demoCopy(const QString& name) const
{
    const QString copy = path(name);
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first. The
    // owner read/write permissions make the copy editable whatever the demo file allows.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QStringLiteral(CE_DEMO_FDU), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}
