#include "mainwindow/platform/MimeAppsList.h"
#include "mainwindow/platform/MimeGlobs.h"
#include "mainwindow/platform/XdgFileAssociation.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XdgFileAssociation;

namespace {

// Reads an Exec argument back the way a desktop reads it: first the key's
// string escapes, then the quoting, then %% as a literal %.
QString unquoteExecArgument(const QString& value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            unescaped += next == u's' ? QChar(u' ') : next == u'n' ? QChar(u'\n') : next;
        } else {
            unescaped += value[i];
        }
    }
    if (!unescaped.startsWith(u'"') || !unescaped.endsWith(u'"'))
        return QStringLiteral("<not quoted>");
    QString arg;
    for (int i = 1; i < unescaped.size() - 1; ++i) {
        if (unescaped[i] == u'\\' && QStringLiteral("\"`$\\").contains(unescaped[i + 1]))
            ++i;
        else if (unescaped[i] == u'"')
            return QStringLiteral("<bare quote>");
        arg += unescaped[i];
    }
    return arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString execLine(const QByteArray& desktopEntry)
{
    for (const QByteArray& line : desktopEntry.split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}

// A fresh home: data, configuration and system folders in a temporary directory.
XdgFileAssociation::Dirs freshDirs(const QTemporaryDir& dir)
{
    return {dir.filePath("data"), dir.filePath("config"), {dir.filePath("system")}, {dir.filePath("system-config")}};
}

void writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
}

class FileAssociationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    int refreshes = 0;
    XdgFileAssociation association{freshDirs(dir), [this](const QString&) { ++refreshes; }};
};

