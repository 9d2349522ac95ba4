/*
 * Checks that registering the program for its file type writes a MIME package and a desktop entry
 * under the given data home, and calls the refresh callback once for each registration that
 * changes a file. It also checks that identical files are left untouched, that any program path
 * survives the Exec quoting as a desktop reads it back, and that failures are reported without
 * writing a desktop entry. The fixture builds one XdgFileAssociation over a temporary directory
 * and counts callback calls in refreshes. The helpers read the written files back and undo the
 * quoting independently of the class.
 */
#include "platform/XdgFileAssociation.h"

#include <QDateTime>
#include <QFile>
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
    // The sentinel strings can never equal a real path, so the EXPECT_EQ in the caller fails and
    // shows what went wrong.
    if (!unescaped.startsWith(u'"') || !unescaped.endsWith(u'"'))
        return QStringLiteral("<not quoted>");
    QString arg;
    for (int i = 1; i < unescaped.size() - 1; ++i) {
        // Inside the quotes a backslash escapes only ", `, $ and \; for example \$ yields $, while
        // \a keeps both characters. An unescaped quote means the argument ended early.
        if (unescaped[i] == u'\\' && QStringLiteral("\"`$\\").contains(unescaped[i + 1]))
            ++i;
        else if (unescaped[i] == u'"')
            return QStringLiteral("<bare quote>");
        arg += unescaped[i];
    }
    // Last, %% is read as a single %, so "100%%" comes back as "100%".
    return arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unreadable file gives an empty array, so the contains checks on it simply fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString execLine(const QByteArray& desktopEntry)
{
    // The first line beginning with Exec= wins, and the five-character key is cut off; no such
    // line gives an empty string.
    for (const QByteArray& line : desktopEntry.split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return {};
}

class FileAssociationTest : public ::testing::Test {
protected:
    // dir is declared before association, so its path exists when association is initialised with
    // it.
    QTemporaryDir dir;
    int refreshes = 0;
    XdgFileAssociation association{dir.path(), [this](const QString&) { ++refreshes; }};
};

TEST_F(FileAssociationTest, WritesMimeTypeAndDesktopEntryIntoTheDataHome)
{
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    EXPECT_EQ(association.mimePackagePath(), dir.path() + "/mime/packages/zelbrin-channel-editor.xml");
    EXPECT_EQ(association.desktopEntryPath(), dir.path() + "/applications/zelbrin-channel-editor.desktop");

    const QByteArray mime = readAll(association.mimePackagePath());
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.fdu\"/>"));
    EXPECT_TRUE(mime.contains("type=\"application/x-zelbrin-fdu\""));
    const QByteArray entry = readAll(association.desktopEntryPath());
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nMimeType=application/x-zelbrin-fdu;\n"));
    // The path is quoted, followed by the %f placeholder for the opened file.
    EXPECT_EQ(execLine(entry), "\"/opt/editor/channel-editor\" %f");
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FileAssociationTest, UnchangedFilesAreNotRewritten)
{
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    // The files are backdated by three days so that any rewrite shows as a newer time; times are
    // compared in whole seconds.
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    for (const QString& path : {association.mimePackagePath(), association.desktopEntryPath()}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(association.registerFileType("/opt/editor/channel-editor"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(QFileInfo(association.desktopEntryPath()).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    // Only the desktop entry depends on the program path, so only it is rewritten and the MIME
    // package keeps the old time.
    ASSERT_TRUE(association.registerFileType("/opt/moved/channel-editor"));   // moved program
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
        // chopped(3) drops the " %f" suffix, leaving the quoted argument alone.
        ASSERT_TRUE(exec.endsWith(" %f"));
        EXPECT_EQ(unquoteExecArgument(exec.chopped(3)), path);
    }
    // The quote and $ first get a shell-style backslash, and that backslash is then doubled for
    // the key's own escaping, so " becomes \\" and $ becomes \\$ inside the outer quotes.
    EXPECT_EQ(XdgFileAssociation::quoteExecArgument("/a b/\"c\"$"), "\"/a b/\\\\\"c\\\\\"\\\\$\"");
}

TEST_F(FileAssociationTest, FailureIsReportedAndLeavesNothingHalfDone)
{
    EXPECT_FALSE(association.registerFileType("/tmp/line\nbreak/ed"));   // no Exec line can carry it
    EXPECT_FALSE(QFile::exists(association.desktopEntryPath()));

    // A regular file named "file" makes the data home "file/data" impossible to create.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgFileAssociation unwritable(dir.filePath("file/data"), [this](const QString&) { ++refreshes; });
    EXPECT_FALSE(unwritable.registerFileType("/opt/editor/channel-editor"));
    // Neither failure, the newline path or the unwritable home, triggers a refresh.
    EXPECT_EQ(refreshes, 0);
}

TEST(FileAssociationDefaultsTest, DataHomeFollowsXdgDataHome)
{
    // An absolute XDG_DATA_HOME is used as given; a relative one is ignored in favour of the home
    // folder's .local/share.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/custom/data");
    EXPECT_EQ(XdgFileAssociation().dataHome(), "/custom/data");
    qputenv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_TRUE(XdgFileAssociation().dataHome().endsWith("/.local/share"));
    qputenv("XDG_DATA_HOME", saved);
}

} // namespace
