/*
 * Checks a path before a file is written, and writes a byte array in full. writeTargetProblem
 * refuses an existing target that is not a regular file, and a target that sameFile finds to be
 * the input. writeWhole keeps calling write until every byte has been taken.
 */
#include "fdu/WriteTarget.h"

#include "fdu/FileMessage.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace fdu {

bool sameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat first {};
    struct stat second {};
    // On Unix two paths are one file when both device and inode match; if either stat fails, for
    // instance on a path not yet created, the answer is false.
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    const QFileInfo x(a);
    const QFileInfo y(b);
    return x.exists() && y.exists() && x.canonicalFilePath() == y.canonicalFilePath();
#endif
}

bool writeWhole(QFileDevice& file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        // A zero or negative count stops the loop instead of retrying forever.
        if (wrote <= 0)
            return false;
        done += wrote;
    }
    return true;
}

QString writeTargetProblem(const QString& target, const QString& input)
{
    const QFileInfo info(target);
    if (info.exists() && !info.isFile())
        return fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot create file %1: not a regular file")).arg(target);
    if (!input.isEmpty() && sameFile(target, input))
        return fileMessage(
                   QT_TRANSLATE_NOOP("FileMessage", "Cannot create file %1: it is the file the list was read from"))
            .arg(target);
    return {};
}

} // namespace fdu
