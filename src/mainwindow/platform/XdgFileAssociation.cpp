/*
 * Associates "*.fdu" with the editor on XDG desktops by writing the user's MIME package, glob
 * list, icon, desktop entry and mimeapps.list default, or by removing the per-user files when an
 * installed desktop entry already starts this executable. registerFileType runs everything under a
 * lock file in the data home. It checks the installed entry first, then writes or removes the user
 * files, then sets the default unless another installed application holds it. Every write goes
 * through writeIfChanged, so a repeated call changes nothing. The refresh callback runs only when
 * a MIME or desktop file actually changed.
 */
#include "mainwindow/platform/XdgFileAssociation.h"

#include "mainwindow/platform/MimeAppsList.h"
#include "mainwindow/platform/MimeGlobs.h"

#include "ProgramInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

// How long registerFileType waits for another editor's lock before giving up.
constexpr int LockWaitMs = 3000;

QString absoluteDirFromEnv(const char* name, const QString& fallback)
{
    const QString fromEnv = qEnvironmentVariable(name);
    // Empty or relative values are ignored, as the XDG base directory rules require, and the
    // fallback is used.
    return !fromEnv.isEmpty() && QDir::isAbsolutePath(fromEnv) ? fromEnv : fallback;
}

void startDesktopDatabaseUpdates(const QString& dataHome)
{
    // Both tools are started detached, so the editor never waits for them; a tool that is not on
    // PATH is simply skipped.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mime.isEmpty())
        QProcess::startDetached(mime, {dataHome + QStringLiteral("/mime")});
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktop.isEmpty())
        QProcess::startDetached(desktop, {dataHome + QStringLiteral("/applications")});
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, so callers treat it like a file without
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `contents` unless the file already holds exactly that.
// Returns false on failure; sets `changed` when the file was written.
bool writeIfChanged(const QString& path, const QByteArray& contents, bool& changed)
{
    // Comparing first leaves unchanged files untouched and keeps `changed` false, which avoids
    // needless refreshes.
    if (QFileInfo(path).isFile() && readAll(path) == contents)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
    // old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return false;
    changed = true;
    return true;
}

bool removeIfPresent(const QString& path, bool& changed)
{
    if (!QFileInfo::exists(path))
        return true;
    changed = true;
    return QFile::remove(path);
}

// The program an Exec line starts: its first word without quotes, looked up in
// PATH when it carries no folder.
QString execProgram(const QByteArray& desktopEntry)
{
    for (const QByteArray& line : desktopEntry.split('\n')) {
        if (!line.startsWith("Exec="))
            continue;
        // mid(5) drops "Exec=". Only the first Exec line counts: `Exec="/opt/q/editor" %f` gives
        // /opt/q/editor, while `Exec=editor %f` gives "editor", which is then looked up in PATH.
        QString program = QString::fromUtf8(line.mid(5)).trimmed();
        if (program.startsWith(u'"'))
            program = program.mid(1).section(u'"', 0, 0);
        else
            program = program.section(u' ', 0, 0);
        return program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    }
    return {};
}

} // namespace

