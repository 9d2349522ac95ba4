/*
 * Opens a path only when it names a regular file and reads it whole into the caller's buffer.
 * readInputFile calls openRegularFile first, then compares the size the file reports with the
 * ceiling, then reads exactly that many bytes. Each failure becomes an InputFile outcome with a
 * translated message naming the path. On Unix the type check is made on the descriptor already
 * opened, so the file checked is the file read.
 */
#include "fdu/InputFile.h"

#include "fdu/FileMessage.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fdu {

bool openRegularFile(QFile& file, const QString& path, QString& why)
{
    const QString notRegular = fileMessage(QT_TRANSLATE_NOOP("FileMessage", "not a regular file"));
#ifdef Q_OS_UNIX
    // Opened without waiting, then looked at: a FIFO would otherwise block the
    // open until someone writes to it, and a file swapped in between a look and
    // an open would go unseen.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno still holds the reason from the failed open here, since nothing else has been called
    // yet.
    if (fd < 0) {
        why = qt_error_string(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = notRegular;
        return false;
    }
    // After a successful open the QFile closes fd itself; the explicit close below covers the case
    // where the QFile did not take it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        why = file.errorString();
        return false;
    }
    return true;
#else
    const QFileInfo info(path);
    // A missing path passes this check, so the open below reports the system's own reason for it.
    if (info.exists() && !info.isFile()) {
        why = notRegular;
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return false;
    }
    return true;
#endif
}

namespace {

QString tooLarge(const QString& path, qint64 ceiling)
{
    return fileMessage(QT_TRANSLATE_NOOP("FileMessage",
                                         "Cannot read %1: it is longer than %2 bytes, far more than any channel list"))
        .arg(path)
        .arg(ceiling);
}

} // namespace

InputFile readInputFile(const QString& path, qint64 ceiling, QByteArray& bytes)
{
    // Cleared first, so every failure path returns with an empty buffer.
    bytes.clear();
    QFile file;
    if (QString why; !openRegularFile(file, path, why))
        return {InputFile::CannotOpen, 0,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot open file %1: %2")).arg(path, why)};
    const qint64 declared = file.size();
    // With a ceiling of 1000, a file declaring 1001 bytes is refused unread, while one of exactly
    // 1000 bytes is read.
    if (declared > ceiling)
        return {InputFile::TooLarge, declared, tooLarge(path, ceiling)};
    bytes.resize(declared);
    // A read returning fewer bytes than declared, or -1, counts as Failed, and the partial bytes
    // are dropped.
    if (file.read(bytes.data(), declared) != declared) {
        bytes.clear();
        return {InputFile::Failed, declared,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot read file %1: %2")).arg(path, file.errorString())};
    }
    return {InputFile::Read, declared, {}};
}

} // namespace fdu
