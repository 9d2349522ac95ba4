#include "fdu/InputFile.h"

#include "fdu/FileMessage.h"

#include <QFile>
#include <QFileInfo>

namespace fdu {

namespace {

constexpr qint64 ChunkSize = 1 << 20;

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
    bytes.clear();
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {InputFile::CannotOpen, 0,
                fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot open file %1")).arg(path)};
    const bool sequential = file.isSequential() || !QFileInfo(path).isFile();
    const qint64 declared = sequential ? 0 : file.size();
    if (declared > ceiling)
        return {InputFile::TooLarge, declared, tooLarge(path, ceiling)};
    const auto failed = [&](qint64 size) {
        bytes.clear();
        return InputFile{
            InputFile::Failed, size,
            fileMessage(QT_TRANSLATE_NOOP("FileMessage", "Cannot read file %1: %2")).arg(path, file.errorString())};
    };
    if (!sequential) {
        bytes.resize(declared);
        if (file.read(bytes.data(), declared) != declared)
            return failed(declared);
        return {InputFile::Read, declared, {}};
    }
    // No length to go by: read until the stream ends or passes the ceiling.
    for (;;) {
        const qint64 at = bytes.size();
        const qint64 room = qMin(ChunkSize, ceiling + 1 - at);
        bytes.resize(at + room);
        const qint64 got = file.read(bytes.data() + at, room);
        if (got < 0)
            return failed(at);
        bytes.resize(at + got);
        if (bytes.size() > ceiling) {
            bytes.clear();
            return {InputFile::TooLarge, ceiling + 1, tooLarge(path, ceiling)};
        }
        if (got == 0)
            return {InputFile::Read, bytes.size(), {}};
    }
}

} // namespace fdu