XdgFileAssociation::Dirs XdgFileAssociation::Dirs::fromEnvironment()
{
    Dirs dirs;
    dirs.dataHome = absoluteDirFromEnv("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
    dirs.configHome = absoluteDirFromEnv("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    // Relative entries are dropped; when none remain, the two standard system folders are used.
    const QStringList fromEnv = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    for (const QString& dir : fromEnv)
        if (QDir::isAbsolutePath(dir))
            dirs.dataDirs << dir;
    if (dirs.dataDirs.isEmpty())
        dirs.dataDirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    QStringList configDirs;
    for (const QString& dir : qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            configDirs << dir;
    // Without absolute entries, configDirs keeps its default of /etc/xdg from the struct.
    if (!configDirs.isEmpty())
        dirs.configDirs = configDirs;
    return dirs;
}

// An empty `refresh` is replaced by starting the two database tools.
XdgFileAssociation::XdgFileAssociation(Dirs dirs, Refresh refresh)
    : dirs_(std::move(dirs)), refresh_(refresh ? std::move(refresh) : Refresh(startDesktopDatabaseUpdates))
{
}

QString XdgFileAssociation::desktopId()
{
    return QLatin1String(ProgramInfo::AppId) + QStringLiteral(".desktop");
}

QString XdgFileAssociation::mimePackagePath() const
{
    return dirs_.dataHome + QStringLiteral("/mime/packages/") + QLatin1String(ProgramInfo::AppId)
           + QStringLiteral(".xml");
}

QString XdgFileAssociation::globsPath() const
{
    return dirs_.dataHome + QStringLiteral("/mime/globs2");
}

QString XdgFileAssociation::desktopEntryPath() const
{
    return dirs_.dataHome + QStringLiteral("/applications/") + desktopId();
}

QString XdgFileAssociation::iconPath() const
{
    return dirs_.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/") + QLatin1String(ProgramInfo::AppId)
           + QStringLiteral(".svg");
}

QString XdgFileAssociation::mimeAppsPath() const
{
    return dirs_.configHome + QStringLiteral("/mimeapps.list");
}

QByteArray XdgFileAssociation::mimePackage()
{
    // Read from the Qt resources; empty if the resource is missing.
    return readAll(QStringLiteral(":/desktop/mime-package.xml"));
}

QByteArray XdgFileAssociation::desktopEntry(const QString& executablePath) const
{
    // Standing in for an installed entry of the same id, it must keep the
    // program in the menu; alone, it only serves the file association.
    const QByteArray hidden = systemEntryPath().isEmpty() ? "NoDisplay=true\n" : "";
    // "%f" passes a single file path. The id and MIME type are filled in from ProgramInfo::AppId
    // and MimeType.
    return QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Channel Editor for Zelbrin 7X0\n"
                      "Exec=")
           + quoteExecArgument(executablePath).toUtf8()
           + " %f\n"
             "Icon="
           + ProgramInfo::AppId
           + "\n"
             "MimeType="
           + MimeType
           + ";\n"
             "Terminal=false\n"
             "Categories=Utility;\n"
           + hidden;
}

// Trace for /a$b: the loop builds "/a\$b" in quotes, then the final replace doubles the backslash,
// giving "/a\\$b". For /a%b the result is "/a%%b".
QString XdgFileAssociation::quoteExecArgument(const QString& path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        // An empty result marks an unusable path; registerFileType checks for it before touching
        // any file.
        if (c.category() == QChar::Other_Control)
            return {};
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%'; // a lone % would start a field code
        quoted += c;
    }
    quoted += u'"';
    // The key's string escaping is undone before the quoting, so each backslash doubles.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return quoted;
}

QString XdgFileAssociation::systemEntryPath() const
{
    // The first folder in dataDirs order that holds the entry wins, matching the order in which
    // the desktop searches.
    for (const QString& dir : dirs_.dataDirs) {
        const QString entry = dir + QStringLiteral("/applications/") + desktopId();
        if (QFileInfo(entry).isFile())
            return entry;
    }
    return {};
}

bool XdgFileAssociation::systemEntryStarts(const QString& executablePath) const
{
    const QString entry = systemEntryPath();
    if (entry.isEmpty())
        return false;
    // Canonical paths make symlinks and relative forms compare equal. canonicalFilePath is empty
    // for a file that does not exist, hence the emptiness checks.
    const QString self = QFileInfo(executablePath).canonicalFilePath();
    const QString program = execProgram(readAll(entry));
    return !self.isEmpty() && !program.isEmpty() && QFileInfo(program).canonicalFilePath() == self;
}

bool XdgFileAssociation::isInstalled(const QByteArray& desktopId) const
{
    // An id containing '/' is rejected, so no mimeapps.list value can point outside the
    // applications folders.
    if (desktopId.isEmpty() || desktopId.contains('/'))
        return false;
    const QString name = QStringLiteral("/applications/") + QString::fromUtf8(desktopId);
    if (QFileInfo(dirs_.dataHome + name).isFile())
        return true;
    for (const QString& dir : dirs_.dataDirs)
        if (QFileInfo(dir + name).isFile())
            return true;
    return false;
}

QByteArray XdgFileAssociation::currentDefault() const
{
    // Search order: user config, config dirs, the user's applications folder, then each system
    // applications folder. A default naming an entry that is not installed is passed over for the
    // next one.
    QStringList lists = {mimeAppsPath()};
    for (const QString& dir : dirs_.configDirs)
        lists << dir + QStringLiteral("/mimeapps.list");
    lists << dirs_.dataHome + QStringLiteral("/applications/mimeapps.list");
    for (const QString& dir : dirs_.dataDirs)
        lists << dir + QStringLiteral("/applications/mimeapps.list");
    for (const QString& list : lists)
        for (const QByteArray& id : MimeAppsList::defaultsOf(readAll(list), MimeType))
            if (isInstalled(id))
                return id;
    return {};
}

bool XdgFileAssociation::updateGlobs(const QByteArray& glob, bool& changed)
{
    bool globsChanged = false;
    // The list is rebuilt from the current file, so other types' globs are kept and only our
    // type's glob is set or, with an empty glob, dropped.
    if (!writeIfChanged(globsPath(), MimeGlobs::withGlob(readAll(globsPath()), MimeType, glob), globsChanged))
        return false;
    if (globsChanged) {
        // The binary cache no longer matches the glob list; readers fall back to
        // the list until update-mime-database (where installed) writes a new one.
        changed = true;
        QFile::remove(dirs_.dataHome + QStringLiteral("/mime/mime.cache"));
    }
    return true;
}

bool XdgFileAssociation::writeUserEntry(const QString& executablePath, bool& changed)
{
    // Order: package, globs, icon, entry. && stops at the first failure, and the remaining files
    // are written on a later call.
    return writeIfChanged(mimePackagePath(), mimePackage(), changed) && updateGlobs("*.fdu", changed)
           && writeIfChanged(iconPath(), readAll(QStringLiteral(":/desktop/scalable.svg")), changed)
           && writeIfChanged(desktopEntryPath(), desktopEntry(executablePath), changed);
}

bool XdgFileAssociation::removeUserEntry(bool& changed)
{
    // Updated apart from the removals, so a glob failure does not stop them; a missing globs file
    // has nothing to take our glob out of.
    const bool globsOk = !QFileInfo::exists(globsPath()) || updateGlobs({}, changed);
    return removeIfPresent(desktopEntryPath(), changed) && removeIfPresent(iconPath(), changed)
           && removeIfPresent(mimePackagePath(), changed) && globsOk;
}

bool XdgFileAssociation::registerFileType(const QString& executablePath)
{
    // A path with control characters registers nothing and takes no lock.
    if (quoteExecArgument(executablePath).isEmpty())
        return false;
    // Two editors starting at once write the same files; one at a time, and the
    // second finds them written. A lock left by a dead editor is taken over.
    if (!QDir().mkpath(dirs_.dataHome))
        return false;
    // The lock is released when `lock` goes out of scope, on every return path.
    QLockFile lock(dirs_.dataHome + QStringLiteral("/") + QLatin1String(ProgramInfo::AppId) + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return false; // registered again at the next start
    bool changed = false;
    // The installed entry starts this program and names its type: the desktop opens
    // ".fdu" with it as it is, and the user's files stay as they are.
    const bool installed = systemEntryStarts(executablePath);
    bool ok = installed ? removeUserEntry(changed) : writeUserEntry(executablePath, changed);
    // The user's own choice of another application stays.
    const QByteArray current = installed ? QByteArray() : currentDefault();
    bool listChanged = false;
    // Written when no installed default exists or when it is already ours. listChanged is kept
    // apart from `changed`, so a change to mimeapps.list alone runs no refresh.
    if (!installed && (current.isEmpty() || current == desktopId().toUtf8()))
        ok = writeIfChanged(mimeAppsPath(),
                            MimeAppsList::withDefault(readAll(mimeAppsPath()), MimeType, desktopId().toUtf8()),
                            listChanged)
             && ok;
    if (changed)
        refresh_(dirs_.dataHome);
    return ok;
}

} // namespace platform
