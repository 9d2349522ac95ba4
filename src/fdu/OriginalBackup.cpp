/*
 * Keeps one copy per file for each open, keyed by the resolved path so different spellings of one
 * file count once. startAfresh clears both the kept keys and the inputs, and addInput appends
 * absolute paths. keep checks that the file exists and that the set does not hold it yet, then
 * refuses to put a backup over an input. Otherwise it reads the whole original and writes it
 * through QSaveFile, so a failed write leaves any earlier PATH.bak in place. The key is recorded
 * only when that write succeeds.
 */
#include "fdu/OriginalBackup.h"

#include "fdu/FileMessage.h"
#include "fdu/WriteTarget.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace fdu {

QString OriginalBackup::backupPath(const QString& path)
{
    return path + QStringLiteral(".bak");
}

// One entry per file, however the path names it (relative, through a link).
QString OriginalBackup::key(const QString& path)
{
    // canonicalFilePath is empty for a path that does not exist yet, so the absolute path still
    // gives such a file a key.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool OriginalBackup::kept(const QString& path) const
{
    return kept_.contains(key(path));
}

void OriginalBackup::startAfresh(const QString& openedFrom)
{
    kept_.clear();
    inputs_.clear();
    if (!openedFrom.isEmpty())
        addInput(openedFrom);
}

void OriginalBackup::addInput(const QString& path)
{
    inputs_.append(QFileInfo(path).absoluteFilePath());
}

OriginalBackup::Outcome OriginalBackup::keep(const QString& path)
{
    // With no file there is nothing to keep, and an already kept file holds the state this open
    // found. Both return an empty outcome, so the save goes on with no message.
    if (!QFileInfo::exists(path) || kept(path))
        return {};
    const QString target = backupPath(path);
    // A backup over an input gives a notice rather than an error, so the save proceeds without a
    // backup.
    for (const QString& input : inputs_)
        if (sameFile(target, input))
            return {{},
                    fileMessage(QT_TRANSLATE_NOOP("FileMessage", "No backup of %1 was made: %2 is a file the list was "
                                                                 "made from, and it is left as it is"))
                        .arg(path, target)};
    const auto failed = [&](const QString& why) {
        return Outcome{
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot keep a copy of %1 as %2: %3")).arg(path, target, why),
            {}};
    };
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return failed(original.errorString());
    const QByteArray bytes = original.readAll();
    // readAll gives no failure sign of its own, so the device error is checked after it.
    if (original.error() != QFileDevice::NoError)
        return failed(original.errorString());
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeWhole(copy, bytes) || !copy.commit())
        return failed(copy.errorString());
    // Recorded only after commit succeeds, so a failed attempt is tried again on the next save
    // over the same file.
    kept_.insert(key(path));
    return {};
}

} // namespace fdu
