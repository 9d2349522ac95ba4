#include "XdgFileAssociation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {
namespace {

constexpr int LockWaitMs = 3000;

QString defaultDataHome()
{
    const QString fromEnv = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnv.isEmpty() && QDir::isAbsolutePath(fromEnv))
        return fromEnv;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

void startDesktopDatabaseUpdates(const QString& dataHome)
{
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (!mime.isEmpty())
        QProcess::startDetached(mime, {dataHome + QStringLiteral("/mime")});
    const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (!desktop.isEmpty())
        QProcess::startDetached(desktop, {dataHome + QStringLiteral("/applications")});
}

// Writes `contents` unless the file already holds exactly that.
// Returns false on failure; sets `changed` when the file was written.
bool writeIfChanged(const QString& path, const QByteArray& contents, bool& changed)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == contents)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        return false;
    changed = true;
    return true;
}

} // namespace

XdgFileAssociation::XdgFileAssociation(QString dataHome, Refresh refresh)
    : dataHome_(dataHome.isEmpty() ? defaultDataHome() : std::move(dataHome)),
      refresh_(refresh ? std::move(refresh) : Refresh(startDesktopDatabaseUpdates))
{
}

QString XdgFileAssociation::mimePackagePath() const
{
    return dataHome_ + QStringLiteral("/mime/packages/") + QLatin1String(BaseName) + QStringLiteral(".xml");
}

QString XdgFileAssociation::desktopEntryPath() const
{
    return dataHome_ + QStringLiteral("/applications/") + QLatin1String(BaseName) + QStringLiteral(".desktop");
}

QByteArray XdgFileAssociation::mimePackage() const
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                      "  <mime-type type=\"") + MimeType + "\">\n"
           "    <comment>Quorvan Settings file</comment>\n"
           "    <glob pattern=\"*.fdu\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

QByteArray XdgFileAssociation::desktopEntry(const QString& executablePath) const
{
    return QByteArray("[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Channel Editor for Zelbrin 7X0\n"
                      "Exec=") + quoteExecArgument(executablePath).toUtf8() + " %f\n"
           "MimeType=" + MimeType + ";\n"
           "Terminal=false\n"
           "NoDisplay=true\n";
}

QString XdgFileAssociation::quoteExecArgument(const QString& path)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return {};
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';   // a lone % would start a field code
        quoted += c;
    }
    quoted += u'"';
    // The key's string escaping is undone before the quoting, so each backslash doubles.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return quoted;
}

bool XdgFileAssociation::registerFileType(const QString& executablePath)
{
    if (quoteExecArgument(executablePath).isEmpty())
        return false;
    // Two editors starting at once write the same files; one at a time, and the
    // second finds them written. A lock left by a dead editor is taken over.
    if (!QDir().mkpath(dataHome_))
        return false;
    QLockFile lock(dataHome_ + QStringLiteral("/") + QLatin1String(BaseName) + QStringLiteral(".lock"));
    if (!lock.tryLock(LockWaitMs))
        return false;   // registered again at the next start
    bool changed = false;
    const bool ok = writeIfChanged(mimePackagePath(), mimePackage(), changed)
                 && writeIfChanged(desktopEntryPath(), desktopEntry(executablePath), changed);
    if (changed)
        refresh_(dataHome_);
    return ok;
}

} // namespace platform
