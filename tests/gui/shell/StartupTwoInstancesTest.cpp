// Two editors started at the same moment with the same settings file and the
// same file association both come up and both end cleanly, leaving whole files.
#include "ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int StartTimeoutMs = 60000;

QProcessEnvironment isolatedEnvironment(const QString& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), dir + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir + QStringLiteral("/data"));
    return env;
}

// Waits until `path` exists (the editor has got as far as registering the file type).
bool waitForFile(const QString& path)
{
    for (int waited = 0; waited < StartTimeoutMs; waited += 50) {
        if (QFile::exists(path))
            return true;
        QTest::qWait(50);
    }
    return false;
}

TEST(TwoInstances, StartTogetherWithTheSameSettingsAndEndCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The editor keeps its settings beside itself: a copy in a directory of its own.
    const QString editor = dir.filePath(QStringLiteral("channel-editor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CE_EDITOR), editor));
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A list each: the same list twice makes the second editor ask first.
    const QString lists[2] = {dir.filePath(QStringLiteral("demo.fdu")), dir.filePath(QStringLiteral("demo2.fdu"))};
    for (const QString& list : lists) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(CE_DEMO_FDU), list));
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner);
    }
    const QString desktopEntry = dir.filePath(QStringLiteral("data/applications/") + QLatin1String(ProgramInfo::AppId)
                                              + QStringLiteral(".desktop"));
    const QString settings = dir.filePath(QStringLiteral("Quorvan.ini"));

    // Each round starts both at once; the second round finds the files the first left.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<QProcess> editors[2];
        for (auto& process : editors) {
            process = std::make_unique<QProcess>();
            process->setProcessEnvironment(isolatedEnvironment(dir.path()));
            process->setWorkingDirectory(dir.path());
        }
        for (int i = 0; i < 2; ++i)
            editors[i]->start(editor, {lists[i]});
        for (auto& process : editors)
            ASSERT_TRUE(process->waitForStarted(StartTimeoutMs));
        ASSERT_TRUE(waitForFile(desktopEntry));
        QTest::qWait(2000); // both are past their start-up, with the list open
        for (auto& process : editors)
            EXPECT_EQ(process->state(), QProcess::Running) << process->readAllStandardError().constData();

        // As a session that ends: each closes its window and keeps its settings.
        for (auto& process : editors)
            process->terminate();
        for (auto& process : editors) {
            ASSERT_TRUE(process->waitForFinished(StartTimeoutMs));
            EXPECT_EQ(process->exitStatus(), QProcess::NormalExit) << process->readAllStandardError().constData();
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().constData();
        }

        QSettings ini(settings, QSettings::IniFormat);
        EXPECT_EQ(ini.status(), QSettings::NoError);
        EXPECT_TRUE(ini.value(QStringLiteral("frmMain/Width")).isValid());
        QFile entry(desktopEntry);
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        EXPECT_TRUE(entry.readAll().contains("MimeType="));
        for (const QString& folder : {dir.path(), dir.filePath(QStringLiteral("data"))}) {
            const QStringList leftovers = QDir(folder).entryList(
                {QStringLiteral("*.lock"), QStringLiteral(".quorvan-probe*")}, QDir::Files | QDir::Hidden);
            EXPECT_TRUE(leftovers.isEmpty()) << folder.toStdString() << ": " << leftovers.join(' ').toStdString();
        }
    }
}

} // namespace