TEST_F(FileAssociationTest, WritesMimeTypeDesktopEntryAndDefaultIntoAFreshHome)
{
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    EXPECT_EQ(association.mimePackagePath(), dir.filePath("data/mime/packages/org.quorvan.ChannelEditor.xml"));
    EXPECT_EQ(association.desktopEntryPath(), dir.filePath("data/applications/org.quorvan.ChannelEditor.desktop"));
    EXPECT_EQ(association.mimeAppsPath(), dir.filePath("config/mimeapps.list"));

    const QByteArray mime = readAll(association.mimePackagePath());
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.fdu\"/>"));
    EXPECT_TRUE(mime.contains("type=\"application/x-zelbrin-fdu\""));
    EXPECT_TRUE(readAll(association.globsPath()).contains("\n50:application/x-zelbrin-fdu:*.fdu\n"));
    EXPECT_TRUE(readAll(association.iconPath()).contains("<svg"));
    const QByteArray entry = readAll(association.desktopEntryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-zelbrin-fdu;\n"));
    EXPECT_TRUE(entry.contains("\nIcon=org.quorvan.ChannelEditor\n"));
    EXPECT_TRUE(entry.contains("\nNoDisplay=true\n")) << "only the association, no second menu entry";
    EXPECT_EQ(execLine(entry), "\"/opt/editor/channel-editor\" %f");
    EXPECT_EQ(readAll(association.mimeAppsPath()),
              "[Default Applications]\napplication/x-zelbrin-fdu=org.quorvan.ChannelEditor.desktop\n");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FileAssociationTest, UnchangedFilesAreNotRewritten)
{
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    for (const QString& path : {association.mimePackagePath(), association.desktopEntryPath()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(QFileInfo(association.desktopEntryPath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    ASSERT_TRUE(association.registerFileType("/opt/moved/channel-editor")); // moved program
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(QFileInfo(association.mimePackagePath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    EXPECT_EQ(execLine(readAll(association.desktopEntryPath())), "\"/opt/moved/channel-editor\" %f");
}

TEST_F(FileAssociationTest, ExecCarriesAnyPathUnchanged)
{
    const QString paths[] = {
        QStringLiteral("/home/me/My Programs/channel-editor"),
        QStringLiteral("/tmp/say \"hi\"/ed"),
        QStringLiteral("/tmp/$(rm -rf ~)/`id`/ed"),
        QStringLiteral("/tmp/back\\slash/100%/ed"),
        QStringLiteral("/tmp/Программы/ed"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(association.registerFileType(path));
        const QString exec = execLine(readAll(association.desktopEntryPath()));
        ASSERT_TRUE(exec.endsWith(" %f"));
        EXPECT_EQ(unquoteExecArgument(exec.chopped(3)), path);
    }
    EXPECT_EQ(XdgFileAssociation::quoteExecArgument("/a b/\"c\"$"), "\"/a b/\\\\\"c\\\\\"\\\\$\"");
}

TEST_F(FileAssociationTest, FailureIsReportedAndLeavesNothingHalfDone)
{
    EXPECT_FALSE(association.registerFileType("/tmp/line\nbreak/ed")); // no Exec line can carry it
    EXPECT_FALSE(QFile::exists(association.desktopEntryPath()));
    EXPECT_FALSE(QFile::exists(association.mimeAppsPath()));

    writeFile(dir.filePath("file"), {});
    XdgFileAssociation unwritable({dir.filePath("file/data"), dir.filePath("file/config"), {}},
                                  [this](const QString&) { ++refreshes; });
    EXPECT_FALSE(unwritable.registerFileType("/opt/editor/channel-editor"));
    EXPECT_EQ(refreshes, 0);
}

// Run from an installed package: the system's desktop entry starts this very
// program, so a per-user copy would only hide it.
TEST_F(FileAssociationTest, InstalledEntryOfThisProgramIsNotDuplicated)
{
    const QString program = dir.filePath("usr/bin/channel-editor");
    writeFile(program, "#!/bin/sh\n");
    const QString systemEntry = dir.filePath("system/applications/org.quorvan.ChannelEditor.desktop");

    ASSERT_TRUE(association.registerFileType(program)); // first from the build folder: per-user entry
    ASSERT_TRUE(QFile::exists(association.desktopEntryPath()));

    struct Case {
        const char* exec;
        bool userEntry;
    };
    const Case cases[] = {
        {"Exec=/elsewhere/channel-editor %f", true}, // another copy of the program is installed
        {"Exec=\"PROGRAM\" %f", false},
        {"Exec=PROGRAM %f", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        writeFile(systemEntry, "[Desktop Entry]\nType=Application\nName=x\n"
                                   + QByteArray(c.exec).replace("PROGRAM", program.toUtf8()) + "\n");
        ASSERT_TRUE(association.registerFileType(program));
        EXPECT_EQ(QFile::exists(association.desktopEntryPath()), c.userEntry);
        if (c.userEntry) {
            EXPECT_FALSE(readAll(association.desktopEntryPath()).contains("NoDisplay"))
                << "it hides the installed entry, so it must keep the program in the menu";
        }
        EXPECT_EQ(QFile::exists(association.mimePackagePath()), c.userEntry);
        EXPECT_EQ(QFile::exists(association.iconPath()), c.userEntry);
        EXPECT_EQ(readAll(association.globsPath()).contains("application/x-zelbrin-fdu"), c.userEntry);
        EXPECT_TRUE(readAll(association.mimeAppsPath())
                        .contains("application/x-zelbrin-fdu=org.quorvan.ChannelEditor.desktop\n"));
    }
}

// The package installed: a fresh home gets nothing of the editor's at its first
// start, whether or not the system's mimeapps.list names the editor too.
TEST(InstalledFileAssociationTest, AFreshHomeGetsNothingPerUser)
{
    for (const bool systemDefault : {false, true}) {
        SCOPED_TRACE(systemDefault ? "with the system's default" : "with the entry alone");
        QTemporaryDir home;
        const QString program = home.filePath("usr/bin/channel-editor");
        writeFile(program, "#!/bin/sh\n");
        writeFile(home.filePath("system/applications/org.quorvan.ChannelEditor.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Channel Editor for Zelbrin 7X0\nExec=" + program.toUtf8()
                      + " %f\nMimeType=application/x-zelbrin-fdu;\n");
        if (systemDefault)
            writeFile(home.filePath("system/applications/mimeapps.list"),
                      "[Default Applications]\napplication/x-zelbrin-fdu=org.quorvan.ChannelEditor.desktop;\n");
        int refreshes = 0;
        XdgFileAssociation installed(freshDirs(home), [&](const QString&) { ++refreshes; });

        ASSERT_TRUE(installed.registerFileType(program));

        QStringList written;
        for (const char* folder : {"data", "config"}) {
            QDirIterator it(home.filePath(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext())
                written << it.next();
        }
        EXPECT_TRUE(written.isEmpty()) << written.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(installed.mimeAppsPath()));
        EXPECT_EQ(refreshes, 0);
    }
}

// The user (or the system) chose another application: the editor keeps its type
// and entry but does not take the default back. Only an installed choice counts.
TEST_F(FileAssociationTest, AnotherInstalledDefaultApplicationIsKept)
{
    const QByteArray ours = "application/x-zelbrin-fdu=org.quorvan.ChannelEditor.desktop\n";
    struct Case {
        const char* name;
        const char* list;  // where the choice is written
        const char* entry; // the chosen application's desktop entry; empty: not installed
        bool claimed;
    };
    const Case cases[] = {
        {"xdg-mime default by the user", "config/mimeapps.list", "data/applications/other.desktop", false},
        {"the system's default", "system-config/mimeapps.list", "system/applications/other.desktop", false},
        {"the distribution's default", "system/applications/mimeapps.list", "system/applications/other.desktop", false},
        {"a choice of an application since removed", "config/mimeapps.list", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir home;
        XdgFileAssociation fresh(freshDirs(home), [](const QString&) {});
        const QByteArray choice = "[Default Applications]\napplication/x-zelbrin-fdu=other.desktop;\n";
        writeFile(home.filePath(c.list), choice);
        if (*c.entry)
            writeFile(home.filePath(c.entry), "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\n");
        ASSERT_TRUE(fresh.registerFileType("/opt/editor/channel-editor"));
        EXPECT_EQ(readAll(fresh.mimeAppsPath()).contains(ours), c.claimed);
        if (QString(c.list) == "config/mimeapps.list" && !c.claimed) {
            EXPECT_EQ(readAll(fresh.mimeAppsPath()), choice) << "the user's file stays as it was";
        }
        EXPECT_TRUE(QFile::exists(fresh.desktopEntryPath())) << "the type and entry are written all the same";
        EXPECT_TRUE(readAll(fresh.globsPath()).contains("application/x-zelbrin-fdu:*.fdu"));
    }

    // Our own earlier choice, and a list naming us after an uninstalled one, stay ours.
    writeFile(association.mimeAppsPath(), "[Default Applications]\napplication/x-zelbrin-fdu=gone.desktop;"
                                          "org.quorvan.ChannelEditor.desktop;\n");
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    EXPECT_TRUE(readAll(association.mimeAppsPath()).contains(ours));
}

TEST(MimeAppsListTest, ReadsTheDefaultsOfAType)
{
    const QByteArray type = "application/x-zelbrin-fdu";
    struct Case {
        const char* contents;
        QList<QByteArray> ids;
    };
    const Case cases[] = {
        {"", {}},
        {"[Default Applications]\napplication/x-zelbrin-fdu=a.desktop\n", {"a.desktop"}},
        {"[Default Applications]\n application/x-zelbrin-fdu = a.desktop;b.desktop;\n", {"a.desktop", "b.desktop"}},
        {"[Added Associations]\napplication/x-zelbrin-fdu=a.desktop;\n", {}},
        {"[Default Applications]\napplication/x-zelbrin-fdu-other=a.desktop\n", {}},
        {"[Default Applications]\ntext/plain=t.desktop\n[Removed Associations]\napplication/x-zelbrin-fdu=a.desktop\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(platform::MimeAppsList::defaultsOf(c.contents, type), c.ids);
    }
}

TEST(MimeAppsListTest, SetsTheDefaultAndKeepsEverythingElse)
{
    const QByteArray type = "application/x-zelbrin-fdu";
    const QByteArray id = "ed.desktop";
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"", "[Default Applications]\napplication/x-zelbrin-fdu=ed.desktop\n"},
        {"[Added Associations]\ntext/plain=a.desktop;\n",
         "[Added Associations]\ntext/plain=a.desktop;\n\n[Default Applications]\n"
         "application/x-zelbrin-fdu=ed.desktop\n"},
        {"[Default Applications]\ntext/plain=a.desktop\napplication/x-zelbrin-fdu=other.desktop\n[Removed Associations]\n",
         "[Default Applications]\ntext/plain=a.desktop\napplication/x-zelbrin-fdu=ed.desktop\n[Removed Associations]\n"},
        {"[Added Associations]\napplication/x-zelbrin-fdu=other.desktop;\n[Default Applications]\ntext/plain=a.desktop",
         "[Added Associations]\napplication/x-zelbrin-fdu=other.desktop;\n[Default Applications]\n"
         "application/x-zelbrin-fdu=ed.desktop\ntext/plain=a.desktop\n"},
        {"[Default Applications]\napplication/x-zelbrin-fdu-other=x.desktop\n",
         "[Default Applications]\napplication/x-zelbrin-fdu=ed.desktop\napplication/x-zelbrin-fdu-other=x.desktop\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        EXPECT_EQ(platform::MimeAppsList::withDefault(c.before, type, id), QByteArray(c.after));
    }
}

TEST(MimeGlobsTest, ReplacesOnlyTheLinesOfTheType)
{
    const QByteArray header =
        "# This file was automatically generated by the update-mime-database command. DO NOT EDIT!\n";
    const QByteArray type = "application/x-zelbrin-fdu";
    EXPECT_EQ(platform::MimeGlobs::withGlob("", type, "*.fdu"), header + "50:application/x-zelbrin-fdu:*.fdu\n");
    EXPECT_EQ(platform::MimeGlobs::withGlob(header + "50:text/x-a:*.a\n50:application/x-zelbrin-fdu:*.old:cs\n", type,
                                            "*.fdu"),
              header + "50:text/x-a:*.a\n50:application/x-zelbrin-fdu:*.fdu\n");
    EXPECT_EQ(platform::MimeGlobs::withGlob(header + "50:application/x-zelbrin-fdu:*.fdu\n50:text/x-a:*.a\n", type, {}),
              header + "50:text/x-a:*.a\n");
}

// What a file manager sees after one start in a fresh home: `gio` (GNOME Files,
// xdg-open) and `xdg-mime` both name the editor, with the database tools of
// desktop-file-utils and shared-mime-info and without them.
class DesktopToolsTest : public ::testing::TestWithParam<bool> {
protected:
    QTemporaryDir dir;
    int lastExitCode = -1;

    QString run(const QString& program, const QStringList& arguments)
    {
        const QString path = QStandardPaths::findExecutable(program);
        if (path.isEmpty()) {
            ADD_FAILURE() << program.toStdString() << " is missing: scripts/setup.sh installs it";
            return {};
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "XDG_MENU_PREFIX"})
            env.remove(QLatin1String(name));
        env.insert("HOME", dir.path());
        env.insert("XDG_DATA_HOME", dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_DATA_DIRS", dir.filePath("system"));
        env.insert("XDG_CONFIG_DIRS", dir.filePath("system-config"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(path, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        lastExitCode = process.exitCode();
        return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    }

    static void runDatabaseTools(const QString& dataHome)
    {
        for (const auto& [tool, folder] :
             {std::pair{"update-mime-database", "/mime"}, std::pair{"update-desktop-database", "/applications"}}) {
            const QString path = QStandardPaths::findExecutable(QLatin1String(tool));
            if (path.isEmpty()) {
                ADD_FAILURE() << tool << " is missing: scripts/setup.sh installs it";
                continue;
            }
            QProcess process; // quiet: they note that the folder is not the user's own
            process.setStandardOutputFile(QProcess::nullDevice());
            process.setStandardErrorFile(QProcess::nullDevice());
            process.start(path, {dataHome + QLatin1String(folder)});
            EXPECT_TRUE(process.waitForFinished(30000));
            EXPECT_EQ(process.exitCode(), 0) << tool;
        }
    }
};

TEST_P(DesktopToolsTest, GioAndXdgMimeNameTheEditor)
{
    const bool withTools = GetParam();
    const QString mimeDir = dir.filePath("data/mime");
    // An earlier database of the user's with another type: its binary cache
    // would hide a glob list the tools did not write.
    writeFile(mimeDir + "/packages/other.xml",
              "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
              "<mime-type type=\"text/x-other\"><glob pattern=\"*.other\"/></mime-type></mime-info>\n");
    QDir().mkpath(dir.filePath("data/applications"));
    runDatabaseTools(dir.filePath("data"));
    ASSERT_TRUE(QFile::exists(mimeDir + "/mime.cache"));

    XdgFileAssociation association(freshDirs(dir), [&](const QString& dataHome) {
        if (withTools)
            runDatabaseTools(dataHome);
    });
    const QString program = dir.filePath("bin/channel-editor");
    writeFile(program, "#!/bin/sh\n");
    // gio leaves out entries whose program cannot run.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(association.registerFileType(program));

    EXPECT_EQ(run("desktop-file-validate", {association.desktopEntryPath()}), QString());
    EXPECT_EQ(lastExitCode, 0);
    EXPECT_TRUE(run("gio", {"mime", XdgFileAssociation::MimeType})
                    .section(u'\n', 0, 0)
                    .endsWith(": org.quorvan.ChannelEditor.desktop"));
    EXPECT_EQ(run("xdg-mime", {"query", "default", XdgFileAssociation::MimeType}), "org.quorvan.ChannelEditor.desktop");
    const QString list = dir.filePath("Список.fdu");
    writeFile(list, QByteArray(64, '\0'));
    EXPECT_TRUE(run("gio", {"info", "-a", "standard::content-type", list})
                    .endsWith("standard::content-type: application/x-zelbrin-fdu"));
    const QString other = dir.filePath("notes.other");
    writeFile(other, "x");
    EXPECT_TRUE(run("gio", {"info", "-a", "standard::content-type", other})
                    .endsWith("standard::content-type: text/x-other")); // the user's other types still work
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDatabaseTools, DesktopToolsTest, ::testing::Bool());

TEST(FileAssociationDefaultsTest, DirsFollowTheXdgVariables)
{
    const QByteArray saved[] = {qgetenv("XDG_DATA_HOME"), qgetenv("XDG_CONFIG_HOME"), qgetenv("XDG_DATA_DIRS"),
                                qgetenv("XDG_CONFIG_DIRS")};
    qputenv("XDG_DATA_HOME", "/custom/data");
    qputenv("XDG_CONFIG_HOME", "/custom/config");
    qputenv("XDG_DATA_DIRS", "/a/share:relative/ignored:/b/share");
    qputenv("XDG_CONFIG_DIRS", "/c/xdg:relative");
    auto dirs = XdgFileAssociation::Dirs::fromEnvironment();
    EXPECT_EQ(dirs.dataHome, "/custom/data");
    EXPECT_EQ(dirs.configHome, "/custom/config");
    EXPECT_EQ(dirs.dataDirs, QStringList({"/a/share", "/b/share"}));
    EXPECT_EQ(dirs.configDirs, QStringList({"/c/xdg"}));
    qputenv("XDG_DATA_HOME", "relative/ignored");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_DIRS");
    qunsetenv("XDG_CONFIG_DIRS");
    dirs = XdgFileAssociation::Dirs::fromEnvironment();
    EXPECT_TRUE(dirs.dataHome.endsWith("/.local/share"));
    EXPECT_TRUE(dirs.configHome.endsWith("/.config"));
    EXPECT_EQ(dirs.dataDirs, QStringList({"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(dirs.configDirs, QStringList({"/etc/xdg"}));
    qputenv("XDG_DATA_HOME", saved[0]);
    qputenv("XDG_CONFIG_HOME", saved[1]);
    qputenv("XDG_DATA_DIRS", saved[2]);
    qputenv("XDG_CONFIG_DIRS", saved[3]);
}

} // namespace
